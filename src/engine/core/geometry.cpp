/*
 * Converts and compares angles in degrees and builds rotations from Euler angles or a direction.
 */
#include "engine/core/geometry.h"

#include <glm/gtc/quaternion.hpp>

float WrapAngle(float degrees) {
    // -90 becomes 270. A tiny negative angle can round to exactly 360, which the next line turns
    // into 0.
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    return wrapped >= 360 || wrapped < 0 ? 0 : wrapped;
}

float DeltaAngle(float from, float to) {
    const float turn = WrapAngle(to - from);
    // From 350 to 10 gives 20, and back gives -20; a half turn is 180, never -180.
    return turn > 180 ? turn - 360 : turn;
}

float SignedAngle(Vec2 from, Vec2 to) {
    // A zero vector has no direction. Other lengths do not matter, since they cancel out in atan2.
    if (from == Vec2(0) || to == Vec2(0)) return 0;
    return std::atan2(from.x * to.y - from.y * to.x, Dot(from, to)) / kRadiansPerDegree;
}

Vec2 Rotated(Vec2 v, float degrees) {
    const float sine = std::sin(degrees * kRadiansPerDegree), cosine = std::cos(degrees * kRadiansPerDegree);
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = degrees * kRadiansPerDegree;
    const Quat roll = glm::angleAxis(radians.z, Vec3(0, 0, 1));
    if (degrees.x == 0 && degrees.y == 0) return roll;
    // Turns about z first, then x, then y; ToEuler relies on this order.
    return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) * roll;
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // Rounding can push the sine slightly past 1, where asin gives NaN.
    Vec3 radians(std::asin(Clamp(-m[2][1], -1, 1)), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1]));
    const bool gimbalLocked = std::abs(m[2][1]) > 0.99999f;
    // At x = 90 degrees, y and z turn about the same axis, so y takes it all: (90, 30, 10) returns
    // as (90, 20, 0).
    if (gimbalLocked) radians = {radians.x, std::atan2(-m[0][2], m[0][0]), 0};
    // Rounding keeps a quarter turn from reading as 89.99999 and no turn as 359.99999.
    const auto tidy = [](float angle) { return WrapAngle(std::round(angle / kRadiansPerDegree * 1000) / 1000); };
    return {tidy(radians.x), tidy(radians.y), tidy(radians.z)};
}

// Holds for unit quaternions only.
Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }

Quat LookRotation(Vec3 forward) {
    // Looking up is a negative pitch: (0, 1, 0) gives -90.
    const float pitch = std::atan2(-forward.y, std::hypot(forward.x, forward.z));
    return FromEuler(Vec3(pitch, std::atan2(forward.x, forward.z), 0) / kRadiansPerDegree);
}
