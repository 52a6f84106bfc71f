#include "support/kit_test.h"

namespace {

/// The park's water cannon and the train's tomato cannon, which shoot at figures that keep moving.
class Cannons : public KitTest {
protected:
    /// Lands a finger on "Thing" and keeps it there a little, as an unhurried player does; then lifts it.
    void PressKeepAndLift(std::string_view shot) {
        input::ReportFingerDown(0, Spot("Thing").OnScreen());
        player.Wait(0.2f);
        EXPECT_FALSE(player.Sees(shot)) << "a shot before the finger lifts";
        input::ReportFingerUp(0);
        player.Frames(2);
        EXPECT_TRUE(player.Sees(shot)) << "no shot when the finger lifts";
    }
};

TEST_F(Cannons, TheWaterCannonFiresOnTheClick) {
    Bench(R"(Level003_MapController:
        {spownCount: 0, clickArea: ., artillery: Goal, pillSpownPoint: Goal, npcSpownPoint: Goal, pillObj: Drop,
         npcs: [PasserBy, PasserBy], SuccessNode: Yes, FailedNode: No})",
          R"(
- {name: PasserBy, use: levels/water_cannon/stroller, args: {type: normal}}
- {name: Drop, active: false, size: [20, 20], image: {color: blue}, with: [Level003_Pill: {flySpeed: 1, pillImg: ., boomImg: .}]})");
    PressKeepAndLift("Drop");
}

TEST_F(Cannons, TheTomatoCannonFiresOnTheClick) {
    Bench("DaPaoController: {DP: Goal, PD: Shell, Buttom: Goal}", R"(
- name: Shell
  active: false
  size: [20, 20]
  image: {color: blue}
  with: [CanvasGroup, BoxCollider2D: {isTrigger: true}]
  children: [{name: Burst, scale: 0}])");
    PressKeepAndLift("Shell");
}

}  // namespace
