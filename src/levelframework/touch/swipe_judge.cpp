/*
 * Tests a stroke for direction, sideways drift and length.
 */
#include "levelframework/touch/swipe_judge.h"

bool SwipeJudge::IsSwipe(Vec2 from, Vec2 to) const {
    const Vec2 stroke = to - from;
    // Screen y grows upwards, so down is negative. Along x to the right with `Ylimit` 40, (120,
    // 30) is on course and (120, 50) is not.
    const bool onCourse = dir == SlideDir::X ? (stroke.x > 0) == isRightCorrect && std::abs(stroke.y) <= Ylimit
                                             : (stroke.y < 0) == isDownCorrect && std::abs(stroke.x) <= Xlimit;
    return onCourse && Length(stroke) >= minDistance;
}

ENUM(SlideDir, X, Y);
COMPONENT_BASE(SwipeJudge, FIELDS(dir, minDistance, isRightCorrect, isDownCorrect, Xlimit, Ylimit));
