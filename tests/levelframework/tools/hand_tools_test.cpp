/*
 * Tries out the tools that are dragged, cut, turned, held or timed by hand. Bench sets up Thing
 * with the given components, next to Goal at (300, 100) and the nodes Yes and No, whose firings
 * stand for the tool's events. Firings tells only what came since it was last asked, so a reading
 * also starts the next count. Positions are in layout units, while radii and distances in the
 * options are in world units of a hundred each.
 */
#include "levelframework/nodes/node_controller.h"
#include "levelframework/tools/drag_in_way.h"
#include "levelframework/tools/drag_to_rotate.h"
#include "levelframework/tools/holding.h"
#include "levelframework/tools/time_counter.h"
#include "support/kit_test.h"

namespace {

using namespace NEKToolScripts;
using HandTools = KitTest;

TEST_F(HandTools, ACarriedItemArrivesOrGoesHome) {
    // The drag ends at (250, 100), which is 0.5 units from Goal: outside a radius of 0.2 and
    // inside a radius of 1. Without a target even a radius of 9 brings no arrival.
    const struct {
        std::string options;
        int arrivals, returns;
        Vec2 place;
    } cases[] = {
        {"targetCheckRedius: 9", 0, 1, {0, 0}},
        {"targetRectTrans: Goal, targetCheckRedius: 0.2", 0, 1, {0, 0}},
        {"targetRectTrans: Goal, targetCheckRedius: 1, autoMoveToArriveTarget: true", 1, 0, {300, 100}},
        {"targetRectTrans: Goal, targetCheckRedius: 1, isAutoBackWhenArriveCurrectTarget: true", 1, 1, {0, 0}},
        {"targetRectTrans: Mirrored, isOverlaps: true, autoMoveToArriveTarget: true", 1, 0, {300, -50}},
    };
    for (const auto& [options, arrivals, returns, place] : cases) {
        SCOPED_TRACE(options);
        Bench("NEKToolScripts.SingleDragAndAutoBack: {dragRectTrans: ., isAutoBack: true, " + options +
                  ", arriveEvent: Yes.CheckCompletion, backEvent: No.CheckCompletion}",
              "- {name: Mirrored, at: [300, -50], size: [300, 150], scale: [-1, 1]}");
        player.Drag("Thing", {250, 100});
        // Leaves time for the automatic move to the target or back home to end.
        player.Wait(0.4f);
        EXPECT_EQ(Firings("Yes"), arrivals);
        EXPECT_EQ(Firings("No"), returns);
        EXPECT_TRUE(IsAt("Thing", place));
        // An item that no longer took touches after its drag could not be picked up a second time.
        EXPECT_TRUE(Get<Image>("Thing")->raycastTarget);
    }
}

TEST_F(HandTools, ACarriedItemFollowsAFlickFromWhereTheFingerLanded) {
    Bench(
        "NEKToolScripts.SingleDragAndAutoBack: {dragRectTrans: ., targetRectTrans: Goal, targetCheckRedius: 0.2, "
        "arriveEvent: Yes.CheckCompletion}");
    // The finger lands 40 right of the centre and lifts 40 right of Goal, so an item that keeps
    // its offset ends exactly on Goal. One that jumped to the finger would be 0.4 units off,
    // beyond the radius of 0.2. The duration of 0 leaves no slow approach to help it.
    player.Drag(Spot("Thing").Offset(40, 0), Spot("Goal").Offset(40, 0), 0);
    EXPECT_EQ(Firings("Yes"), 1);
    EXPECT_TRUE(IsAt("Thing", {300, 100}));
}

TEST_F(HandTools, AListedItemIsJudgedWhereItWasDroppedAndThenGoesHome) {
    Bench(
        "NEKToolScripts.ItemDragAndAutoBack: {DragArea: /, DragPosiOffset: 40, Items: [Goal, Thing]}, "
        "NodeController_Ex,"
        "NEKToolScripts.DistanceCheck: {rectTrans: ., targetRectTrans: Goal, maxRedius: 0.1},"
        "SceneEventAction: {sceneEvent: Yes.CheckCompletion}");
    // The item is carried 40 above the finger. Lifting at y 100 drops it at 140, which is 0.4
    // units from Goal and misses; lifting at 60 drops it at 100 and hits. The check must use that
    // spot even though the item then goes home.
    for (const auto& [y, hits] : {std::pair{100.0f, 0}, {60.0f, 1}}) {
        player.Drag("Thing", {300, y});
        player.Wait(0.4f);
        EXPECT_EQ(Firings("Yes"), hits);
        EXPECT_TRUE(IsAt("Thing", {0, 0}));
    }
}

TEST_F(HandTools, AChaseEndsForGoodWhenTheFingerLeavesItsArea) {
    Bench(
        "NodeController_Ex, NEKToolScripts.DragLimited: {LimitedRectArea: Pen, ItemMoveSpeed: 5, "
        "ActiveNodeControllerCheck: true}",
        "- {name: Pen, size: [400, 400]}");
    player.Press("Thing");
    player.MoveTo({150, 0}, 1);
    player.Wait(1);
    // The tolerance of 15 allows for the item trailing the finger, which rests at 150.
    EXPECT_TRUE(IsAt("Thing", {140, 0}, 15));
    // Pen reaches 200 to each side, so 300 is outside. The finger then comes back in without
    // lifting, and the item must not take up the chase again.
    player.MoveTo({300, 0}, 0.02f);
    player.MoveTo({-150, 0}, 1);
    player.Release();
    EXPECT_TRUE(IsAt("Thing", {140, 0}, 15));
    EXPECT_EQ(Firings("Thing"), 1);
}

TEST_F(HandTools, AHandleKeepsToItsPathStaysAtTheEndAndGlidesBackFromElsewhere) {
    Bench(
        "NEKToolScripts.DragInWay: {handle: ., wayPoint: [Yes, Bend, Goal], handleSpeed: 5, isAutoBack: true,"
        "autoBackSpeed: 3, AtEndPoint: Yes.CheckCompletion, OnEndBack: No.CheckCompletion}",
        "- {name: Bend, at: [300, 0]}");
    player.Press("Thing");
    // The finger goes past the last way point, so the handle may get no further than Goal, the end
    // of the path.
    player.MoveTo({330, 300});
    player.Wait(3);
    player.Release();
    player.Wait(1);
    EXPECT_TRUE(IsAt("Thing", {300, 100}, 1));
    EXPECT_EQ(Firings("Yes"), 1);

    // This release is halfway up the last leg, not at an end, so the handle has to travel back
    // through the bend to the first point.
    player.Drag("Thing", {300, 50});
    player.Wait(1);
    EXPECT_TRUE(IsAt("Thing", {0, 0}));
    EXPECT_EQ(Get<DragInWay>("Thing")->currentNode, 0);
    EXPECT_EQ(Firings("No"), 1);
}

TEST_F(HandTools, ACutIsLongLevelAndMadeOnce) {
    Bench("NEKToolScripts.CutItem: {CutRectTrans: ., TriggerDistance: 100, CutAction: Yes.CheckCompletion}");
    // The first stroke is too steep and the second is shorter than 100. The third is long, level
    // enough and leftward, so it cuts. The last would be good as well, but the cut has been made.
    for (const auto& [to, cuts] : {std::pair{Vec2(200, 200), 0}, {{90, 0}, 0}, {{-120, 60}, 1}, {{200, 0}, 0}}) {
        player.Drag("Thing", to);
        EXPECT_EQ(Firings("Yes"), cuts) << to.x << ", " << to.y;
    }
}

TEST_F(HandTools, ACrankFollowsTheFingerAndReportsClockwiseSteps) {
    Bench("NEKToolScripts.DragToRotate: {rotateTarget: Yes, drageArea: .}");
    float reported = 0;
    Get<DragToRotate>("Thing")->rotateEvent.Subscribe(canvas, [&](float step) { reported += step; });
    player.Press({0, 90});
    player.Circle({0, 0}, -120, 1);
    EXPECT_NEAR(reported, 115, 6);
    // Clockwise steps are reported as positive while the target's angle falls: 115 reported leaves
    // it at 245.
    EXPECT_NEAR(Get("Yes")->LocalAngle(), 360 - reported, 1);
}

TEST_F(HandTools, AHoldIsTimedAndRunsOutOnceForEachEnabling) {
    Bench("NEKToolScripts.HandledTimeCheck: {TimeCount: 1, ActiveOnce: true, OnTimeOver: Yes.CheckCompletion}");
    const auto check = Get<HandledTimeCheck>("Thing");
    float share = 0;
    check->OnHandleRelease.Subscribe(canvas, [&](float held) { share = held; });
    player.Hold("Thing", 0.5f);
    // Half a second out of a TimeCount of 1 is released as a share of 0.5.
    EXPECT_NEAR(share, 0.5, 0.04);
    player.Hold("Thing", 1.5f);
    // This second full hold must add nothing, since ActiveOnce has been used up until the
    // component is enabled anew.
    player.Hold("Thing", 1.5f);
    EXPECT_EQ(Firings("Yes"), 1);
    check->SetEnabled(false);
    check->SetEnabled(true);
    player.Hold("Thing", 1.5f);
    EXPECT_EQ(Firings("Yes"), 1);
}

TEST_F(HandTools, AStopwatchNeverRunsTwiceAtOnce) {
    Bench(
        "NEKToolScripts.TimeCounter: {CountTime: 1, OnStart: Yes.CheckCompletion, OnStop: Goal.SetLocalX, OnTimeOver: "
        "No.CheckCompletion}");
    const auto watch = Get<TimeCounter>("Thing");
    watch->StopCount();
    // OnStop writes the elapsed time into Goal's x. Goal has not moved, so stopping an idle watch
    // raises no event.
    EXPECT_TRUE(IsAt("Goal", {300, 100}));
    watch->StartCount();
    player.Wait(0.6f);
    watch->StartCount();
    EXPECT_EQ(Firings("Yes"), 1);
    watch->RestartCount();
    // Restarting stops the running count first, and that reports its 0.6 s through Goal's x.
    EXPECT_TRUE(IsAt("Goal", {0.6f, 100}, 0.03f));
    player.Wait(0.9f);
    // A first count left running would have ended 0.4 s after the restart, well within these 0.9
    // s.
    EXPECT_EQ(Firings("No"), 0);
    player.Wait(1);
    EXPECT_EQ(Firings("No"), 1);
    EXPECT_EQ(watch->currentTime, 1);
}

TEST_F(HandTools, ChecksOfDistanceAndOfHolds) {
    const std::string distance = "NEKToolScripts.DistanceCheck: {rectTrans: ., targetRectTrans: Goal, ";
    // Goal is 3 units away in x and 1 in y, about 3.16 in a straight line. That lies between 3.1
    // and 3.2, so the first check passes and the second fails.
    const struct {
        std::string check;
        bool passes;
    } cases[] = {
        {distance + "minRedius: 3.1, maxRedius: 3.2}", true},
        {distance + "minRedius: 3.2, maxRedius: 9}", false},
        {distance + "checkX: true, maxDistanceX: 3.1, checkY: true, maxDistanceY: 0.5}", true},
        {distance + "checkY: true, maxDistanceY: 0.5, maxDistanceX: 9, maxRedius: 9}", false},
        {"NEKToolScripts.HoldAction, NEKToolScripts.HoldCheck: {CheckList: [.]}", false},
        {"NEKToolScripts.HoldAction, NEKToolScripts.HoldCheck: {CheckList: [.], IsInverse: true}", true},
    };
    for (const auto& [check, passes] : cases) {
        Bench("NodeController_Ex, " + check);
        EXPECT_EQ(Get<NodeController_Ex>("Thing")->IsComplete(), passes) << check;
    }
}

}  // namespace
