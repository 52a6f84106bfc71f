#include "levelframework/nodes/node_controller.h"

/// A chicken jumps to and fro over its rival, who turns to follow. Enough quick jumps make the rival dizzy, and only
/// then does an attack land.
class Level082_ChickenJump : public Component {
public:
    Ref<SceneObject> ChickenBlueIdle, ChickenBlueAttack, ChickenBlueBeAttack;
    Ref<SceneObject> ChickenRedEye, ChickenRedIdle, ChickenRedMiss, ChickenRedAttack, ChickenRedEyeVertigo;
    Ref<SceneObject> ChickenRedRectTrans, ChickenBlueRectTrans;
    Ref<Button> BtnAttack, BtnL, BtnR;
    /// Holds the jump from the left place to the right one.
    Ref<Animation> JumpAnim;
    Ref<NodeController_Ex> SuccessNode, FailedNode;

    /// Counts a jump if it was quick. A slow one takes nothing away.
    void CountAdd() {
        if (std::exchange(tempTime, 0.0f) < kQuickSeconds) ++ResultCount;
    }

    /// The rival's answer to a jump.
    void FipeRedChicken() {
        if (ResultCount >= kJumpsToDizzy) {
            ChickenRedEye->SetActive(false);
            ChickenRedEyeVertigo->SetActive(true);
            BtnAttack->SetInteractable(true);
            return;
        }
        FilpFlag = !FilpFlag;
        ChickenRedRectTrans->SetLocalScale({FilpFlag ? -1 : 1, 1, 1});
    }

private:
    static constexpr const char* kJumpClip = "ChickenJump";
    static constexpr float kQuickSeconds = 1;
    static constexpr int kJumpsToDizzy = 5;
    static constexpr float kDodgeSeconds = 0.5f;

    void OnCreate() override {
        BtnL->onClick.Subscribe(this, [this] { JumpToL(); });
        BtnR->onClick.Subscribe(this, [this] { JumpToR(); });
        BtnAttack->onClick.Subscribe(this, [this] { Attack(); });
        TimeCheckCor = StartRoutine(TimeCheck());
    }

    void OnDestroy() override { TimeCheckCor.Cancel(); }

    Routine TimeCheck() {
        while (true) {
            tempTime += clocks::Delta();
            co_await NextFrame();
        }
    }

    bool CanAct() const { return !gameOver && !JumpAnim->IsPlaying(); }
    void JumpToL() { Jump(-1); }
    void JumpToR() { Jump(1); }

    /// `side` is 1 for right and -1 for left.
    void Jump(float side) {
        if (!CanAct() || ChickenBlueRectTrans->LocalPosition().x * side > 0) return;
        CountAdd();
        AnimationClip& clip = JumpAnim->Clip(kJumpClip);
        clip.speed = side;
        clip.time = side > 0 ? 0 : clip.Length();
        JumpAnim->Play(kJumpClip);
    }

    void Attack() {
        if (!CanAct()) return;
        gameOver = true;
        ChickenBlueIdle->SetActive(false);
        ChickenBlueAttack->SetActive(true);
        if (ChickenRedEyeVertigo->IsActive()) {
            SuccessNode->CheckCompletion();
        } else {
            StartRoutine(DodgeAndStrikeBack());
        }
    }

    Routine DodgeAndStrikeBack() {
        ChickenRedIdle->SetActive(false);
        ChickenRedEye->SetActive(false);
        ChickenRedMiss->SetActive(true);
        co_await Seconds(kDodgeSeconds);
        ChickenRedMiss->SetActive(false);
        ChickenBlueAttack->SetActive(false);
        ChickenRedAttack->SetActive(true);
        ChickenBlueBeAttack->SetActive(true);
        FailedNode->CheckCompletion();
    }

    bool FilpFlag = false;
    Subscription TimeCheckCor;
    /// Seconds since the last jump.
    float tempTime = 0;
    int ResultCount = 0;
    bool gameOver = false;
};
COMPONENT(Level082_ChickenJump,
          FIELDS(ChickenBlueIdle, ChickenBlueAttack, ChickenBlueBeAttack, ChickenRedEye, ChickenRedIdle, ChickenRedMiss,
                 ChickenRedAttack, ChickenRedEyeVertigo, ChickenRedRectTrans, ChickenBlueRectTrans, BtnAttack, BtnL,
                 BtnR, JumpAnim, SuccessNode, FailedNode),
          OPERATIONS(CountAdd, FipeRedChicken));
