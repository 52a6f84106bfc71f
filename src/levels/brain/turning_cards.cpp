#include "levelframework/nodes/node_controller.h"

/// A card that shows a liar (child 0) and turns back, or shows the king (child 1, if it has one) and wins.
class Level047_RotateCard : public Component {
public:
    Ref<NodeController_Ex> SuccessNode;
    /// The king shows only while this is active.
    Ref<SceneObject> Flag;
    /// It lies face down again.
    Event<> RotateOverEvent;

    void RotateCardFront() { SeqRotateFront.Restart(); }
    void RotateCardBack() { SeqRotateBack.Restart(); }

private:
    static constexpr float kHalfTurnSeconds = 0.2f;
    static constexpr float kEdgeOn = 90;

    void OnCreate() override {
        lieImg = Object()->Child(0);
        if (Object()->ChildCount() == 2) kingImg = Object()->Child(1);
        SeqRotateFront = Turn([this] { ShowFace(); }).OnComplete(this, [this] { Judge(); });
        SeqRotateBack = Turn([this] { HideFace(); }).OnComplete(this, [this] { RotateOverEvent.Invoke(); });
    }

    /// Turns edge-on, changes sides, and turns flat again.
    Tween Turn(Action changeSides) {
        const auto turnTo = [this](float degrees) {
            return tween::LocalRotate(Object(), {0, degrees, 0}, kHalfTurnSeconds).Ease(Ease::InOutCubic);
        };
        return tween::NewSequence(this)
            .Append(turnTo(kEdgeOn))
            .AppendCallback(std::move(changeSides))
            .Append(turnTo(0))
            .Keep()
            .Pause();
    }

    void ShowFace() { (Flag->IsActive() && kingImg ? kingImg : lieImg)->SetActive(true); }

    void HideFace() {
        lieImg->SetActive(false);
        if (kingImg) kingImg->SetActive(false);
    }

    void Judge() { kingImg && kingImg->IsActive() ? SuccessNode->CheckCompletion() : RotateCardBack(); }

    Ref<SceneObject> kingImg, lieImg;
    Tween SeqRotateFront, SeqRotateBack;
};
COMPONENT(Level047_RotateCard, FIELDS(SuccessNode, Flag, RotateOverEvent), OPERATIONS(RotateCardFront, RotateCardBack));

/// Fires its node, once, when two fingers lift together while both flags are active.
class Level047_CheckTwoCard : public Component {
public:
    Ref<SceneObject> FlagL, FlagR;
    Ref<NodeController_Ex> NC;

private:
    static constexpr int kFramesPerSample = 10;

    void OnCreate() override {
        timers::When(
            this,
            [this] { return oldTouchCount == 2 && input::Touches().empty() && FlagL->IsActive() && FlagR->IsActive(); },
            [this] { NC->CheckCompletion(); });
    }

    // Sampled after the watcher has looked, or a sample that fell on the first empty frame would hide the lift.
    void OnLateUpdate() override {
        if (++count < kFramesPerSample) return;
        oldTouchCount = input::Touches().Count();
        count = 0;
    }

    int oldTouchCount = 0;
    int count = 0;
};
COMPONENT(Level047_CheckTwoCard, FIELDS(FlagL, FlagR, NC));
