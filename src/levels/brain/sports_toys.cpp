// A swimming chase, a serve, a high jump and a race. They only move things: their levels' nodes judge the result.

#include "engine/engine.h"
#include "levelframework/contacts/contact_relays.h"
#include "levelframework/dragging/drag_triggers.h"
#include "levelframework/nodes/node_action.h"

namespace {

/// A swimmer sprints whenever the shark comes close, until he tires near the end of his course.
class Lv104_Shark : public Component {
public:
    Ref<SceneObject> transShark, transPerson;
    Ref<TweenAnimation> animationShark, animationPerson;

private:
    /// World units.
    static constexpr float kClose = 1;
    static constexpr float kTiredShare = 0.8f, kFast = 4, kSprintSeconds = 0.5f;

    void OnCreate() override {
        animationShark->PlayForward();
        animationPerson->PlayForward();
        SetSprinting(false);
        timers::EveryFrame(this, [this] {
            if (Distance(transShark->Position(), transPerson->Position()) >= kClose || IsTired()) return;
            SetSprinting(true);
            timers::After(this, kSprintSeconds, [this] { SetSprinting(false); });
        });
    }

    bool IsTired() const {
        const Tween course = animationPerson->GetTween();
        return course.Elapsed() >= kTiredShare * course.Duration();
    }

    void SetSprinting(bool sprinting) const {
        animationPerson->GetTween().TimeScale(sprinting ? kFast : 1);
        animationShark->GetTween().TimeScale(sprinting ? 1 : kFast);
    }
};
COMPONENT(Lv104_Shark, FIELDS(transShark, transPerson, animationShark, animationPerson));

/// A serve that wins if the ball is on the bat already, and else sends it straight down, out of the player's hands.
class Lv109_PingPong : public Component {
public:
    /// Has a body and a `UIDragTrigger`.
    Ref<SceneObject> transPingpong;
    /// Has an `OnTriggerEnterSetup` for the ball.
    Ref<SceneObject> transBat;
    Ref<NodeController_Ex> ncWin;

    void StartPingpong() {
        if (transBat->Require<OnTriggerEnterSetup>()->isEnter) return ncWin->CheckCompletion();
        const Ref<Rigidbody2D> ball = transPingpong->Require<Rigidbody2D>();
        ball->SetGravityScale(0);
        ball->AddForce({0, -kServeForce});
        transPingpong->Require<UIDragTrigger>()->SetEnabled(false);
    }

private:
    static constexpr float kServeForce = 90;
};
COMPONENT(Lv109_PingPong, FIELDS(transPingpong, transBat, ncWin), OPERATIONS(StartPingpong));

/// Holding raises a needle, and letting go makes the frog jump by as much as it has risen.
class Lv_Frog : public Component {
public:
    Ref<SceneObject> transFrog;
    /// Its local units are units of power, so its parent is scaled to suit the bar.
    Ref<SceneObject> transPointer;
    Ref<SceneObject> transPowerBar;
    /// Whether a taller bar holds more power.
    bool IsThird = false;

    void Hold() {
        tween.Rewind().Kill();  // a second finger starts over, rather than from half way up
        vecPointerStartPos = transPointer->LocalPosition();
        const float rise = kFullPower * (IsThird ? transPowerBar->LocalScale().y : 1);
        tween = tween::LocalY(transPointer, rise, kRiseSeconds).Relative().Keep();
    }

    void Release() {
        DoJump(transPointer->LocalPosition().y - vecPointerStartPos.y);
        tween.Rewind();
        transPointer->SetLocalPosition(vecPointerStartPos);
    }

    void DoJump(float fJumpPower) {
        if (tweenJump.IsPlaying()) return;
        tweenJump = tween::Jump(transFrog, transFrog->Position(), fJumpPower * kHeightPerPower, 1, kJumpSeconds);
    }

private:
    static constexpr float kFullPower = 2, kRiseSeconds = 2;
    static constexpr float kHeightPerPower = 1.5f, kJumpSeconds = 0.4f;

    void OnCreate() override { vecPointerStartPos = transPointer->LocalPosition(); }

    Tween tween, tweenJump;
    Vec3 vecPointerStartPos;
};
COMPONENT(Lv_Frog, FIELDS(transFrog, transPointer, transPowerBar, IsThird), OPERATIONS(Hold, Release, DoJump));

/// Passes while the frog is higher than the tree.
class FrogJumpCheck : public Component, public INodeCompletionCheck_Ex {
public:
    Ref<SceneObject> transFrog, transTreeTop;

    bool Check() override { return transFrog->Position().y > transTreeTop->Position().y; }
};
COMPONENT(FrogJumpCheck, FIELDS(transFrog, transTreeTop));

/// Starts two runners, and holds the rabbit up for a while or for good.
class Lv_Race : public Component {
public:
    /// The first tween component of each is its run.
    Ref<SceneObject> transRabbit, transTurtle;

    void StartRace() {
        tweenRabbit.PlayForward();
        tweenTurtle.PlayForward();
    }
    void StopRabbit() { tweenRabbit.Pause(); }
    void ContinueRabbit() { tweenRabbit.PlayForward(); }
    void KillRabiit() { tweenRabbit.Kill(); }

private:
    void OnCreate() override {
        tweenRabbit = transRabbit->Require<TweenAnimation>()->GetTween();
        tweenTurtle = transTurtle->Require<TweenAnimation>()->GetTween();
    }

    Tween tweenRabbit, tweenTurtle;
};
COMPONENT(Lv_Race, FIELDS(transRabbit, transTurtle), OPERATIONS(StartRace, StopRabbit, ContinueRabbit, KillRabiit));

}  // namespace
