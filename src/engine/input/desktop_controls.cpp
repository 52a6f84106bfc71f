/*
 * Turns the mouse and keys into finger reports and changes to the handset. The mouse moves one
 * finger, or two in a pinch, while pins hold further ones down under ids of their own. A key acts
 * once through `Press` when it goes down, and some keys act again at the end of each frame for as
 * long as they are held.
 */
#include "engine/input/desktop_controls.h"

#include "engine/core/run.h"
#include "engine/input/handset.h"
#include "engine/input/pointer.h"
#include "engine/time/timers.h"

namespace {

// Negative, so that they never meet the ids of real touches.
constexpr int kMouseFinger = -1, kMirrorFinger = -2, kFirstPin = -3;
constexpr int kMaxPins = 8;
constexpr float kPinReach = 36;
constexpr float kBrightnessPerSecond = 0.8f;
/// What one tap of a brightness key does, however short; held, the key goes on from there.
constexpr float kBrightnessStep = 0.1f;

}  // namespace

DesktopControls::DesktopControls() : nextPinId_(kFirstPin) {
    timers::EveryFrame(
        Owner::Run(), [] { Current().ApplyHeldKeys(); }, FramePhase::End);
}

DesktopControls& DesktopControls::Current() { return PerRun<DesktopControls>(); }

void DesktopControls::MouseDown(Vec2 position, bool pinch) {
    // Lifts fingers left from an earlier press, so that no id lands twice. It has to come first
    // because it clears the two flags set below.
    MouseUp();
    mouseDown_ = true;
    pinching_ = pinch;
    pressedAt_ = mouse_ = position;
    input::ReportFingerDown(kMouseFinger, pinch ? position + kPinchStart : position);
    if (pinch) input::ReportFingerDown(kMirrorFinger, position - kPinchStart);
}

void DesktopControls::MouseMove(Vec2 position) {
    mouse_ = position;
    if (!mouseDown_) return;
    input::ReportFingerMove(kMouseFinger, pinching_ ? position + kPinchStart : position);
    // The first finger reflected about the point pressed. Pressed at (100, 100) and moved to (110,
    // 100), the fingers are at (155, 145) and (45, 55), with their middle still at (100, 100).
    if (pinching_) input::ReportFingerMove(kMirrorFinger, 2.0f * pressedAt_ - position - kPinchStart);
}

void DesktopControls::MouseUp() {
    // The exchange clears the flag while testing it, so a second call reports nothing.
    if (std::exchange(mouseDown_, false)) input::ReportFingerUp(kMouseFinger);
    if (std::exchange(pinching_, false)) input::ReportFingerUp(kMirrorFinger);
}

void DesktopControls::TogglePin(Vec2 position) {
    const auto near =
        std::ranges::find_if(pins_, [&](const Pin& pin) { return Distance(pin.position, position) < kPinReach; });
    if (near != pins_.end()) {
        input::ReportFingerUp(near->fingerId);
        pins_.erase(near);
    } else if (pins_.Count() < kMaxPins) {
        // Ids count down from -3 and are not reused after a pin is lifted. With eight pins down, a
        // press away from them does nothing.
        input::ReportFingerDown(pins_.emplace_back(Pin{nextPinId_--, position}).fingerId, position);
    }
}

List<Vec2> DesktopControls::UnseenFingers() const {
    List<Vec2> fingers;
    if (pinching_) fingers = {mouse_ + kPinchStart, 2.0f * pressedAt_ - mouse_ - kPinchStart};
    for (const Pin& pin : pins_) fingers.push_back(pin.position);
    return fingers;
}

// `insert` tells whether the key was up before, so repeated key-downs from a held key do not press
// it again and flip a toggle back.
void DesktopControls::SetKey(ControlKey key, bool down) {
    if (!down) {
        held_.erase(key);
    } else if (held_.insert(key).second) {
        Press(key);
    }
}

// Pinned fingers stay down, and the handset keeps its goal.
void DesktopControls::ReleaseAll() {
    MouseUp();
    held_.clear();
}

void DesktopControls::Press(ControlKey key) {
    Handset& handset = Handset::Current();
    switch (key) {
        // This and the next four assign a whole posture, so tilt and turn return to their defaults
        // too.
        case ControlKey::Rest: handset.goal = {}; break;
        case ControlKey::FaceUp: handset.goal = {.pitch = 0}; break;
        case ControlKey::FaceDown: handset.goal = {.pitch = 180}; break;
        case ControlKey::Upright: handset.goal = {.pitch = 90}; break;
        case ControlKey::UpsideDown: handset.goal = {.pitch = -90}; break;
        case ControlKey::Shake: handset.Shake(); break;
        case ControlKey::Dim: handset.brightness = Clamp01(handset.brightness - kBrightnessStep); break;
        case ControlKey::Brighten: handset.brightness = Clamp01(handset.brightness + kBrightnessStep); break;
        case ControlKey::ToggleNetwork: handset.networkCut = !handset.networkCut; break;
        case ControlKey::ToggleHelp: helpShown_ = !helpShown_; break;
        case ControlKey::LiftPinned:
            for (const Pin& pin : std::exchange(pins_, {})) input::ReportFingerUp(pin.fingerId);
            break;
        default: break;
    }
}

void DesktopControls::ApplyHeldKeys() const {
    if (held_.empty()) return;
    using enum ControlKey;
    const auto push = [this](ControlKey less, ControlKey more) {
        // The difference is -1, 0 or 1, so opposite keys held together cancel out. `TiltRight`
        // over a frame of 0.02 seconds adds 1 * 0.02 * 70 = 1.4 degrees.
        return static_cast<float>(held_.contains(more) - held_.contains(less)) * clocks::Delta();
    };
    Handset& handset = Handset::Current();
    Handset::Posture& goal = handset.goal;
    goal.tilt = Clamp(goal.tilt + push(TiltLeft, TiltRight) * kTiltDegreesPerSecond, -90, 90);
    goal.pitch = Clamp(goal.pitch + push(TiltAway, TiltTowards) * kTiltDegreesPerSecond, -90, 180);
    // Not clamped, unlike tilt and pitch, so the handset can go round more than once.
    goal.turn += push(TurnRight, TurnLeft) * kTurnDegreesPerSecond;
    // Comes on top of the step from `Press`: half a second of `Brighten` from 0.2 gives 0.2 + 0.1
    // + 0.4 = 0.7.
    handset.brightness = Clamp01(handset.brightness + push(Dim, Brighten) * kBrightnessPerSecond);
    if (held_.contains(Shake)) handset.Shake();
}
