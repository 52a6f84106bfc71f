#pragma once

#include "engine/engine.h"

enum class SlideDir { X, Y };

/// What a stroke must be to count as a swipe. Lengths are screen pixels.
class SwipeJudge : public Component {
public:
    SlideDir dir = SlideDir::X;
    float minDistance = 0;
    /// Whether a swipe along x goes right, and one along y down.
    bool isRightCorrect = true, isDownCorrect = true;
    /// How far it may drift in x while it goes along y, and the other way round.
    float Xlimit = 0, Ylimit = 0;

    bool IsSwipe(Vec2 from, Vec2 to) const;
};
