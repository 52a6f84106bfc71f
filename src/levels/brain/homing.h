#pragma once

#include "engine/engine.h"

/// One frame of a straight flight at `speed` world units a second. Returns true, without moving, once the mover is
/// within `reach` of the goal. It never overshoots, so that a long frame cannot carry it past a small reach.
inline bool HomeIn(Ref<SceneObject> mover, Ref<SceneObject> goal, float speed, float reach) {
    const Vec2 place = mover->Position();
    const Vec2 way = Vec2(goal->Position()) - place;
    if (Length(way) <= reach) return true;
    mover->SetPosition(place + Normalized(way) * std::min(speed * clocks::Delta(), Length(way)));
    return false;
}
