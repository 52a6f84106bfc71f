#pragma once

#include "engine/animation/property.h"
#include "engine/tween/ease.h"

/// A value over time. Content writes a list of `[time, value]`, through which the curve runs smoothly and without
/// overshooting; `[time, value, ease]` reaches that key by the ease instead. An ease's name alone is a curve from
/// (0, 0) to (1, 1). Outside its keys it stays at the nearest one.
class Curve {
public:
    static Curve FromContent(const ContentNode& node);

    float Evaluate(float time) const { return ChannelsAt(time).x; }
    Vec4 ChannelsAt(float time) const;
    /// The last key's time.
    float Length() const { return keys_.empty() ? 0 : keys_.back().time; }

private:
    struct Key {
        float time;
        Vec4 value;
        std::optional<Ease> ease;
    };

    Vec4 SlopeAt(int index) const;

    List<Key> keys_;
};
