/*
 * Each frame turns the held posture towards the goal at a limited rate and runs down the shake
 * timer, and the readings are worked out from that state when asked for. Orientation is read from
 * Acceleration, which in turn rests on Attitude unless an acceleration has been sensed.
 */
#include "engine/input/handset.h"

#include "engine/content/reflection.h"
#include "engine/core/frame_steps.h"
#include "engine/core/run.h"

namespace {

constexpr float kDegreesPerSecond = 300;
constexpr float kShakeSeconds = 0.6f, kJoltSeconds = 0.1f, kJoltGravities = 1.2f;

}  // namespace

Handset& Handset::Current() { return PerRun<Handset>(); }

void frame_steps::AdvanceHandset() { Handset::Current().Advance(clocks::Delta()); }

void Handset::Advance(float seconds) {
    for (float Posture::*angle : {&Posture::pitch, &Posture::tilt, &Posture::turn}) {
        held_.*angle = MoveTowards(held_.*angle, goal.*angle, kDegreesPerSecond * seconds);
        // Lands exactly on the goal, so that comparing the two postures with == can succeed.
        if (std::abs(held_.*angle - goal.*angle) < 1e-3f) held_.*angle = goal.*angle;
    }
    shakeLeft_ = std::max(shakeLeft_ - seconds, 0.0f);
}

void Handset::Shake() {
    if (!IsShaking()) shakeLeft_ = kShakeSeconds;
}

Quat Handset::Attitude() const { return sensedAttitude_.value_or(FromEuler({held_.pitch, held_.tilt, held_.turn})); }

Vec3 Handset::Acceleration() const {
    Vec3 gravity = sensedAcceleration_.value_or(Inverse(Attitude()) * Vec3(0, 0, -1));
    if (!sensedAcceleration_) gravity = {Clamp(gravity.x, -1, 1), Clamp(gravity.y, -1, 1), Clamp(gravity.z, -1, 1)};
    if (!IsShaking()) return gravity;
    // The sign flips with each tenth of a second left: 0.55 s gives 5 and +1.2, 0.45 s gives 4 and
    // -1.2.
    const float jolt = static_cast<int>(shakeLeft_ / kJoltSeconds) % 2 ? kJoltGravities : -kJoltGravities;
    return gravity + Vec3(jolt, jolt, 0);
}

DeviceOrientation Handset::Orientation() const {
    using enum DeviceOrientation;
    constexpr float kFlat = 0.85f;
    if (IsShaking()) return Unknown;
    const Vec3 gravity = Acceleration();
    // At the default pitch of 45, z is about -0.71, which is not flat, so y decides and gives
    // Portrait.
    if (std::abs(gravity.z) > kFlat) return gravity.z < 0 ? FaceUp : FaceDown;
    if (std::abs(gravity.x) > std::abs(gravity.y)) return gravity.x < 0 ? LandscapeLeft : LandscapeRight;
    return gravity.y < 0 ? Portrait : PortraitUpsideDown;
}

ENUM(DeviceOrientation, Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown);
