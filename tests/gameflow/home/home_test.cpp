/*
 * Checks the home scene: the rank label, the greeting, the opening of the themes, the idle hints
 * and the fades. The tests write progress straight into the save data and then leave and come
 * back, so that the scene comes up anew with the stored values. Hints are read while the scene
 * stays open.
 */
#include "foundation/save/save_handler.h"
#include "gameflow/home/main_scene.h"
#include "gameflow/progress/brain_level_manager.h"
#include "gameflow/progress/detective_level_manager.h"
#include "support/menu_test.h"

namespace {

class HomeTest : public MenuTest {
protected:
    void LeaveAndComeBack() {
        Choose("BrainButton");
        Choose("BackButton");
    }

    static std::string PlayingHints() {
        std::string playing;
        for (const char* hint : {"BrainHint", "DetectiveHint", "ThemeHint"}) {
            // Names are joined, so two hints playing at once match no expected value, and none
            // gives an empty string.
            if (Player::Find(hint)->Require<TweenAnimation>()->IsPlaying()) playing += hint;
        }
        return playing;
    }
};

TEST_F(HomeTest, ShowsTheRankAndGreetsOncePerRun) {
    StartAsReturningPlayer(3);
    const int needed = BrainLevelManager::iqList()[1].passedLevelFrom - 1;
    EXPECT_TRUE(Player::Reads("Lv.1" + BrainLevelManager::iqList()[0].name));
    // The label shows the second rank's passedLevelFrom less one: a threshold of 5 would read 4.
    EXPECT_EQ(Player::Find("ProgressLine")->Require<Label>()->text,
              Format("还差<color=red>{}</color>关就升级啦！", needed));
    EXPECT_TRUE(Player::Sees("Greeting"));

    const int clears = BrainLevelManager::iqList().back().passedLevelFrom;
    // As many underscores as the last rank asks for stand in for that many clears; refreshIQLevel
    // then works the rank out from the new record.
    SaveHandler::SetSystemData("brainLevel_IQ_level_key", std::string(clears, '_'), true);
    BrainLevelManager::refreshIQLevel();
    LeaveAndComeBack();
    EXPECT_TRUE(Player::Reads("已满级啦"));
    EXPECT_FALSE(Player::Sees("Greeting"));
}

TEST_F(HomeTest, TheThemesOpenAtCaseFive) {
    StartAsReturningPlayer(3);
    SaveHandler::SetSystemData(DetectiveLevelManager::kMaxUnlockLevelKey, 4, true);
    LeaveAndComeBack();
    Choose("ThemeButton");
    EXPECT_TRUE(Player::Reads("主题关卡在侦探关卡第5关后解锁"));
    Choose("MessageConfirm");

    SaveHandler::SetSystemData(DetectiveLevelManager::kMaxUnlockLevelKey, 5, true);
    LeaveAndComeBack();
    Choose("ThemeButton");
    EXPECT_TRUE(Player::Sees("ThemeSelection"));
}

TEST_F(HomeTest, HintsOnceAtTheNextModeFiveSecondsAfterEachTap) {
    StartAsReturningPlayer(3);
    const struct {
        int level, detectiveCase;
        // Level 9 still hints at the brain mode and level 10 at the cases, while case 5 brings the
        // theme hint even at level 1.
        const char* hint;
    } cases[] = {{9, 4, "BrainHint"}, {10, 4, "DetectiveHint"}, {1, 5, "ThemeHint"}};
    for (const auto& [level, detectiveCase, hint] : cases) {
        SaveHandler::SetSystemData(BrainLevelManager::kMaxUnlockLevelKey, level, true);
        SaveHandler::SetSystemData(DetectiveLevelManager::kMaxUnlockLevelKey, detectiveCase, true);
        // The tap starts the wait again. Nothing plays at 4.5 seconds, one hint plays at 5.5, and
        // at 10.5 it has ended without a repeat.
        player.Tap("Logo");
        player.Wait(4.5f);
        EXPECT_EQ(PlayingHints(), "");
        player.Wait(1);
        EXPECT_EQ(PlayingHints(), hint);
        player.Wait(5);
        EXPECT_EQ(PlayingHints(), "");
    }
}

TEST_F(HomeTest, TheMaskFadesAwayAndTheTitleOverlayComesUpInTwoBeats) {
    StartAsReturningPlayer(3);
    const Ref<MainSceneController> main = MainSceneController::Instance;
    EXPECT_EQ(main->MaskImage->Require<CanvasGroup>()->alpha, 0);
    bool finished = false;
    main->FadeOut(0.5f, "一", "二", [&] { finished = true; });
    player.Wait(1.4f);
    // At 1.4 seconds the overlay is opaque but its first child has yet to appear; the callback has
    // run by 2.1 seconds.
    EXPECT_EQ(main->ZX->Require<CanvasGroup>()->alpha, 1);
    EXPECT_EQ(main->ZX->Child(0)->Require<CanvasGroup>()->alpha, 0);
    EXPECT_FALSE(finished);
    player.Wait(0.7f);
    EXPECT_TRUE(finished);
}

}  // namespace
