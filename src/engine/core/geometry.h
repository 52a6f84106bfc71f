#pragma once

#include <algorithm>
#include <cmath>
#include <glm/ext/quaternion_float.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <numbers>

/// Vectors start as zero. A `Vec3` drops its z where a `Vec2` is wanted; the way back is `Vec3(flat, 0)`.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
/// Starts as no rotation. `a * b` turns by b, then by a; `q * vector` turns a `Vec3`.
using Quat = glm::quat;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kRadiansPerDegree = kPi / 180;

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
/// Unlike `std::clamp`, harmless when the bounds are the wrong way round.
inline float Clamp(float value, float low, float high) { return value < low ? low : value > high ? high : value; }
/// `t` is clamped to 0..1.
template <class T>
T Lerp(T from, T to, float t) {
    return t >= 1 ? to : from + (to - from) * Clamp01(t);
}
inline float MoveTowards(float from, float to, float step) { return from + Clamp(to - from, -step, step); }

inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline float Length(Vec2 v) { return std::sqrt(Dot(v, v)); }
inline float Length(Vec3 v) { return std::sqrt(Dot(v, v)); }
/// In x and y only.
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }
inline float Distance3D(Vec3 a, Vec3 b) { return Length(a - b); }
/// Zero for a vector too short to have a direction.
template <class Vector>
Vector Normalized(Vector v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : Vector(0);
}

// Angles are degrees, counter-clockwise on the screen.

/// Into 0..360, never 360 itself.
float WrapAngle(float degrees);
/// The shortest turn from one angle to another, in -180..180.
float DeltaAngle(float from, float to);
/// The turn from one direction to another, in -180..180; 0 when either is zero.
float SignedAngle(Vec2 from, Vec2 to);
inline float Angle(Vec2 a, Vec2 b) { return std::abs(SignedAngle(a, b)); }
Vec2 Rotated(Vec2 v, float degrees);

/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// Each angle in 0..360.
Vec3 ToEuler(Quat rotation);
Quat Inverse(Quat rotation);
/// The rotation that points the z axis along `forward`.
Quat LookRotation(Vec3 forward);

/// An upright rectangle, y up.
struct Rect {
    Vec2 min;
    Vec2 max;

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }
    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    /// The point at `share` of the way from `min` (0, 0) to `max` (1, 1).
    Vec2 At(Vec2 share) const { return min + Size() * share; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    /// Edges that merely touch do not overlap.
    bool Overlaps(const Rect& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    Rect Intersection(const Rect& o) const {
        return {{std::max(min.x, o.min.x), std::max(min.y, o.min.y)},
                {std::min(max.x, o.max.x), std::min(max.y, o.max.y)}};
    }
    Rect Including(Vec2 p) const {
        return {{std::min(min.x, p.x), std::min(min.y, p.y)}, {std::max(max.x, p.x), std::max(max.y, p.y)}};
    }
    bool operator==(const Rect&) const = default;
};

/// Channels in 0..1; starts as white. Content writes `"#rrggbb"`, `"#rrggbbaa"` or a name of the palette.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color FromHex(unsigned rgb, float alpha = 1) {
        return {static_cast<float>(rgb >> 16 & 255) / 255, static_cast<float>(rgb >> 8 & 255) / 255,
                static_cast<float>(rgb & 255) / 255, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

/// The house colours.
namespace palette {
inline constexpr Color kWhite{}, kBlack = Color::FromHex(0), kClear = Color::FromHex(0xffffff, 0);
inline constexpr Color kPaper = Color::FromHex(0xfff8e8), kInk = Color::FromHex(0x3b3340);
inline constexpr Color kYellow = Color::FromHex(0xffc93c), kRed = Color::FromHex(0xf2594b);
inline constexpr Color kGreen = Color::FromHex(0x6cc25f), kBlue = Color::FromHex(0x4aa8e8);
inline constexpr Color kPurple = Color::FromHex(0x9b7fe0), kBrown = Color::FromHex(0xb9794a);
inline constexpr Color kSkin = Color::FromHex(0xffd9b8), kPink = Color::FromHex(0xff9db0);
inline constexpr Color kGrey = Color::FromHex(0x8a7f94);
}  // namespace palette
