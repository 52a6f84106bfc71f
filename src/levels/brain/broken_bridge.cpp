/*
 * Three separate behaviours for a bridge scene. The boy reads the tilt state each frame and slides
 * along x between two limits. The passenger must be held before he can be dragged: pressing starts
 * a timing routine, dragging checks its result, and lifting the finger either wins or sends him
 * back to his seat. The drive is a paused sequence, rebuilt on each enable and started by the
 * button, whose end reports failure.
 */
#include "levelframework/nodes/node_controller.h"
#include "levelframework/tools/event_trigger_listener.h"
#include "levelframework/tools/gravity_induction.h"

/// A boy who goes the way the phone is tipped. The object named "Box" stops him, and reaching "Girl" wins.
class Level063_BoyController : public Component {
public:
    Ref<NodeController_Ex> successNode;
    /// Local units a second.
    float moveSpeed = 0;

private:
    static constexpr float LeftPosi = -200, RightPosi = 125;

    void OnCreate() override {
        gravityInfo = Object()->Require<NEKToolScripts::GravityInduction>();
        OnContact(Contact::TriggerEnter, [this](Ref<Collider2D> other) {
            // Read by OnUpdate, where it blocks only steps to the right. The boy can therefore
            // still back away to the left, and leaving the box clears it.
            if (other->Name() == "Box") CollideR = true;
            if (other->Name() == "Girl") successNode->CheckCompletion();
        });
        OnContact(Contact::TriggerExit, [this](Ref<Collider2D> other) {
            if (other->Name() == "Box") CollideR = false;
        });
    }

    void OnUpdate() override {
        using enum NEKToolScripts::GravityInduction::MobileFacingState;
        const float x = Object()->LocalPosition().x, step = moveSpeed * clocks::Delta();
        if (gravityInfo->state == LyDownFacingSkyTurnLeft) {
            // Clamped so that a long frame cannot carry him past the end: from -198 a step of 5
            // gives -200, not -203.
            Object()->SetLocalX(std::max(x - step, LeftPosi));
        } else if (gravityInfo->state == LyDownFacingSkyTurnRight && !CollideR) {
            Object()->SetLocalX(std::min(x + step, RightPosi));
        }
    }

    Ref<NEKToolScripts::GravityInduction> gravityInfo;
    bool CollideR = false;
};
COMPONENT(Level063_BoyController, FIELDS(successNode, moveSpeed));

/// A passenger who can be carried only after a finger has rested on him. Dropped off the target, he flies back.
class Level063_HoldClickPicPlayer : public Component {
public:
    float HoldTime = 0;
    /// World units.
    float CheckRedius = 0;
    Ref<SceneObject> TargetArea, DragArea;
    /// His parent while seated, and while lifted.
    Ref<SceneObject> CarParent, RootParent;
    Ref<NodeController_Ex> SuccessNode;
    Ref<Button> CrossBrageBtn;

private:
    /// World units.
    static constexpr float kRestingReach = 0.6f;
    static constexpr float kFlyBackSeconds = 0.5f;

    void OnCreate() override {
        // The seat is wherever he stands at creation, so he must be seated by then. Only x and y
        // are kept, and the flight back uses a z of 0.
        RootTrans = Object()->Position();
        const auto relay = NEKToolScripts::EventTriggerListener::Get(Object());
        relay->onDown.Subscribe(this, [this] { OnPointerDown(); });
        relay->onDrag.Subscribe(this, [this](const PointerEvent& event) { OnDrag(event); });
        relay->onUp.Subscribe(this, [this] { OnPointerUp(); });
    }

    void OnEnable() override { HoldTimeCount = 0; }

    void OnPointerDown() {
        HoldTimeCount = 0;
        // Stops a check left from an earlier press, or two routines would add to HoldTimeCount and
        // the hold would ripen early.
        CheckCor.Cancel();
        CheckCor = StartRoutine(HoldingCheck());
    }

    // Adds up frame time while the finger rests on him, and ends in one of two ways: the count
    // reaches HoldTime and he is lifted, or the finger strays and the count stays short. With a
    // HoldTime of 0.5 and frames of 0.25, the third pass lifts him.
    Routine HoldingCheck() {
        while (IsFingerResting()) {
            if (HoldTimeCount >= HoldTime) {
                DoAction();
                break;
            }
            HoldTimeCount += clocks::Delta();
            co_await NextFrame();
        }
        // Both endings come through here, because OnDrag refuses to move him while a check is
        // active.
        CheckCor = {};
    }

    bool IsFingerResting() const {
        const auto finger = Object()->ScreenToWorld(input::PointerPosition());
        // If the pointer has no world position, it counts as resting and the timing goes on.
        return !finger || Distance(Vec2(*finger), Vec2(Object()->Position())) <= kRestingReach;
    }

    void DoAction() { Object()->SetParent(RootParent); }

    void OnDrag(const PointerEvent& event) {
        // Two conditions, as an ended check alone proves nothing: after a finger that strayed, the
        // count is below HoldTime and he stays put until a new press.
        if (CheckCor.IsActive() || HoldTimeCount < HoldTime) return;
        if (const auto finger = DragArea->ScreenToWorld(event.position)) Object()->SetPosition(*finger);
    }

    void OnPointerUp() {
        CheckCor.Cancel();  // the pointer's place outlasts the lift, so a mere tap would ripen into a hold
        // Measured from where he is, not from the finger, and without regard to depth. This also
        // runs after a mere tap, when he flies from his seat to his seat.
        if (Distance(Vec2(Object()->Position()), Vec2(TargetArea->Position())) <= CheckRedius) {
            return SuccessNode->CheckCompletion();
        }
        // No new press may begin during the flight, since its end puts him back under CarParent
        // and would undo a fresh lift. The bridge button is locked for the same time.
        SetTouchable(false);
        tween::Move(Object(), Vec3(RootTrans, 0), kFlyBackSeconds).Ease(Ease::OutCubic).OnComplete(this, [this] {
            Object()->SetParent(CarParent);
            Object()->SetAsFirstSibling();
            // Set again after the change of parent, so that he ends exactly on his seat in world
            // terms.
            Object()->SetPosition(Vec3(RootTrans, 0));
            SetTouchable(true);
        });
    }

    void SetTouchable(bool touchable) {
        Object()->Require<Image>()->SetRaycastTarget(touchable);
        CrossBrageBtn->SetInteractable(touchable);
    }

    float HoldTimeCount = 0;
    /// His seat, in the world.
    Vec2 RootTrans;
    Subscription CheckCor;
};
COMPONENT(Level063_HoldClickPicPlayer,
          FIELDS(HoldTime, CheckRedius, TargetArea, DragArea, CarParent, RootParent, SuccessNode, CrossBrageBtn));

/// The button that drives onto the bridge, which gives way in the middle.
class Level063_PassBrage : public Component {
public:
    Ref<Button> CrossBrageBtn;
    Ref<Image> Player;
    /// What crosses and falls.
    Ref<SceneObject> Root;
    Ref<SceneObject> BrokenBrageL, BrokenBrageR;
    Ref<NodeController_Ex> FailedNode;

    void CrassBrageAnim() {
        Player->SetRaycastTarget(false);
        CrossBrageBtn->SetInteractable(false);
        CrossBrageSeq.Restart();
    }

private:
    static constexpr float kDriveSeconds = 2, kFallSeconds = 1.5f;
    static constexpr float kDepth = -800;
    static constexpr float kSwing = 90, kSpin = 720;

    void OnCreate() override {
        CrossBrageBtn->onClick.Subscribe(this, [this] { CrassBrageAnim(); });
    }

    void OnEnable() override {
        Player->SetRaycastTarget(true);
        // Removes the sequence of an earlier enable before its handle is overwritten below.
        CrossBrageSeq.Kill();
        CrossBrageSeq = tween::NewSequence(this).Append(tween::LocalX(Root, 0, kDriveSeconds).Ease(Ease::Linear));
        AddFall(BrokenBrageL, -kSwing, RotateMode::Fast);
        AddFall(BrokenBrageR, kSwing, RotateMode::Fast);
        // Two full turns. The mode matters: Fast would take the shortest way to 720 degrees, which
        // is the same angle as 0, and show no spin.
        AddFall(Root, kSpin, RotateMode::FastBeyond360);
        // Paused, so nothing moves until CrassBrageAnim restarts it. It completes after 3.5
        // seconds, 2 of driving and 1.5 of falling.
        CrossBrageSeq.OnComplete(this, [this] { FailedNode->CheckCompletion(); }).Keep().Pause();
    }

    // Inserts at a fixed time instead of appending, so that both bridge halves and Root turn and
    // drop together from the moment the drive ends.
    void AddFall(Ref<SceneObject> object, float degrees, RotateMode mode) {
        CrossBrageSeq
            .Insert(kDriveSeconds, tween::LocalRotate(object, {0, 0, degrees}, kFallSeconds, mode).Ease(Ease::Linear))
            .Insert(kDriveSeconds, tween::LocalY(object, kDepth, kFallSeconds).Ease(Ease::Linear));
    }

    Sequence CrossBrageSeq;
};
COMPONENT(Level063_PassBrage, FIELDS(CrossBrageBtn, Player, Root, BrokenBrageL, BrokenBrageR, FailedNode),
          OPERATIONS(CrassBrageAnim));
