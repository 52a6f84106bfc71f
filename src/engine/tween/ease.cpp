/*
 * Turns a share of time into a share of movement. `Eased` settles the ends itself, then picks a
 * family and one of its three forms by arithmetic on the enum value, so `Ease` and `kFamilies`
 * must keep the same order.
 */
#include "engine/tween/ease.h"

#include "engine/content/reflection.h"

namespace {

float BounceOut(float t) {
    constexpr float kStiffness = 7.5625f, kSpan = 2.75f;
    // Four parabolas that meet at height 1: at t = 2 / 2.75 the second gives 0.25 + 0.75.
    const auto arc = [t](float middle, float top) {
        return kStiffness * (t - middle / kSpan) * (t - middle / kSpan) + top;
    };
    if (t < 1 / kSpan) return arc(0, 0);
    if (t < 2 / kSpan) return arc(1.5f, 0.75f);
    return t < 2.5f / kSpan ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

/// The "In" form of each family, in the order of `Ease`; the other two forms are its mirror images.
constexpr float (*kFamilies[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3f); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return 1 - BounceOut(1 - t); },
};

}  // namespace

float Eased(Ease ease, float t) {
    // The ends cannot be left to the formulas: InExpo would give 2^-10 at 0.
    if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
    // OutQuad is 5, so index 4: family 4 / 3 = 1, form 4 % 3 = 1, and at t = 0.5 the result is 1 -
    // 0.25 = 0.75.
    const int index = static_cast<int>(ease) - 1;
    const auto in = kFamilies[index / 3];
    if (index % 3 == 0) return in(t);
    if (index % 3 == 1) return 1 - in(1 - t);
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart,
     OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc,
     InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce);
