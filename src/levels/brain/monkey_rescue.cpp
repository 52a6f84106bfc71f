/*
 * The start button sets the friend swaying and starts a five-second timer. Either
 * StopAnimationToSuccess is called before the timer ends, or the timer calls StopAnimationToFail.
 * Both kill the sway, take the monkey off the friend and move it by tweens, and the node is
 * completed only when those have ended.
 */
#include "levelframework/sensors/motion_watchers.h"

/// A monkey clings to a swaying friend. Shaken in time, the friend flings it to safety; otherwise it drops.
class Level088_HelpAnim : public Component {
public:
    Ref<Button> BtnStart, BtnHelp;
    /// The friend, who sways between its angle in the scene and upright.
    Ref<SceneObject> NPC1;
    Ref<SceneObject> Monkey, MonkeyCryImg, MonkeyDropImg;
    Ref<NodeController_Ex> SuccessNode, Failednode;

    void StopAnimationToSuccess() {
        // Otherwise the timer could still drop a monkey that is already being flung.
        FailCor.Cancel();
        helpAnimation.Kill();
        MonkeyFly();
    }

    void StopAnimationToFail() {
        helpAnimation.Kill();
        MonkeyDrop();
    }

private:
    static constexpr float kSwaySeconds = 2, kGripSeconds = 5;
    static constexpr float kNudgeSeconds = 0.1f, kNudgeStrength = 5;
    static constexpr float kFlingAngle = -30, kFlingSeconds = 0.2f;
    /// So far above or below the middle, the monkey is out of sight.
    static constexpr float kOutOfSight = 700;
    static constexpr float kFlightSeconds = 1, kCrossingSeconds = 0.1f;
    static constexpr float kLandingX = 150, kLandingY = 120;

    void OnCreate() override {
        Shack = Object()->Require<ShackMobilCheck>();
        BtnStart->onClick.Subscribe(this, [this] { BtnStartAnim(); });
        BtnHelp->onClick.Subscribe(this, [this] { BtnHelpAnim(); });
        // Built once and held at its start until the start button plays it. It loops for ever, so
        // each ending has to kill it.
        helpAnimation = tween::Rotate(NPC1, Vec3(0), kSwaySeconds)
                            .Loops(Tween::kForever, LoopType::Yoyo)
                            .Ease(Ease::InOutQuad)
                            .Keep()
                            .Rewind();
    }

    void BtnStartAnim() {
        BtnStart->Object()->SetActive(false);
        helpAnimation.Play();
        FailCor = StartRoutine(LoseGrip());
    }

    // Shakes the position while the sway turns the angle, so the two can run together. It leaves
    // the timer alone.
    void BtnHelpAnim() { tween::ShakePosition(NPC1, kNudgeSeconds, {kNudgeStrength, kNudgeStrength, 0}); }

    Routine LoseGrip() {
        co_await Seconds(kGripSeconds);
        Shack->SetEnabled(false);
        StopAnimationToFail();
    }

    // As the friend's child the monkey would go on turning with it. Afterwards its heights are
    // measured from the friend's parent.
    void LetGo() { Monkey->SetParent(NPC1->Parent()); }

    void ShowFalling() {
        MonkeyCryImg->SetActive(false);
        MonkeyDropImg->SetActive(true);
    }

    Tween FlyTo(float y) const { return tween::LocalY(Monkey, y, kFlightSeconds).Ease(Ease::Linear); }

    void MonkeyDrop() {
        LetGo();
        ShowFalling();
        BtnHelp->SetInteractable(false);
        FlyTo(-kOutOfSight).OnComplete(this, [this] { Failednode->CheckCompletion(); });
    }

    // Takes 0.2 + 1 + 0.1 + 1 = 2.3 seconds. The move sideways and the change of picture come at
    // height 700, where the player cannot see them.
    void MonkeyFly() {
        tween::NewSequence(this)
            .Append(tween::Rotate(NPC1, {0, 0, kFlingAngle}, kFlingSeconds).Ease(Ease::OutQuad))
            .AppendCallback([this] { LetGo(); })
            .Append(FlyTo(kOutOfSight))
            .Append(tween::LocalX(Monkey, kLandingX, kCrossingSeconds))
            .AppendCallback([this] { ShowFalling(); })
            .Append(FlyTo(kLandingY))
            .OnComplete(this, [this] { SuccessNode->CheckCompletion(); });
    }

    Ref<ShackMobilCheck> Shack;
    Tween helpAnimation;
    Subscription FailCor;
};
COMPONENT(Level088_HelpAnim,
          FIELDS(BtnStart, BtnHelp, NPC1, Monkey, MonkeyCryImg, MonkeyDropImg, SuccessNode, Failednode),
          OPERATIONS(StopAnimationToSuccess, StopAnimationToFail));
