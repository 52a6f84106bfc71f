/*
 * Checks two parts of the idle mode: a rank cell that picks one of three looks by the player's
 * level, and a bubble that rises and then removes itself.
 */
#include "gameflow/idle/idle_components.h"
#include "support/engine_test.h"

using IdleModeTest = EngineTest;

TEST_F(IdleModeTest, ARankCellShowsWhereThePlayerStandsToALoadedRank) {
    files.Write("idle.yaml", R"(
type: HangUpSetting
levelUpDatas: [{unlockLevelFrom: 5, unlockLevelTo: 9, PlayerTitle: {MLT: 学徒}, unlockDes: {MLT: 第五关}}])");
    // The three looks share T, U and H, so one label shows the title whichever look is chosen.
    Place(R"(
- name: Cell
  children: [{name: Passed}, {name: Current}, {name: Locked}, {name: T, with: [Label]}, {name: U, with: [Label]},
             {name: H, with: [Image]}]
  with:
    - RankCell: {cell_passed: Passed, cell_current: Current, cell_lock: Locked, passedTitle: T, currentTitle: T,
                 lockTitle: T, passedUnlockInfo: U, currentUnlockInfo: U, lockUnlockInfo: U, passedHead: H,
                 currentHead: H, lockHead: H})");
    const LevelUpData& rank = records::Find("idle").As<HangUpSetting>()->levelUpDatas[0];
    // The levels lie on both sides of each bound of 5 to 9, which both belong to the rank;
    // updateCell returns true only for the current look.
    for (const auto& [level, look] :
         std::map<int, std::string>{{4, "Locked"}, {5, "Current"}, {9, "Current"}, {10, "Passed"}}) {
        EXPECT_EQ(Get<RankCell>("Cell")->updateCell(rank, level), look == "Current") << level;
        for (const char* one : {"Locked", "Current", "Passed"}) EXPECT_EQ(Get(one)->IsActive(), one == look) << level;
    }
    EXPECT_EQ(Get<Label>("T")->text, "学徒");
}

TEST_F(IdleModeTest, ABubbleRisesAndIsGoneWithinFiveSeconds) {
    const auto bubble = Place("- {active: false, image: ui/dot, with: [BubbleScript]}")->Child(0);
    bubble->Require<BubbleScript>()->AddBubble(160);
    EXPECT_NEAR(bubble->LocalScale().x, 1, 0.15f);
    player.Wait(2);
    EXPECT_GT(bubble->Position().y, 0.9f);
    player.Wait(3);
    // The reference itself turns false, so the object has to be destroyed by then, not just
    // hidden.
    EXPECT_FALSE(bubble);
}
