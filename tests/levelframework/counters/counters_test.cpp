/*
 * Fires small nodes that change a count, a text or a recorded click order, and reads after each
 * firing whether a judging node counts as complete. Most cases are table rows: a scene is built
 * from the row, a string of letters says which nodes to fire, and a string of y and n gives the
 * verdicts expected. Scenes reuse the same object names, so one must be gone before the next is
 * judged.
 */
#include "levelframework/nodes/node_controller.h"
#include "support/kit_test.h"

namespace {

class CountersTest : public KitTest {
protected:
    /// Fires the nodes named by the letters in turn, and gives the verdict of the node "Judge" after each, as y or n.
    std::string Verdicts(std::string_view letters) {
        std::string verdicts;
        for (const char letter : letters) {
            Get<NodeController_Ex>(std::string(1, letter))->CheckCompletion();
            // The fired node's action needs frames to run before Judge is read.
            player.Frames(2);
            // Asking is not neutral for some checks, which count how often they are asked, so
            // Judge is asked exactly once per letter.
            verdicts += Get<NodeController_Ex>("Judge")->IsComplete() ? 'y' : 'n';
        }
        return verdicts;
    }
};

// In the rows whose A holds just ResetSetup, nothing links A to Judge, and the asking itself moves
// the count. CountCheck with Count 2 answers n, y, y to three askings; B then clears it, so the
// next two give n and y. Level061_ClickCount is complete at the second asking alone, or at every
// second one with IsReStartCount.
TEST_F(CountersTest, ChecksJudgeWhatHasBeenCounted) {
    // BRYCounter starts at 4 within 0 to 5. Under ABBA it goes to 7 but is held at 5, then to 2,
    // then to -1 but is held at 0, then to 3, which gives y at both ends and n between.
    const struct {
        // The label "many" is no number and counts as 0, so AAABBB shows 1, 2, 2, 1, 0 and then
        // loops round to 2. ClickOrderCheck keeps the last two clicks: BABB is judged as B, BA, AB
        // and BB, and only AB is right.
        const char *judge, *a, *b, *fired, *expected;
    } cases[] = {
        {"ClickCountMgr, ClickCountCheck: {count: 2}", "AddClickCountAction", "MinusClickCountAction", "AAAB", "ynnn"},
        {"ClickCountMgr, ClickCountCheck: {count: 1, isNotMax: true}", "AddClickCountAction", "MinusClickCountAction",
         "BAAB", "nnyn"},
        {"CountCheck: {Count: 2}", "ResetSetup", "ClearCountAction: {countCheck: Judge}", "AAABA", "nyyny"},
        {"Level061_ClickCount: {Count: 2}", "ResetSetup", "ResetSetup", "AAAA", "nynn"},
        {"Level061_ClickCount: {Count: 2, IsReStartCount: true}", "ResetSetup", "ResetSetup", "AAAA", "nyny"},
        {"BRYCounter: {Count: 4, Limit: [0, 5]}, BRYCheckCount: {cct: ., Count: 5}, NewBehaviourScript: {counter: ., "
         "Count: 0}",
         "BRYChangeCounterAction: {Counter: Judge, Count: 3}", "BRYChangeCounterAction: {Counter: Judge, Count: -3}",
         "ABBA", "ynyn"},
        {"Label, TextCheck: {text: ., tr: 3/5}", "AddCountAction: {text: Judge, currentCount: 1, maxCount: 5}",
         "ResetSetup", "AAA", "nyn"},
        {"Label: many, TextCheck: {text: ., tr: '2'}", "NumberChangeAction: {text: Judge, Max: 2}",
         "NumberChangeAction: {text: Judge, Max: 2, changeType: subtraction, isLoop: true}", "AAABBB", "nyynny"},
        {"ClickOrderCheck: {CorrectOrder: [A, B], MaxCount: 2}", "AddClickOrderAction: {clickOrderCheck: Judge}",
         "AddClickOrderAction: {clickOrderCheck: Judge}", "BABB", "nnyn"},
    };
    for (const auto& [judge, a, b, fired, expected] : cases) {
        const Ref<SceneObject> placed = Place(
            Format("- {{name: Judge, with: [NodeController_Ex, {}]}}\n- {{name: A, with: [NodeController_Ex, {}]}}\n"
                   "- {{name: B, with: [NodeController_Ex, {}]}}",
                   judge, a, b));
        player.Frames(1);
        EXPECT_EQ(Verdicts(fired), expected) << judge;
        // The next row places another Judge, A and B, and lookup goes by name, so this scene has
        // to go first.
        placed->Destroy();
        player.Frames(1);
    }
}

TEST_F(CountersTest, ClickOrderIsAlsoJudgedAsABeginningOrAsASet) {
    // A beginning of the order is enough for FollowClickOrderCheck: A and AB pass, ABB doesn't. In
    // the last row B alone lacks A, BA has both whatever their order, and C is excluded.
    const struct {
        const char *judge, *fired, *expected;
    } cases[] = {
        {"FollowClickOrderCheck: {clickOrderCheck: Order}", "ABB", "yyn"},
        {"FollowClickOrderCheck: {clickOrderCheck: Order}", "AC", "yn"},
        {"IncludeExcludeClickOrderCheck: {clickOrderCheck: Order, IncludeGos: [A, B]}", "ACB", "yny"},
        {"IncludeExcludeClickOrderCheck: {clickOrderCheck: Order, IncludeGos: [A, B], ExcludeGos: [C], NeedIncludeAll: "
         "true}",
         "BAC", "nyn"},
    };
    for (const auto& [judge, fired, expected] : cases) {
        // Judge sits apart from Order and reads the clicks recorded there. A, B and C share one
        // set of components through the anchor.
        const Ref<SceneObject> placed = Place(Format(R"(
- {{name: Order, with: [ClickOrderCheck: {{CorrectOrder: [A, B]}}]}}
- {{name: A, with: &recorded [NodeController_Ex, AddClickOrderAction: {{clickOrderCheck: Order}}]}}
- {{name: B, with: *recorded}}
- {{name: C, with: *recorded}}
- {{name: Judge, with: [NodeController_Ex, {}]}})",
                                                     judge));
        EXPECT_EQ(Verdicts(fired), expected) << judge;
        placed->Destroy();
        player.Frames(1);
    }
}

TEST_F(CountersTest, TheScenesEventsFireOnlyOnReachingTheCount) {
    Place(R"(
- {name: Judge, with: [NodeController_Ex, ClickCountMgr: {events: .Rotate(10)}]}
- {name: A, with: [NodeController_Ex, AddClickCountAction: {isInvokeEvents: true, count: 3}]}
)");
    // Verdicts serves here just to fire A twice; its answer is not needed.
    Verdicts("AA");
    EXPECT_EQ(Get("Judge")->LocalAngle(), 0);
    Verdicts("AA");
    // The third firing reaches 3 and rotates Judge by 10. The fourth goes beyond it, and would
    // make the angle 20 if the events fired again.
    EXPECT_EQ(Get("Judge")->LocalAngle(), 10);
}

TEST_F(CountersTest, AHeldSpinnerRepeatsUntilItIsReleased) {
    Place(
        "- {name: Up, size: 100, image: {color: clear}, with: [NumberChangeAction: {text: Shown}]}\n"
        "- {name: Shown, with: [Label: '0']}");
    player.Hold("Up", 1.03f);
    // The hold alone has to account for the 4; a spinner that kept repeating after its release
    // would count on during this second.
    player.Wait(1);
    EXPECT_EQ(Get<Label>("Shown")->text, "4");
}

}  // namespace
