// Small games of holding on, keeping balance and being quick.

#include "engine/engine.h"
#include "levelframework/nodes/node_controller.h"
#include "levels/cases/side_buttons.h"

/// A phone that charges while it is held, and must be let go when it is nearly full.
class ChongDian : public Component {
public:
    Ref<SceneObject> ElectricCount, MobileScreen;
    Ref<NodeController_Ex> FailNode, WinNode;

    /// Each call starts a chain of steps of its own, so a second press charges twice as fast.
    void twoFingerTouch() {
        MobileScreen->SetActive(true);
        tween::Fade(MobileScreen->Require<CanvasGroup>(), 1, kWakeSeconds);
        canAdd = true;
        AddCount();
    }

    void AddCount() {
        if (!canAdd) return;
        ElectricCount->Require<Label>()->SetText(std::to_string(++count));
        if (count > kFull) return FailNode->CheckCompletion();
        timers::After(this, kStepSeconds, [this] { AddCount(); });
    }

    void StopAdd() {
        canAdd = false;
        if (kTooLittle < count && count <= kFull) WinNode->CheckCompletion();
    }

private:
    static constexpr int kTooLittle = 90, kFull = 100;
    static constexpr float kWakeSeconds = 0.5f, kStepSeconds = 0.05f;

    int count = 0;
    bool canAdd = false;
};
COMPONENT(ChongDian, FIELDS(ElectricCount, MobileScreen, FailNode, WinNode),
          OPERATIONS(twoFingerTouch, AddCount, StopAdd));

/// A sleepwalker who is always tipping to one side; two buttons choose which, and now and then so does chance.
class MRMengYouController : public Component {
public:
    /// The figure that tips, and its picture, which is mirrored at each step.
    Ref<SceneObject> MRMengYou, MRMengYou2;
    Ref<SceneObject> startButton, LeftButton, RightButton;
    /// Fired in every frame past the limit, until `StopRotate`.
    Ref<NodeController_Ex> LevelFailNode;

    void StartWalking() {
        timers::Repeat(this, Rate, Rate,
                       [this] { MRMengYou2->SetLocalScale(MRMengYou2->LocalScale() * Vec3(-1, 1, 1)); });
        OpenSideButtons(startButton, LeftButton, RightButton).OnComplete(this, [this] { startRotate = true; });
    }

    /// True tips it counter-clockwise.
    void ChangeDirection(bool bl) { isLeft = bl; }
    void StopRotate() { startRotate = false; }

    /// Whether it is past the limit, which loses the game.
    bool CheckAngle() {
        const float tilt = MRMengYou->LocalRotation().z;
        if (std::abs(tilt) <= kTiltLimit) return false;
        logs::Debug("{}", tilt);
        LevelFailNode->CheckCompletion();
        return true;
    }

private:
    static constexpr float rotateSpeed = 10, Rate = 0.1f;
    static constexpr float kDegreesPerSpeed = 10, kChangeInterval = 2;
    /// The sine of half the tilt: about 69.5 degrees.
    static constexpr float kTiltLimit = 0.57f;

    void OnUpdate() override {
        if (!startRotate) return;
        const float turn = rotateSpeed * clocks::Delta() * kDegreesPerSpeed;
        MRMengYou->Rotate(isLeft ? turn : -turn);
        CheckAngle();
        changeTime -= clocks::Delta();
        if (changeTime > 0) return;
        changeTime = kChangeInterval;
        isLeft = rng::Int(0, 2) == 0;
    }

    bool isLeft = true, startRotate = false;
    float changeTime = kChangeInterval;
};
COMPONENT(MRMengYouController, FIELDS(MRMengYou, MRMengYou2, startButton, LeftButton, RightButton, LevelFailNode),
          OPERATIONS(StartWalking, ChangeDirection, StopRotate));

/// A climber who slides down by himself and goes up a step at a tap. The scene decides how his landing ends.
class PeopleClimb : public Component {
public:
    Ref<SceneObject> People;
    /// The local y of the bottom and of the top.
    Vec2 HeightLimit;
    /// World units a second.
    float Speed = 0;
    float coldTime = 0, climbHeight = 0;
    Ref<NodeController_Ex> FailNode, SuccessNode;

    void StartDrop() { startDorp = true; }
    void SetSuccess(bool bl) { success = bl; }

    void Climb() {
        if (!std::exchange(canClimb, false)) return;
        People->SetLocalY(std::min(People->LocalPosition().y + climbHeight, HeightLimit.y));
        People->Require<Animation>()->PlayDefault();
        timers::After(this, coldTime, [this] { canClimb = true; });
    }

private:
    void OnUpdate() override {
        if (!startDorp) return;
        People->SetPosition(People->Position() - Vec3(0, Speed * clocks::Delta(), 0));
        if (People->LocalPosition().y > HeightLimit.x) return;
        startDorp = false;
        (success ? SuccessNode : FailNode)->CheckCompletion();
    }

    bool startDorp = false, canClimb = true, success = false;
};
COMPONENT(PeopleClimb, FIELDS(People, HeightLimit, Speed, coldTime, climbHeight, FailNode, SuccessNode),
          OPERATIONS(StartDrop, Climb, SetSuccess));

/// A match head, which strikes when it touches `EndPoint` within `NeedTime` seconds of `StartPoint`.
class HuaHuoChai : public Component {
public:
    float NeedTime = 0.5f;
    Ref<NodeController_Ex> finishNode;
    /// Anything of the same name counts as well.
    Ref<SceneObject> StartPoint, EndPoint;

private:
    void OnCreate() override {
        OnContact(Contact::TriggerEnter, [this](Ref<Collider2D> other) {
            if (other->Name() == StartPoint->Name()) {
                isStart = true;
                timers::After(this, NeedTime, [this] { isStart = false; });
            }
            if (other->Name() == EndPoint->Name() && isStart) finishNode->CheckCompletion();
        });
    }

    bool isStart = false;
};
COMPONENT(HuaHuoChai, FIELDS(NeedTime, finishNode, StartPoint, EndPoint));
