/*
 * Repeats touches or lets a second event arrive while a fall, a drop or a lost game is still under
 * way, and checks that the outcome is settled once. Land and Lift drive single fingers on Thing
 * frame by frame, so that presses can overlap.
 */
#include "support/kit_test.h"

namespace {

/// Touches that come while the last thing is still happening.
class CloseCalls : public KitTest {
protected:
    void Land(int finger) {
        input::ReportFingerDown(finger, Spot("Thing").OnScreen());
        player.Frames(1);
    }
    void Lift(int finger) {
        input::ReportFingerUp(finger);
        player.Frames(1);
    }
};

TEST_F(CloseCalls, ARogueWhoFallsAfterTheGalleryIsLostDoesNotWinIt) {
    Bench("", R"(
- {name: Left, at: [-200, 0]}
- {name: Right, at: [200, 0]}
- {name: PasserBy, use: levels/water_cannon/stroller, args: {type: normal}}
- {name: Drop, active: false, image: {color: blue}, with: [Level003_Pill: {flySpeed: 100, pillImg: ., boomImg: .}]}
- size: [720, 1280]
  image: {color: clear}
  with:
    - Level003_MapController:
        {spownCount: 1, clickArea: ., artillery: Goal, pillSpownPoint: Goal, npcSpownPoint: Goal, pillObj: Drop,
         spownPoints: [Left, Right, Left, Right, Left, Right, Left, Right], npcs: [PasserBy, PasserBy],
         SuccessNode: Yes, FailedNode: No})");
    player.WaitFor("Masked");
    // A negative x scale is the sign that the rogue has turned to hop off. The tap has to come
    // after that, when the game is already decided.
    player.WaitUntil([&] { return player.Find("Masked")->LocalScale().x < 0; }, "the rogue to start hopping");
    player.Wait(1.5f);  // his hops end before a fall would
    player.Tap("Masked");
    player.Wait(1);
    EXPECT_FALSE(player.Sees("Masked")) << "he was hit";
    EXPECT_EQ(Firings("No"), 1);
    // The hit comes too late: only the earlier loss may have been reported.
    EXPECT_EQ(Firings("Yes"), 0);
}

TEST_F(CloseCalls, ATapDuringTheColumnsDropStillLowersItByWholeStoreys) {
    Bench("Button: {onClick: Column.WhiteBlockClick}", R"(
- name: Column
  with: [Lv41_Blocks: {transBlocks: ., ncResetAndFinish: Yes}]
  children: [name: Low, name: Middle, name: High])");
    player.Wait(0.2f);
    // Each tap takes two frames, so the second comes while the column is still moving. Measuring
    // from that halfway height would miss -240.
    for (int tap = 0; tap < 2; ++tap) {
        Land(0);
        Lift(0);
    }
    player.Wait(0.5f);
    EXPECT_TRUE(IsAt("Column", {0, -240}));
}

TEST_F(CloseCalls, AnAppleThatTwoFingersLetGoOfLandsOnce) {
    Bench("EventTrigger: {onDown: Apple.StopAnim, onUp: Apple.ContinueFall}",
          "- {name: Apple, with: [Level099_AppleController: {FailedNode: No}], children: [name: Look]}");
    Land(0);
    Land(1);
    // The first lift lets the apple fall while finger 1 is still down. The later lift calls
    // ContinueFall again and must not start a second fall or landing.
    Lift(0);
    player.Wait(0.5f);
    Lift(1);
    player.Wait(4);
    EXPECT_EQ(Firings("No"), 1);
}

}  // namespace
