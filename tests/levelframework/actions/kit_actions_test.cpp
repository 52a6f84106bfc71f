/*
 * Runs level actions on a small bench and checks what they do to its objects and how long they
 * hold the branch. NodeWith lays the bench and puts the actions on "Thing"; RunBranch sets that
 * node off and waits until it no longer acts, after which the test reads the scene. Where a table
 * lists the cases, the bench is laid anew for each, because an action leaves its objects changed.
 */
#include "host/device/device.h"
#include "levelframework/nodes/node_action.h"
#include "levelframework/nodes/node_controller.h"
#include "support/kit_test.h"

namespace {

class KitActions : public KitTest {
protected:
    /// A bench whose "Thing" is a node with these actions.
    void NodeWith(const std::string& actions, const std::string& others = "") {
        // The text is joined to the node's component list, so it may hold several components
        // parted by commas.
        Bench("NodeController_Ex: {ExecuteType: FreeAction}, " + actions, others);
    }
    Ref<NodeController_Ex> Node() const { return Get<NodeController_Ex>("Thing"); }
    /// Returns the seconds that the branch took.
    double RunBranch() {
        const double start = clocks::Time();
        Node()->CheckCompletion();
        player.WaitUntil([&] { return !Node()->IsActing; }, "the end of the branch");
        return clocks::Time() - start;
    }
    std::string ShownChildren() const {
        std::string names;
        // A hidden child adds an empty string, so kRow, with B inactive, reads "AC" before an
        // action runs.
        for (const Ref<SceneObject>& child : Get("Row")->Children()) names += child->IsActive() ? child->Name() : "";
        return names;
    }
};

const std::string kRow = "- {name: Row, children: [{name: A, at: [10, 0]}, {name: B, active: false}, {name: C}]}";

TEST_F(KitActions, LeaveTheirObjectInPlaceAndHoldTheBranchThatLong) {
    // Goal starts at (300, 100), so a relative move by 9 ends at 309. A rebound goes there and
    // back, which doubles its 0.5 seconds. Under A, which lies at 10, Goal keeps its place on the
    // screen as 290, unless a time is given: then it travels to the parent's origin.
    // SetRelativePositionAction counts in world units of a hundred, so A plus [1, 2] is (110,
    // 200), while useLocal gives (11, 2).
    const struct {
        const char* action;
        double seconds;
        Vec2 place;
        float angle = 0;
        Vec2 scale{1};
    } cases[] = {
        {"DoLocalMoveAction: {transTarget: Goal, vecTo: [9, 0], isRelative: true, fDuration: 0.5}", 0.5, {309, 100}},
        {"DoLocalMoveAction: {transTarget: Goal, vecTo: [9, 0], fDuration: 0.5, rebound: true}", 1, {300, 100}},
        {"localMoveXOrYAction: {transTarget: Goal, moveY: true, moveTo: 7, fDuration: 0.5}", 0.5, {300, 7}},
        {"DoMoveToTargetAction: {mover: Goal, target: Thing, fDuration: 0.5}", 0.5, {0, 0}},
        {"randomRotateAction: {item: Goal, angles: [90], duration: 0.5}", 0.5, {300, 100}, 90},
        {"addScaleAction: {tr: Goal, addScale: 0.5, x: false, time: 0.5}", 0.5, {300, 100}, 0, {1, 1.5f}},
        {"BRYSetParentAction: {child: Goal, parent: A}", 0, {290, 100}},
        {"BRYSetParentAction: {child: Goal, parent: A, time: 0.3}", 0.3, {0, 0}},
        {"SetParentAction: {target: Goal, parent: A}", 0, {290, 100}},
        {"SetRelativePositionAction: {Item: Goal, Target: A, Postition: [1, 2]}", 0, {110, 200}},
        {"SetRelativePositionAction: {Item: Goal, Target: A, Postition: [1, 2], useLocal: true}", 0, {11, 2}},
    };
    for (const auto& [action, seconds, place, angle, scale] : cases) {
        SCOPED_TRACE(action);
        NodeWith(action, kRow);
        EXPECT_NEAR(RunBranch(), seconds, 0.07);
        EXPECT_TRUE(IsAt("Goal", place));
        EXPECT_NEAR(Get("Goal")->LocalAngle(), angle, 0.01);
        EXPECT_EQ(Vec2(Get("Goal")->LocalScale()), scale);
    }
}

TEST_F(KitActions, BringAnObjectBackToWhereItStarted) {
    for (const char* action :
         {"resetPosAction: {trs: [Goal]}", "BRYBacktoStartPos: {targetTransform: Goal, moveTime: 1}"}) {
        NodeWith(action);
        // Goal is moved after the bench is laid, so the actions must already know its first place.
        // Neither holds the branch, though the second needs a second to travel, hence the wait
        // before the place is checked.
        Get("Goal")->SetLocalX(-50);
        EXPECT_LT(RunBranch(), 0.07) << action;
        player.Wait(1.1f);
        EXPECT_TRUE(IsAt("Goal", {300, 100})) << action;
    }
}

TEST_F(KitActions, ASecondTurnEndsAnEndlessOne) {
    NodeWith("RotateAction: {Tr: Goal, angle: 90, Time: 0.2, loops: -1}",
             "- {name: Stop, with: [NodeController_Ex, RotateAction: {Tr: Goal, angle: 10, Time: 1}]}");
    Node()->CheckCompletion();
    player.Wait(1);
    EXPECT_TRUE(Node()->IsActing);
    // Both nodes turn the same object. The new turn ends the old one, and that must also release
    // the first node, whose endless loop would otherwise keep it acting.
    Get<NodeController_Ex>("Stop")->CheckCompletion();
    player.Frames(3);
    EXPECT_FALSE(Node()->IsActing);
}

TEST_F(KitActions, AGuardedMoveShutsOutItsOwnKindOnlyWhileItLasts) {
    const std::string moves =
        "RelativeMoveAniCheck: {t: Goal, moveDis: 50, time: 1}, RelativeMoveAniControl: {t: Yes, moveDis: 5, time: "
        "0.5, "
        "isUpDown: false}, EventTrigger: {onDown: [.DoAni, .DoAni]}";
    NodeWith(moves);
    // Asking is not a mere look: a check that passes also starts the move, and it fails while that
    // move runs.
    const auto begins = [&] { return Node()->IsComplete(); };
    EXPECT_TRUE(begins());
    EXPECT_FALSE(begins());
    player.Hold("Thing", 1.1f);
    EXPECT_TRUE(IsAt("Goal", {300, 150}));
    // onDown calls DoAni twice, but the second call is shut out while the first move runs, so Yes
    // goes 5 and not 10.
    EXPECT_TRUE(IsAt("Yes", {5, 0}));

    EXPECT_TRUE(begins());
    // A killed tween does not reach its end, so the guard must open on the kill as well.
    tween::KillAll(Get("Goal"));
    EXPECT_TRUE(begins()) << "after a kill";
    NodeWith(moves);
    EXPECT_TRUE(begins()) << "after the level was left in mid-move";
}

TEST_F(KitActions, ChooseWhichChildrenAreShown) {
    // ShowNextChildAction hides the first shown child and shows the one after it, going round from
    // the last to the first. ExcludeLast keeps C out of the draw, yet a lone child is still shown.
    // RandomShowGameObject touches just the objects it lists, so C stays. The clone comes last in
    // the row and is shown, although B itself is hidden.
    const struct {
        const char* action;
        std::string row;
        List<std::string> outcomes;
    } cases[] = {
        {"ShowNextChildAction: {parent: Row}", kRow, {"BC"}},
        {"ShowNextChildAction: {parent: Row}", "- {name: Row, children: [{name: A, active: false}, {name: B}]}", {"A"}},
        {"ShowRandomChildAction: {Parent: Row}", kRow, {"A", "B", "C"}},
        {"ShowRandomChildAction: {Parent: Row, ExcludeLast: true}", kRow, {"A", "B"}},
        {"ShowRandomChildAction: {Parent: Row, ExcludeLast: true}", "- {name: Row, children: [{name: A}]}", {"A"}},
        {"RandomShowGameObject: {trs: [A, B]}", kRow, {"AC", "BC"}},
        {"SetFanXiangAction: {ObjPairList: [{Liang: A, An: B}]}", kRow, {"BC"}},
        {"CloneGameObject: {Go: B, Pos: Goal, Parent: Row}", kRow, {"ACB(Clone)"}},
    };
    for (const auto& [action, row, outcomes] : cases) {
        List<std::string> seen;
        // Twenty runs let the random actions show each outcome. With three equal chances, one
        // given outcome is missed with (2/3)^20, about 0.0003.
        for (int i = 0; i < 20; ++i) {
            NodeWith(action, row);
            RunBranch();
            seen.push_back(ShownChildren());
        }
        seen.RemoveDuplicates();
        EXPECT_THAT(seen, testing::UnorderedElementsAreArray(outcomes)) << action;
    }
}

TEST_F(KitActions, ObjectsTradePlacesOrStay) {
    NodeWith("randomExchangePos: {transformList: [Goal, Yes]}");
    int traded = 0;
    for (int i = 0; i < 20; ++i) {
        RunBranch();
        // The two flags must differ, so exactly one object stands at the origin, whether they
        // traded or stayed.
        EXPECT_NE(static_cast<bool>(IsAt("Goal", {0, 0})), static_cast<bool>(IsAt("Yes", {0, 0})));
        // Counts the runs that end with Goal at the origin. The bench is laid once, so places
        // carry over from run to run.
        traded += IsAt("Goal", {0, 0}) ? 1 : 0;
    }
    EXPECT_THAT(traded, testing::AllOf(testing::Gt(0), testing::Lt(20)));
}

TEST_F(KitActions, WriteTexts) {
    // In the last case the mlt text wins over textSet.
    for (const char* action : {"ChangeTextAction: {text: Sign, tr: 好}", "SetTextAction: {text: Sign, textSet: 好}",
                               "SetTextAction: {text: Sign, textSet: 不, mlt: {type: MLT_Asset, MLT: 好}}"}) {
        NodeWith(action, "- {name: Sign, with: [Label]}");
        RunBranch();
        EXPECT_EQ(Get<Label>("Sign")->text, "好") << action;
    }
}

TEST_F(KitActions, AWrittenTextIsReadSoInEitherScript) {
    device::SetLocale("zh_TW");
    // The two files pair up line by line: the stored text here, its traditional form there.
    files.Write("keys.txt", "告诉你\n");
    files.Write("texts.txt", "告訴你\n");
    // One writes in the player's script, the other as the text is stored.
    for (const auto& [action, shown] : {std::pair("ChangeTextAction: {text: Sign, tr: 告诉你}", "告訴你"),
                                        std::pair("SetTextAction: {text: Sign, textSet: 告诉你}", "告诉你")}) {
        NodeWith(action,
                 "- with: [LocalLanguage: {txt_key: keys.txt, txt_fanti: texts.txt}]\n- {name: Sign, with: [Label]}\n"
                 "- {name: Judge, with: [BRYTextStringCheck: {targetText: Sign, CompareValue: 告诉你}]}");
        const auto judge = Get("Judge")->Require<INodeCompletionCheck_Ex>();
        // The sign is still empty here, so the later pass comes from the written text. The judge
        // must then accept both scripts, although its CompareValue is given in one.
        EXPECT_FALSE(judge->Check()) << action;
        RunBranch();
        EXPECT_EQ(Get<Label>("Sign")->text, shown);
        EXPECT_TRUE(judge->Check()) << action;
    }
}

TEST_F(KitActions, AnObjectHangsTowardsThePointer) {
    NodeWith("RotateByFingerSwipeAction: {target: Goal}");
    player.Tap({100, 100});
    RunBranch();
    // The pointer lies straight to the left of Goal. Turning by 270 degrees brings the object's
    // lower side to the left, towards it.
    EXPECT_NEAR(Get("Goal")->LocalAngle(), 270, 0.01);
}

TEST_F(KitActions, TwoFingersWindAnAnimationAndItsEndIsReportedOnce) {
    NodeWith(
        "RotateGestureComponent: {onUpdated: .CheckCompletion},"
        "Animator: {clips: [{name: Wind, tracks: [{target: Goal, property: X, keys: [[0, 0], [1, 500]]}]}]},"
        "FingerPlayAnimatorAction: {finger: ., animator: ., stateName: Wind, OnCompleteEvent: Yes.CheckCompletion}");
    player.Pinch({0, 0}, 1, -250, 1);
    // A turn of 250 degrees winds half the clip, and half of 500 is 250.
    EXPECT_TRUE(IsAt("Goal", {250, 100}, 30));
    EXPECT_EQ(Firings("Yes"), 0);
    // The first turn runs past the end, the second winds back from it and the third reaches it
    // again, yet Yes must fire once.
    for (const float degrees : {-350.0f, 100.0f, -200.0f}) player.Pinch({0, 0}, 1, degrees, 1);
    EXPECT_TRUE(IsAt("Goal", {500, 100}));
    EXPECT_EQ(Firings("Yes"), 1);
}

}  // namespace
