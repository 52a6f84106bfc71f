/*
 * Moves a dragged figure with a second one trailing it, and plays a chain of tweens around a lift
 * and a saucer. The trailing is a per-frame routine; the story's sequences are built once in
 * `OnCreate`, and those started by `Play` are rewound on each enable. Pressing the saucer starts
 * the call, the call starts the follower's exit, and the end of that exit opens the way out. A
 * click there starts the caller's exit, whose end reports to `SuccessNode`. The two classes meet
 * in `NPC2MoveCor`, which the story cancels when the saucer is pressed.
 */
#include "levelframework/nodes/node_controller.h"
#include "levelframework/tools/event_trigger_listener.h"

/// A character who is dragged sideways, and a follower who keeps step.
class Level042_PlayperMove : public Component {
public:
    /// How much keener the follower gets each second.
    float MoveSpeed = 0;
    Ref<SceneObject> DragArea;
    /// The follower.
    Ref<SceneObject> NPC2Rect;
    // Public because `Level042_SeeUFO` cancels it; after that only the next `OnEnable` starts it
    // again.
    Subscription NPC2MoveCor;

private:
    static constexpr float kReach = 220;
    /// World units.
    static constexpr float kCaughtUp = 0.1f;

    void OnCreate() override {
        const auto relay = NEKToolScripts::EventTriggerListener::Get(Object());
        relay->onBeginDrag.Subscribe(this, [this](const PointerEvent& event) { OnBeginDrag(event); });
        relay->onDrag.Subscribe(this, [this](const PointerEvent& event) { OnDrag(event); });
    }

    void OnEnable() override {
        LerpNum = 0;
        DragOffset = Vec2(0);
        // The gap as it stands on enabling is the one kept from then on; only its x is used.
        NPCSOffset = NPC2Rect->Position() - Object()->Position();
        NPC2MoveCor = StartRoutine(NPC2Move());
    }

    void OnDisable() override { NPC2MoveCor.Cancel(); }

    /// Gripped where the finger landed, so that a quick drag does not leave the boy behind.
    void OnBeginDrag(const PointerEvent& event) {
        if (const auto point = DragArea->ScreenToLocal(event.pressPosition)) {
            DragOffset = Vec2(Object()->LocalPosition()) - *point;
        }
    }

    // With the figure at x 50 and the press at 30 the offset is 20, so a finger at 100 puts it at
    // 120, and one at 250 gives 270, held to 220. Each event also zeroes `LerpNum`, so the
    // follower starts gently again after every movement of the finger.
    void OnDrag(const PointerEvent& event) {
        const auto point = DragArea->ScreenToLocal(event.position);
        if (!point) return;
        LerpNum = 0;
        Object()->SetLocalX(Clamp(DragOffset.x + point->x, -kReach, kReach));
    }

    // Each frame covers the share `LerpNum` of the remaining gap, and that share grows: at 0.2 a
    // gap of 10 shrinks to 8, and at 1 the follower lands on its target. Within `kCaughtUp` it
    // neither moves nor grows keener. The loop has no end of its own and runs until `NPC2MoveCor`
    // is cancelled.
    Routine NPC2Move() {
        while (true) {
            const float target = Object()->Position().x + NPCSOffset.x;
            const Vec2 place = NPC2Rect->Position();
            if (std::abs(place.x - target) >= kCaughtUp) {
                NPC2Rect->SetPosition(Vec2(Lerp(place.x, target, Clamp01(LerpNum)), place.y));
                LerpNum += MoveSpeed * clocks::Delta();
            }
            co_await NextFrame();
        }
    }

    Vec2 DragOffset, NPCSOffset;
    float LerpNum = 0;
};
COMPONENT(Level042_PlayperMove, FIELDS(MoveSpeed, DragArea, NPC2Rect));

/// The story at the lift: calling out at the saucer sends the follower off to look, which frees the way out.
class Level042_SeeUFO : public Component {
public:
    Ref<SceneObject> ufo;
    /// The caller and the follower. Child 0 of each is the usual look and child 1 the excited one.
    Ref<SceneObject> NPC1, NPC2;
    Ref<Button> OpenElevatorDoorMask, GoOutMask, UFO;
    /// The left wing's parent is what lies beyond the doors.
    Ref<SceneObject> ElevatorDoorL, ElevatorDoorR;
    Ref<SceneObject> UFOBubble;
    Ref<Level042_PlayperMove> PlayerMoveController;
    Ref<NodeController_Ex> SuccessNode;

private:
    static inline const Vec3 kFlightEnd{-283, 209, 0};
    static inline const Vec3 kLeftWingOpen{-325, 0, 0}, kRightWingOpen{292, 0, 0};
    static inline const Vec3 kThreshold{40, 60, 0};
    static constexpr float kOutOfSight = 400;
    static constexpr float kJumpHeight = 100;
    static constexpr float kBubbleScale = 0.5f;

    void OnCreate() override {
        // Each round is a wait of 5 seconds and a flight of 2.
        UfoFly = tween::NewSequence(this)
                     .Insert(5, tween::LocalMove(ufo, kFlightEnd, 2).Ease(Ease::Linear))
                     .Loops(Tween::kForever)
                     .Keep();
        OpenElevatorDoor = DoorsOpening().Keep();
        NPC1SayUFO = Call().Keep();
        NPC2GoOut = FollowerLeaving().OnComplete(this, [this] { OpenWayOut(true); }).Keep();
        NPC1GoOut = CallerLeaving().OnComplete(this, [this] { SuccessNode->CheckCompletion(); }).Keep();

        OpenElevatorDoorMask->onClick.Subscribe(this, [this] {
            OpenElevatorDoorMask->SetInteractable(false);
            OpenElevatorDoor.Play();
        });
        // The saucer answers the finger landing on it: in flight it may be gone from under the finger by the lift.
        input::Listen(UFO->Object(), Pointer::Down, this, [this] {
            // This listens to the object and not to `onClick`, so it has to ask the button itself;
            // `SpotSaucer` turns that off, which keeps a second press from starting the call
            // again.
            if (UFO->IsInteractable()) SpotSaucer();
        });
        GoOutMask->onClick.Subscribe(this, [this] {
            // Shut first, so that another click cannot reach the button while the caller is
            // leaving.
            OpenWayOut(false);
            NPC1GoOut.Play();
        });
    }

    void OnEnable() override {
        // Holds the sequences at their start until something plays them. `UfoFly` is left out,
        // since nothing here calls `Play` on it.
        for (const Tween& part : {NPC1GoOut, NPC1SayUFO, NPC2GoOut, OpenElevatorDoor}) part.Rewind();
        OpenElevatorDoorMask->SetInteractable(true);
        OpenWayOut(false);
    }

    void SpotSaucer() {
        UFO->SetInteractable(false);
        NPC1SayUFO.Play();
        // The routine would otherwise keep pulling the follower back beside the dragged figure
        // while its exit moves it away.
        PlayerMoveController->NPC2MoveCor.Cancel();
        NPC1->Child(0)->Require<Image>()->SetRaycastTarget(false);
        UfoFly.Rewind();
    }

    Sequence DoorsOpening() {
        return tween::NewSequence(this)
            .Append(tween::LocalMove(ElevatorDoorL, kLeftWingOpen, 1).Ease(Ease::Linear))
            .Join(tween::LocalMove(ElevatorDoorR, kRightWingOpen, 1).Ease(Ease::Linear));
    }

    // The jump ends at 0.3 as the look changes, the bubble grows from 0.5 to 0.8, and at 1 it
    // vanishes and the follower's exit begins. That exit takes 2 seconds, so the way out opens 3
    // seconds after the call starts.
    Sequence Call() {
        return tween::NewSequence(this)
            .Append(tween::LocalJump(NPC1->Parent(), Vec3(0), kJumpHeight, 1, 0.3f))
            .InsertCallback(0.3f, [this] { ShowExcited(NPC1, true); })
            .Insert(0.5f, tween::Scale(UFOBubble, kBubbleScale, 0.3f).Ease(Ease::OutElastic))
            .InsertCallback(1,
                            [this] {
                                UFOBubble->SetScale(0);
                                NPC2GoOut.Play();
                            })
            .InsertCallback(1.7f, [this] { ShowExcited(NPC1, false); });
    }

    Sequence FollowerLeaving() {
        return tween::NewSequence(this)
            .AppendCallback([this] { ShowExcited(NPC2, true); })
            .AppendInterval(0.5f)
            .AppendCallback([this] {
                ShowExcited(NPC2, false);
                // Comes before the walk because `kOutOfSight` is a local x, measured from the new
                // parent.
                NPC2->SetParent(ElevatorDoorL->Parent());
            })
            .Append(tween::LocalX(NPC2, kOutOfSight, 1.5f).Ease(Ease::Linear));
    }

    Sequence CallerLeaving() {
        // This tween is made when the sequence gets here, so it sets out from wherever the caller
        // stands by then. The sequence does not wait for it: the interval below does, and must
        // last as long, 0.5 seconds.
        return tween::NewSequence(this)
            .AppendCallback([this] { tween::LocalX(NPC1, 0, 0.5f).Ease(Ease::Linear); })
            .AppendInterval(0.5f)
            .Append(tween::LocalMove(NPC1->Parent(), kThreshold, 0.5f).Ease(Ease::Linear))
            .AppendCallback([this] { NPC1->SetParent(ElevatorDoorL->Parent()); })
            .Append(tween::LocalX(NPC1, kOutOfSight, 1).Ease(Ease::Linear));
    }

    static void ShowExcited(Ref<SceneObject> person, bool excited) {
        person->Child(0)->SetActive(!excited);
        person->Child(1)->SetActive(excited);
    }

    void OpenWayOut(bool open) { GoOutMask->Object()->Require<Image>()->SetRaycastTarget(open); }

    Tween UfoFly, OpenElevatorDoor, NPC1SayUFO, NPC1GoOut, NPC2GoOut;
};
COMPONENT(Level042_SeeUFO, FIELDS(ufo, NPC1, NPC2, OpenElevatorDoorMask, GoOutMask, UFO, ElevatorDoorL, ElevatorDoorR,
                                  UFOBubble, PlayerMoveController, SuccessNode));
