/*
 * Writes a small set of levels into a scratch folder, starts the game on them and steers it
 * through its menus. The level files and tables have to exist before the session is created, so
 * Start writes first and launches last. Restart and StartAsReturningPlayer both end in
 * GetPastGreetings, which clears whatever opened by itself and leaves the home screen free to tap.
 */
#include "support/menu_test.h"

#include "gameflow/progress/brain_level_manager.h"
#include "gameflow/progress/stats_manager.h"

namespace {

constexpr const char* kLevel = R"(description: 点苹果
tip: 就是它
conclusion: 对啦
objects:
  - {name: Answer, image: props/apple, with: [Button: {onClick: Win.CheckCompletion}]}
  - {name: Win, use: common/win}
)";

constexpr float kPanelMotionSeconds = 0.6f;

}  // namespace

MenuTest::MenuTest() { files.Write("managers/theme.yaml", "type: ThemeLevelManager"); }

MenuTest::~MenuTest() {
    game.reset();
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

void MenuTest::Start(int levels) {
    std::string table = "row,position\n";
    for (int number = 1; number <= levels; ++number) {
        // Three digits keep the order of names equal to the order of numbers: apple_010 sorts
        // after apple_009.
        files.Write(Format("levels/apple_{:03}/level.yaml", number), kLevel);
        table += Format("{0},{0}\n", number);
    }
    files.Write("tables/brain_levels.csv", table + "0,0\n");
    files.Write("managers/brain.yaml", "type: BrainLevelManager\ninfoList: [\"level/apple_*\"]");
    game.emplace(GameOptions{.run = {.contentFolders = {files.Path()}}});
    player.WaitFor("Home");
}

void MenuTest::StartAsReturningPlayer(int levels) {
    Start(levels);
    StatsManager::FinishedTutorial(TutorialType::Main);
    GetPastGreetings();
}

void MenuTest::Restart() {
    game->Restart();
    player = {};
    GetPastGreetings();
}

void MenuTest::GetPastGreetings() {
    player.WaitFor("Home");
    player.Wait(1);
    if (Player::Sees("MessageConfirm")) {
        Choose("MessageConfirm");
        player.Wait(1);  // what opens by itself comes after the notice
    }
    if (Player::Sees("Attendance")) {
        Choose("SignUp");
        player.Wait(3);
        Choose("Attendance/Window/CloseButton");
    }
}

void MenuTest::Choose(const std::string& name) {
    player.WaitFor(name);
    // Lets a panel that is still sliding come to rest, so the tap lands on the button.
    player.Wait(kPanelMotionSeconds);
    player.Tap(name);
    player.Wait(kPanelMotionSeconds);
    // Calls itself for the ad's own button, and the recursion ends when no ad is showing
    // afterwards.
    if (Player::Sees("AdClose")) Choose("AdClose");
}

void MenuTest::AwaitLevel(int number) {
    // The index alone is not enough: the level's objects must be placed too before a test can tap
    // them.
    player.WaitUntil(
        [number] { return BrainLevelManager::CurrentLevelIndex() == number && BrainLevelManager::IsLevelPlaced(); },
        Format("level {}", number));
}
