/*
 * Reads curves from content and evaluates them. A lookup holds the end values outside the keys,
 * finds the leg around the time and follows the ease of the key it leads to or, without one, a
 * cubic whose slopes come from `SlopeAt`.
 */
#include "engine/animation/curve.h"

#include "engine/content/codecs.h"

Curve Curve::FromContent(const ContentNode& node) {
    Curve curve;
    if (node.IsScalar()) {
        curve.keys_ = {{0, Vec4(0), {}}, {1, Vec4(1), ValueOf<Ease>(node)}};
        return curve;
    }
    for (const ContentNode& key : node.Elements("a list of [time, value]")) {
        const auto& parts = key.Elements("[time, value]");
        if (parts.size() != 2 && parts.size() != 3) key.FailExpected("[time, value] or [time, value, ease]");
        const auto time = ValueOf<float>(parts[0]);
        // Rising times keep each span above zero; the slopes and the lookup divide by it.
        if (!curve.keys_.empty() && time <= curve.Length()) key.Fail("the times of a curve must rise");
        curve.keys_.push_back({time, PropertyValue::FromContent(parts[1]).channels, {}});
        if (parts.size() == 3) curve.keys_.back().ease = ValueOf<Ease>(parts[2]);
    }
    return curve;
}

Vec4 Curve::SlopeAt(int index) const {
    const auto rise = [this](int leg) {
        // An end key has one leg, which then counts as both neighbours. This needs two keys, and
        // the early returns of `ChannelsAt()` see to that.
        leg = std::clamp(leg, 0, keys_.Count() - 2);
        return (keys_[leg + 1].value - keys_[leg].value) / (keys_[leg + 1].time - keys_[leg].time);
    };
    const Vec4 before = rise(index - 1), after = rise(index);
    Vec4 slope;  // the harmonic mean, flat at a peak
    for (int i = 0; i < 4; ++i)
        slope[i] = before[i] * after[i] > 0 ? 2 * before[i] * after[i] / (before[i] + after[i]) : 0;
    return slope;
}

Vec4 Curve::ChannelsAt(float time) const {
    if (keys_.empty()) return {};
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= Length()) return keys_.back().value;
    int next = 1;
    while (keys_[next].time <= time) ++next;
    const Key &from = keys_[next - 1], &to = keys_[next];
    const float span = to.time - from.time, t = (time - from.time) / span;
    if (to.ease) return from.value + (to.value - from.value) * Eased(*to.ease, t);
    // The bend is zero at both keys, so they are met exactly. With just the keys (0, 0) and (1,
    // 1), t = 0.25 gives 0.15625 + 0.09375 = 0.25, a straight line.
    const Vec4 bend = (SlopeAt(next - 1) * (1 - t) - SlopeAt(next) * t) * span * t * (1 - t);
    return from.value + (to.value - from.value) * t * t * (3 - 2 * t) + bend;
}
