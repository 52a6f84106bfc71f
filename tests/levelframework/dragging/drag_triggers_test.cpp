/*
 * Drags objects that carry the different drag triggers and checks where they end, which nodes hear
 * of the drag and what checks say during and after it. Positions are compared as local ones, with
 * a small tolerance. Tests that run through several triggers build a scene for each and destroy it
 * before the next, since the object's name is reused.
 */
#include "levelframework/dragging/drag_triggers.h"

#include "levelframework/nodes/node_action.h"
#include "support/firing_test.h"

namespace {

class DragTriggers : public FiringTest {
protected:
    // Compares by distance and prints the actual place, so that a failure shows how far off the
    // object is.
    void ExpectAt(std::string_view name, Vec2 place) {
        const Vec2 at = Get(name)->LocalPosition();
        EXPECT_LT(Distance(at, place), 0.01f) << name << " is at " << at.x << ", " << at.y;
    }
};

// Home is {20, 30}, so right 70 and top 10 stop the first drag at {90, 40}. The second begins
// there but still stops at 20 - 50 = -30, and its y returns to 30 because no bottom was given.
TEST_F(DragTriggers, LimitsAreMeasuredFromHomeNotFromWhereADragBegan) {
    for (const char* trigger : {"UIDragTrigger", "UIDragTriggerLocal", "SpriteDragTrigger"}) {
        SCOPED_TRACE(trigger);
        const auto root =
            Place(Format("- {{name: Toy, at: [20, 30], image: props/box, with: [{}: {{bUseLimitRect: true, "
                         "limitRect: {{left: 50, right: 70, top: 10}}}}]}}",
                         trigger));
        player.Drag("Toy", {300, 300});
        ExpectAt("Toy", {90, 40});
        player.Drag("Toy", {-300, -300});
        ExpectAt("Toy", {-30, 30});
        root->Destroy();
        player.Frames(1);
    }
}

TEST_F(DragTriggers, AFlickWithinOneFrameCarriesTheObjectAsFarAsTheFinger) {
    for (const char* trigger : {"UIDragTrigger", "UIDragTriggerLocal", "SpriteDragTrigger"}) {
        SCOPED_TRACE(trigger);
        const auto root = Place(Format("- {{name: Toy, at: [20, 30], image: props/box, with: [{}]}}", trigger));
        // A duration of 0 puts the whole drag in one frame. The grab is 10 to the right of the
        // centre, so the centre must end 10 to the left of the finger, at 220.
        player.Drag(Spot("Toy").Offset(10, 0), {230, -170}, 0);
        ExpectAt("Toy", {220, -170});
        root->Destroy();
        player.Frames(1);
    }
}

TEST_F(DragTriggers, StoppedTheyStayPutAndOnlyTheLocalOneStillReports) {
    Place(R"(
- {name: World, at: [-200, 0], image: props/box, with: [BoxCollider2D, UIDragTrigger: {ncBeginDrag: NodeW, ncEndDrag: NodeW, ncDuringDrag: NodeW}]}
- {name: Local, at: [200, 0], image: props/box, with: [UIDragTriggerLocal: {ncBeginDrag: NodeL, ncEndDrag: NodeL}]}
- {name: NodeW, with: [NodeController_Ex]}
- {name: NodeL, with: [NodeController_Ex]}
- with: [NodeController_Ex: {CheckOnStart: true}, StopDragAction: {bStop: true, transTarget: World}]
- with: [NodeController_Ex: {CheckOnStart: true, ExecuteType: FreeAction}, StopDragAction: {bStop: true, transTarget: Local}])");
    // Both stops are set off by CheckOnStart and need a few frames to act. The second is a
    // FreeAction, so it doesn't have to wait for the first.
    player.Frames(4);
    player.Drag("World", {0, 300});
    player.Drag("Local", {0, 300});
    ExpectAt("World", {-200, 0});
    ExpectAt("Local", {200, 0});
    // Stopping the UIDragTrigger also switches off its collider, and its node hears nothing. The
    // local trigger still reports the beginning and the end, hence 2 firings.
    EXPECT_FALSE(Get<BoxCollider2D>("World")->IsEnabled());
    EXPECT_EQ(Fired("NodeW"), 0);
    EXPECT_EQ(Fired("NodeL"), 2);
}

TEST_F(DragTriggers, ANodeReplacesTheLimitsAndAnotherSeesTheDrag) {
    Place(R"(
- {name: Toy, image: props/box, with: [UIDragTriggerLocal: {bUseLimitRect: true}, UIDraggingCheck: {UIDragTriggerLocal: .}]}
- with: [NodeController_Ex: {CheckOnStart: true}, SetUIDragLocalLimitAction: {UDTL: Toy, limitRect: {top: 80}}])");
    player.Press("Toy");
    player.MoveTo({200, 200});
    EXPECT_TRUE(Get<INodeCompletionCheck_Ex>("Toy")->Check());
    player.Release();
    EXPECT_FALSE(Get<INodeCompletionCheck_Ex>("Toy")->Check());
    // The replaced rectangle gives just a top, so with the finger at {200, 200} y is held at 80
    // and x at 0.
    ExpectAt("Toy", {0, 80});
}

TEST_F(DragTriggers, ARubComesBackTowardsWhereItPressedAndAPullDoesNot) {
    Place(R"(
- {name: Toy, image: props/box, with: [UIDragTriggerLocal, RubCheck: {dragged: ., backBy: 30}]})");
    const auto rubbed = [this] { return Get<INodeCompletionCheck_Ex>("Toy")->Check(); };
    // This pull comes back by 25, less than the 30 of backBy, so it isn't a rub.
    player.Press("Toy");
    player.MoveTo({0, 100});
    player.MoveTo({0, 75});  // slipping back a little is still a pull
    player.Release();
    EXPECT_FALSE(rubbed());
    player.Press("Toy");
    // Each turn goes back by at least 60, which is beyond backBy.
    for (const float x : {60, -60, 60}) player.MoveTo(Spot("Toy").Offset(x, 0));
    player.Release();
    EXPECT_TRUE(rubbed());
    player.Drag("Toy", {200, 0});  // each drag is judged afresh
    EXPECT_FALSE(rubbed());
}

TEST_F(DragTriggers, AMissedTargetHoldsASpriteForTheRestOfThatDrag) {
    Place("- {name: Card, with: [SpriteRenderer: {sprite: props/box}, BoxCollider2D, SpriteDragTrigger]}");
    player.Press("Card");
    player.MoveTo({100, 0});
    // The miss comes in the middle of the drag: the card keeps the place it had then and ignores
    // the next move, but a new press frees it again.
    Get<SpriteDragTrigger>("Card")->MissTarget();
    player.MoveTo({200, 0});
    player.Release();
    ExpectAt("Card", {100, 0});
    player.Drag("Card", {0, 50});
    ExpectAt("Card", {0, 50});
}

TEST_F(DragTriggers, ItemsSwapPlacesOrGoBack) {
    Place(R"(
- {name: B, at: [200, 0], image: props/box, with: [BoxCollider2D: {isTrigger: true}]}
- {name: A, at: [-200, 0], image: props/box, with: [BoxCollider2D: {isTrigger: true}, SwitchPosItem, UIDragTrigger]})");
    // Nothing lies where A is dropped, so it goes home.
    player.Drag("A", {0, 400});
    ExpectAt("A", {-200, 0});
    // A is dropped near B, not exactly on it. Both still end on exact places, A on B's and B on
    // the one A was dragged from.
    player.Drag("A", {180, 20});
    ExpectAt("A", {200, 0});
    ExpectAt("B", {-200, 0});
}

TEST_F(DragTriggers, AHandleStretchesItsParentAndAMarkerGoesToAPress) {
    Place(R"(
- name: Blind
  size: [80, 100]
  pivot: [0.5, 0]
  with: [DragUIChangeHeight: Handle]
  children: [{name: Handle, anchor: [0.5, 0], at: [0, 100], image: props/apple, with: [SpriteDragTrigger]}]
- {name: Marker, at: [50, -60], with: [ClickPositionToRect]})");
    player.Frames(1);
    player.Drag("Handle", {0, 300});
    // The pivot is at the bottom edge, so the handle's height above it becomes the height of the
    // parent, 300, while the width stays 80.
    EXPECT_LT(Distance(Get("Blind")->Size(), {80, 300}), 0.01f);
    // The marker went to where the handle was pressed, not to where it was released.
    ExpectAt("Marker", {0, 100});
    player.Tap({-150, 40});
    ExpectAt("Marker", {-150, 40});
}

}  // namespace
