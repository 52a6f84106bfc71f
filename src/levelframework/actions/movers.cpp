// Tweens that content starts by a binding or a check rather than from a node's branch.

#include "engine/engine.h"
#include "levelframework/nodes/node_action.h"

namespace {

/// Moves an object, its own unless `Mover` is set, to a point of the world that an event supplies.
class BRYMovetoWorldPos : public Component {
public:
    Ref<SceneObject> Mover;
    float moveTime = 0;

    void MoveToWorldPos(Vec3 position) { moveTw = tween::Move(Mover ? Mover : Object(), position, moveTime); }
    void StopMove() {
        if (moveTw.IsPlaying()) moveTw.Kill();
    }

private:
    Tween moveTw;
};
COMPONENT(BRYMovetoWorldPos, FIELDS(moveTime), OPTIONAL_FIELDS(Mover), OPERATIONS(MoveToWorldPos, StopMove));

/// A step along one axis, of which each kind of component makes only one at a time.
class GuardedMove : public Component {
public:
    Ref<SceneObject> t;
    bool isUpDown = true;
    float moveDis = 0;
    float time = 0;

protected:
    /// Returns whether the step has begun.
    template <class Kind>
    bool TryMove() {
        Guard<Kind>& guard = PerRun<Guard<Kind>>();
        if (guard.isPlay()) return false;
        guard.mover = this;
        guard.move = tween::LocalMove(t, isUpDown ? Vec3(0, moveDis, 0) : Vec3(moveDis, 0, 0), time).Relative();
        return true;
    }

private:
    /// Asks the move itself, so that neither a kill nor leaving the level can leave it locked.
    template <class Kind>
    struct Guard {
        Ref<GuardedMove> mover;
        Tween move;

        bool isPlay() const { return mover && move.IsAlive(); }
    };
};
COMPONENT_BASE(GuardedMove, FIELDS(t, isUpDown, moveDis, time));

/// The step as an operation.
class RelativeMoveAniControl : public GuardedMove {
public:
    void DoAni() { TryMove<RelativeMoveAniControl>(); }
};
COMPONENT(RelativeMoveAniControl, OPERATIONS(DoAni));

/// The step as a check, which passes when it could begin.
class RelativeMoveAniCheck : public GuardedMove, public INodeCompletionCheck_Ex {
public:
    bool Check() override { return TryMove<RelativeMoveAniCheck>(); }
};
COMPONENT(RelativeMoveAniCheck);

/// A short shiver that runs to its end before it can begin again.
class Level079_CatShake : public Component {
public:
    void Shake() {
        if (!ShakeTwnr.IsPlaying()) ShakeTwnr.Restart();
    }

private:
    static constexpr float kSeconds = 0.5f;
    static constexpr float kStrength = 10;

    void OnStart() override {
        ShakeTwnr = tween::ShakePosition(Object(), kSeconds, {kStrength, kStrength, 0}).Keep().Rewind();
    }

    Tween ShakeTwnr;
};
COMPONENT(Level079_CatShake, OPERATIONS(Shake));

}  // namespace
