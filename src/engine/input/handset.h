#pragma once

#include <optional>

#include "engine/core/geometry.h"

enum class DeviceOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };

/// The phone in the player's hand. The game reads it; the desktop controls or real sensors move it.
class Handset {
public:
    /// In degrees.
    struct Posture {
        /// 0 lies face up, 90 stands upright, 180 lies face down, -90 stands upside down.
        float pitch = 45;
        /// Positive lowers the right edge.
        float tilt = 0;
        /// Counter-clockwise about the axis that leaves the screen.
        float turn = 0;

        bool operator==(const Posture&) const = default;
    };

    static Handset& Current();

    /// In units of gravity along the screen's axes: face up reads z = -1, upright y = -1.
    Vec3 Acceleration() const;
    DeviceOrientation Orientation() const;
    /// No rotation when it lies face up.
    Quat Attitude() const;
    bool hasGyroscope = true;
    /// The screen's, 0..1.
    float brightness = 1;
    /// The player has switched the network off.
    bool networkCut = false;

    /// Where the hand is taking it; it gets there gradually.
    Posture goal;
    const Posture& Held() const { return held_; }
    void Shake();
    bool IsShaking() const { return shakeLeft_ > 0; }
    /// Real sensors, once they report, stand in for the posture.
    void ReportAcceleration(Vec3 gravities) { sensedAcceleration_ = gravities; }
    void ReportRotation(Vec3 degrees) { sensedAttitude_ = sensedAttitude_.value_or(Quat()) * FromEuler(degrees); }

    /// The frame's step, called by the run.
    void Advance(float seconds);

private:
    Posture held_;
    float shakeLeft_ = 0;
    std::optional<Vec3> sensedAcceleration_;
    std::optional<Quat> sensedAttitude_;
};
