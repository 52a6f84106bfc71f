/*
 * Plays real levels, adds extra nodes to them and fires each twice, to see which results repeat
 * and which are reported a single time. The outcome is read from the messages that Heard has
 * collected, from the state of the nodes and, for a lost level, from the level being placed again.
 * The last test instead compares a label with the number of keys in the wallet.
 */
#include "gameflow/progress/brain_level_manager.h"
#include "gameflow/progress/stats_manager.h"
#include "levelframework/nodes/node_controller.h"
#include "support/progress_test.h"

namespace {

using enum EventMessage::EventType;

class LevelResultsTest : public ProgressTest {
protected:
    /// Adds an object to the level on the screen.
    Ref<SceneObject> Add(const std::string& object, const char* parent = "Puzzle1") {
        // The default parent exists in a numbered level; the case test has to pass Clue instead.
        return Instantiate(Template::Build(ContentNode::Parse(object, "test.yaml"), "Added"), Player::Find(parent));
    }
    // The frames after each completion let the actions run, so the second firing meets whatever
    // the first has left behind.
    void FireTwice(Ref<SceneObject> object) {
        for (int time = 0; time < 2; ++time) {
            object->Require<NodeController_Ex>()->CheckCompletion();
            player.Frames(3);
        }
    }
};

TEST_F(LevelResultsTest, WrongMovesRepeatButAClearIsReportedOnceAndLeavesItsLineFree) {
    Play(Level(1));
    // This node is never fired. Its IsComplete is read before and after the win to follow the
    // cleared state.
    const auto cleared = Add("with: [NodeController_Ex, LevelCleardCheck]")->Require<NodeController_Ex>();
    FireTwice(Add("with: [NodeController_Ex, LevelFinishAction: {PosTr: .}]"));
    EXPECT_EQ(Heard(BrainLevelError).Count(), 2);
    EXPECT_FALSE(cleared->IsComplete());

    const auto win = Add("{at: [100, -200], with: [NodeController_Ex, LevelFinishAction: {IsClear: true, PosTr: .}]}");
    FireTwice(win);
    ASSERT_EQ(Heard(BrainLevelClear).Count(), 1);
    // The win sits at (100, -200) in layout units and the message carries (1, -2), so a hundred
    // layout units make one world unit.
    EXPECT_LT(Distance(Vec2(Heard(BrainLevelClear)[0].passingPosition), Vec2(1, -2)), 0.001f);
    // The second firing reports nothing, yet it must still end, or the node would stay busy.
    EXPECT_FALSE(win->Require<NodeController_Ex>()->IsActing);
    EXPECT_TRUE(cleared->IsComplete());
}

TEST_F(LevelResultsTest, InACaseOnlyAClearCounts) {
    Play(Case(1));
    FireTwice(Add("use: common/wrong_here", "Clue"));
    FireTwice(Add("use: common/win", "Clue"));
    EXPECT_EQ(Heard(BrainLevelError).Count(), 0);
    EXPECT_EQ(Heard(DetectiveLevelClear).Count(), 1);
}

TEST_F(LevelResultsTest, ALostLevelIsMarkedOnceAndPlacedAnew) {
    Play(Level(1));
    const Ref<SceneObject> lose = Add("use: common/lose");
    FireTwice(lose);
    // The reference turns false once the old object is gone, which shows that the level was
    // replaced and not merely shown again.
    player.WaitUntil([&] { return !lose && Player::Sees("Puzzle1"); }, "the fresh start");
    EXPECT_EQ(Heard(BrainLevelError).Count(), 1);
}

TEST_F(LevelResultsTest, TheKeyLabelFollowsTheWallet) {
    Play(Level(1));
    const Ref<Label> label = Add("with: [Label, Lv55_Elephant: {KeyCountText: .}]")->Require<Label>();
    // The wallet starts this test with 2 keys, so adding 3 must give X5.
    EXPECT_EQ(label->text, "X2");
    StatsManager::AddKey(3, "test");
    player.Frames(2);
    EXPECT_EQ(label->text, "X5");
}

}  // namespace
