// Node actions that start a tween. The branch waits for the movement unless the action says otherwise.

#include "engine/engine.h"
#include "levelframework/nodes/node_action.h"

namespace {

/// Turns an object to an angle, taking over from whatever was moving it.
class RotateAction : public NodeCompleteAction {
public:
    Ref<SceneObject> Tr;
    float angle = 0;
    float Time = 0;
    Ease ease = Ease::OutQuad;
    /// With -1 it turns, and holds its branch, until something kills the tween.
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    RotateMode rotateMode = RotateMode::Fast;

    void OnComplete() override {
        tween::KillAll(Tr);
        tween::LocalRotate(Tr, {0, 0, angle}, Time, rotateMode).Loops(loops, loopType).Ease(ease).OnKill(this, [this] {
            FinishActing = true;
        });
    }
};
COMPONENT(RotateAction, FIELDS(Tr, angle, Time, ease, loops, loopType, rotateMode));

/// Grows an object by a step, across, upwards or both.
class addScaleAction : public NodeCompleteAction {
public:
    Ref<SceneObject> tr;
    float addScale = 0;
    float time = 0;
    bool x = true, y = true;
    Ease ease = Ease::Linear;

    void OnComplete() override {
        const Vec3 growth(x ? addScale : 0, y ? addScale : 0, 0);
        tween::Scale(tr, growth, time).Relative().Ease(ease).OnKill(this, [this] { FinishActing = true; });
    }
};
COMPONENT(addScaleAction, FIELDS(tr, addScale, time, x, y, ease));

/// What the two local moves share.
class LocalMoveAction : public NodeCompleteAction {
public:
    Ref<SceneObject> transTarget;
    float fDuration = 0;
    Ease ease = Ease::OutQuad;
    bool isRelative = false;
    Event<> onComplted;

protected:
    void Arrive() {
        onComplted.Invoke();
        FinishActing = true;
    }
};
COMPONENT_BASE(LocalMoveAction, FIELDS(transTarget, fDuration, ease, isRelative, onComplted));

/// Slides an object along one of its parent's axes.
class localMoveXOrYAction : public LocalMoveAction {
public:
    bool moveY = false;
    float moveTo = 0;

    void OnComplete() override {
        const auto slide = moveY ? tween::LocalY : tween::LocalX;
        slide(transTarget, moveTo, fDuration).Relative(isRelative).Ease(ease).OnKill(this, [this] { Arrive(); });
    }
};
COMPONENT(localMoveXOrYAction, FIELDS(moveY, moveTo));

/// Moves an object in its parent's space, and with `rebound` back again.
class DoLocalMoveAction : public LocalMoveAction {
public:
    Vec3 vecTo;
    bool rebound = false;

    void OnComplete() override {
        logs::Debug("DoLocalMoveAction.OnComplete...");
        const Tween move = tween::LocalMove(transTarget, vecTo, fDuration).Relative(isRelative).Ease(ease).Keep();
        move.OnComplete(this, [this, move] {
            if (rebound) return Return(move);
            Arrive();
            move.Kill();
        });
    }

private:
    void Return(Tween move) {
        move.PlayBackwards();
        timers::After(this, move.Duration(), [this, move] {
            move.Rewind().Kill();  // timers run before tweens, so the last step home is still to be made
            Arrive();
        });
    }
};
COMPONENT(DoLocalMoveAction, FIELDS(vecTo, rebound));

/// Sends an object to where another stands now.
class DoMoveToTargetAction : public NodeCompleteAction {
public:
    Ref<SceneObject> mover, target;
    float fDuration = 0;
    bool bLookAtTarget = false;
    Ease ease = Ease::OutQuad;
    Event<> OnCompleteEvent;

    void OnComplete() override {
        const Vec3 goal = target->Position();
        tween::Move(mover, goal, fDuration).Ease(ease).OnComplete(this, [this] {
            OnCompleteEvent.Invoke();
            FinishActing = true;
        });
        if (bLookAtTarget) tween::LookAt(mover, {goal.x, goal.y, 0}, kTurnSeconds).Ease(ease);
    }

private:
    static constexpr float kTurnSeconds = 0.1f;
};
COMPONENT(DoMoveToTargetAction, FIELDS(mover, target, fDuration, bLookAtTarget, ease, OnCompleteEvent));

/// Turns an object to one of several angles.
class randomRotateAction : public NodeCompleteAction {
public:
    Ref<SceneObject> item;
    float duration = 0;
    Ease ease = Ease::Linear;
    List<float> angles;

    void OnComplete() override {
        tween::LocalRotate(item, {0, 0, rng::Pick(angles)}, duration).Ease(ease).OnKill(this, [this] {
            FinishActing = true;
        });
    }
};
COMPONENT(randomRotateAction, FIELDS(item, duration, ease, angles));

/// Sends an object back to where it stood when this component started. The branch does not wait.
class BRYBacktoStartPos : public NodeCompleteAction {
public:
    Ref<SceneObject> targetTransform;
    float moveTime = 0;

    void OnComplete() override {
        tween::Move(targetTransform, startPos, moveTime);
        FinishActing = true;
    }

private:
    void OnStart() override { startPos = targetTransform->Position(); }

    Vec3 startPos;
};
COMPONENT(BRYBacktoStartPos, FIELDS(targetTransform, moveTime));

/// Hands an object to a new parent and, unless `time` is negative, slides it to that parent's origin.
class BRYSetParentAction : public NodeCompleteAction {
public:
    Ref<SceneObject> child, parent;
    float time = -1;

    void OnComplete() override {
        child->SetParent(parent);
        if (time < 0) {
            FinishActing = true;
        } else {
            tween::LocalMove(child, Vec3(), time).OnComplete(this, [this] { FinishActing = true; });
        }
    }
};
COMPONENT(BRYSetParentAction, FIELDS(child, parent, time));

}  // namespace
