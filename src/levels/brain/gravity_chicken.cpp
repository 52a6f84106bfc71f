/*
 * Two buttons walk the chicken from ledge to ledge, and two operations turn its gravity over. A
 * press runs the handler bound for the present gravity, which plays a clip and locks the buttons;
 * the ledge number changes only when the clip has ended. ChangeGravity moves the chicken between
 * floor and ceiling and swaps the handlers. A running clip, a running fall and a decided level
 * each leave a mark (currentAnim, changingGravity, the mask) that keeps a new gravity change out.
 */
#include "levelframework/nodes/node_controller.h"

/// A chicken that hops between ledges, on the floor or along the ceiling. Only the ceiling leads to the last ledge,
/// and dropping onto that one wins.
class Level096_ChickenController : public Component {
public:
    Ref<SceneObject> chickenRectTrans;
    Ref<Button> BtnL, BtnR;
    Ref<Animation> jumpAnim;
    /// Takes the touches once the level is decided.
    Ref<Image> Mask;
    Ref<NodeController_Ex> SuccessNode, FailedNode;

    void ChangeGravityToDown() { ChangeGravity(true); }
    void ChangeGravityToUp() { ChangeGravity(false); }

private:
    /// Ledges are numbered from the left; number 3 is the gap.
    static constexpr int kBrink = 2, kGoal = 4;
    // Local heights by ledge. The 0 fills the gap's slot and is not read, because the moves step
    // from 2 to 4 and back.
    static constexpr float kFloorHeights[] = {-60, 20, 76, 0, 133};
    static constexpr float kCeilingHeight = 202;
    static constexpr float kFallSeconds = 1, kTurnOverAt = 0.2f;
    /// By the ledge at their left end.
    static constexpr const char* kFloorJumps[] = {"ChickenJump1", "ChickenJump2", "ChickenJump3"};
    static constexpr const char* kCeilingJumps[] = {"ChickenJumpUp1", "ChickenJumpUp2", "ChickenJumpUp3"};

    void OnCreate() override {
        Mask->SetRaycastTarget(false);
        BindButtons(true);
        // gravityDown changes only when the fall is over, so hanging above ledge 4 does not win
        // yet, and neither does the fall itself.
        timers::When(
            this, [this] { return chickenDownState == kGoal && gravityDown; }, [this] { Finish(SuccessNode); });
    }

    void ClearAllBtnState() {
        BtnL->onClick.RemoveListeners();
        BtnR->onClick.RemoveListeners();
    }

    void BindButtons(bool down) {
        // The old handlers must go first, or one press would run both a floor move and a ceiling
        // move.
        ClearAllBtnState();
        BtnL->onClick.Subscribe(this, [this, down] { down ? GDownGoLeft() : GUpGoLeft(); });
        BtnR->onClick.Subscribe(this, [this, down] { down ? GDownGoRight() : GUpGoRight(); });
    }

    void GDownGoLeft() {
        // Turning uses up the press, so a chicken that faces right needs two presses to go left.
        // From ledge 2 the second one plays ChickenJump2 backwards and ends on ledge 1.
        if (FilpChickenFacing(false) || chickenDownState == 0 || chickenDownState == kGoal) return;
        JumpTo(chickenDownState - 1, kFloorJumps[chickenDownState - 1]);
    }

    void GDownGoRight() {
        if (FilpChickenFacing(true) || chickenDownState == kGoal) return;
        // Here the jump goes into the gap: the clip plays to its end, then the level fails, and
        // the ledge number stays 2.
        if (chickenDownState == kBrink) return PlayAnim(kFloorJumps[kBrink], true, [this] { Finish(FailedNode); });
        JumpTo(chickenDownState + 1, kFloorJumps[chickenDownState]);
    }

    void GUpGoLeft() {
        if (FilpChickenFacing(false) || chickenDownState == 0) return;
        // From 4 the way back skips the gap and lands on 2. Going left, the target is the left end
        // of the jump, so it also picks the clip.
        const int ledge = chickenDownState == kGoal ? kBrink : chickenDownState - 1;
        JumpTo(ledge, kCeilingJumps[ledge]);
    }

    void GUpGoRight() {
        if (FilpChickenFacing(true) || chickenDownState == kGoal) return;
        JumpTo(chickenDownState == kBrink ? kGoal : chickenDownState + 1, kCeilingJumps[chickenDownState]);
    }

    void JumpTo(int ledge, const std::string& clip) {
        PlayAnim(clip, ledge > chickenDownState, [this, ledge] { chickenDownState = ledge; });
    }

    /// Whether it had to turn round.
    bool FilpChickenFacing(bool toFace) {
        if (toFace == chickenFacing) return false;
        Vec3 scale = chickenRectTrans->LocalScale();
        // Only the sign mirrors the picture. The fraction is cut off, so 1 and 1.5 both turn into
        // -1.
        scale.x = -std::trunc(scale.x);
        chickenRectTrans->SetLocalScale(scale);
        chickenFacing = toFace;
        PlayAnim("ChickenLocalJump", true, {});
        return true;
    }

    void PlayAnim(const std::string& name, bool ToOrBack, Action callback) {
        AnimationClip& clip = jumpAnim->Clip(name);
        clip.time = ToOrBack ? 0 : clip.Length();
        clip.speed = ToOrBack ? 1 : -1;
        jumpAnim->Play(name);
        currentAnim = name;
        LockBtn(std::move(callback));
    }

    void LockBtn(Action callback) {
        SetButtonsInteractable(false);
        StartRoutine(WaitForAnim(currentAnim, std::move(callback)));
    }

    // The name is a copy that lasts as long as the routine. The callback runs before currentAnim
    // is cleared, so a gravity change cannot start while the ledge number is still the old one.
    Routine WaitForAnim(std::string name, Action callback) {
        while (jumpAnim->IsPlayingClip(name)) co_await NextFrame();
        if (callback) callback();
        SetButtonsInteractable(true);
        currentAnim.clear();
    }

    void ChangeGravity(bool down) {
        // In mid-jump the clip and the fall would fight over the chicken, and it would land at the wrong height.
        if (down == gravityDown || changingGravity || !currentAnim.empty() || Mask->raycastTarget) return;
        SetButtonsInteractable(false);
        changingGravity = true;
        // The buttons stay locked until the landing, so the new handlers cannot run in mid-fall.
        BindButtons(down);
        const float height = down ? kFloorHeights[chickenDownState] : kCeilingHeight;
        tween::NewSequence(this)
            .Append(tween::LocalY(chickenRectTrans, height, kFallSeconds).Ease(Ease::OutBounce))
            .InsertCallback(kTurnOverAt, [this, down] { StandUpright(down); })
            .OnComplete(this, [this, down] {
                SetButtonsInteractable(true);
                gravityDown = down;
                changingGravity = false;
            });
    }

    void StandUpright(bool upright) {
        Vec3 scale = chickenRectTrans->LocalScale();
        scale.y = upright ? 1 : -1;
        chickenRectTrans->SetLocalScale(scale);
    }

    void SetButtonsInteractable(bool interactable) {
        BtnL->SetInteractable(interactable);
        BtnR->SetInteractable(interactable);
    }

    void Finish(Ref<NodeController_Ex> result) {
        Mask->SetRaycastTarget(true);
        result->CheckCompletion();
    }

    bool gravityDown = true;
    /// True to the right.
    bool chickenFacing = true;
    bool changingGravity = false;
    /// The ledge that it is on, or under.
    int chickenDownState = 0;
    std::string currentAnim;
};
COMPONENT(Level096_ChickenController, FIELDS(chickenRectTrans, BtnL, BtnR, jumpAnim, Mask, SuccessNode, FailedNode),
          OPERATIONS(ChangeGravityToDown, ChangeGravityToUp));
