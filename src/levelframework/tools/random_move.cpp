/*
 * Moves an object by a routine that, in each frame, pulls it back inside the area, mirrors its
 * heading if it had crossed an edge, steers, and then steps along `curMoveDir`. Steering
 * alternates between straight flight, which counts down a random delay, and a turn that blends
 * `oldMoveDir` into `newMoveDir`.
 */
#include "levelframework/tools/random_move.h"

namespace NEKToolScripts {
namespace {

constexpr float kShortestTurn = 1, kLongestTurn = 3;

Vec2 RandomHeading() { return Normalized(Vec2{rng::Float(-1, 1), rng::Float(-1, 1)}); }

float SideCrossed(float place, float bound) { return place > bound ? 1 : place < -bound ? -1 : 0; }

}  // namespace

void RandomMove::StartMove() {
    if (moveCor.IsActive()) return;
    isChangingDir = false;
    // With no delay left, the first `Steer` begins a turn at once.
    createChangingDirDelayRemain = changingDirTime = changingDirTimeRemain = 0;
    curMoveDir = oldMoveDir = newMoveDir = {};
    moveCor = StartRoutine(Wander());
}

Routine RandomMove::Wander() {
    for (;; co_await NextFrame()) {
        if (const Vec2 edge = AreaLimit(); edge != Vec2(0)) CollidEdgeToChangeDir(edge);
        Steer();
        Object()->SetPosition(Object()->Position() + Vec3(curMoveDir * moveSpeed * clocks::Delta(), 0));
    }
}

Vec2 RandomMove::AreaLimit() {
    const Vec2 half = moveArea->SizeDelta() / 2.0f, place = Object()->LocalPosition();
    // `place` keeps the unclamped position for the result: at x = 53 with a half width of 50, the
    // object goes to 50 and x yields 1.
    Object()->SetLocalPosition(Vec2(Clamp(place.x, -half.x, half.x), Clamp(place.y, -half.y, half.y)));
    return {SideCrossed(place.x, half.x), SideCrossed(place.y, half.y)};
}

void RandomMove::CollidEdgeToChangeDir(Vec2 edge) {
    const Vec2 reflected = curMoveDir * Vec2(edge.x == 0 ? 1 : -1, edge.y == 0 ? 1 : -1);
    if (oldMoveDir == newMoveDir) {
        curMoveDir = oldMoveDir = newMoveDir = reflected;
        return;
    }
    // In mid-turn both ends are rotated by the angle of the bounce, so the blend in `Steer` goes
    // on from the mirrored heading.
    const float turn = SignedAngle(curMoveDir, reflected);
    oldMoveDir = Rotated(oldMoveDir, turn);
    newMoveDir = Rotated(newMoveDir, turn);
}

void RandomMove::Steer() {
    if (isChangingDir) {
        // Counts up, despite its name: at `changingDirSpeed` 2, a turn of 3 is over in about 1.5
        // seconds.
        changingDirTimeRemain += changingDirSpeed * clocks::Delta();
        curMoveDir = Normalized(Lerp(oldMoveDir, newMoveDir, changingDirTimeRemain / changingDirTime));
        if (changingDirTimeRemain < changingDirTime) return;
        oldMoveDir = newMoveDir;
        isChangingDir = false;
        createChangingDirDelayRemain = rng::Float(minChangeDirDelay, maxChangeDirDelay);
        return;
    }
    createChangingDirDelayRemain -= clocks::Delta();
    if (createChangingDirDelayRemain > 0) return;
    if (oldMoveDir == Vec2(0)) oldMoveDir = RandomHeading();
    newMoveDir = RandomHeading();
    changingDirTime = rng::Float(kShortestTurn, kLongestTurn);
    changingDirTimeRemain = 0;
    isChangingDir = true;
}

}  // namespace NEKToolScripts

COMPONENT(NEKToolScripts::RandomMove, OPTIONAL_FIELDS(moveArea),
          FIELDS(maxChangeDirDelay, minChangeDirDelay, changingDirSpeed, moveSpeed), OPERATIONS(StartMove, StopMove));
