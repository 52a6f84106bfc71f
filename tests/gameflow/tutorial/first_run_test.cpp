/*
 * Plays the tutorial by tapping what it points at, and checks that it survives restarts and
 * detours and is remembered once finished. The tests share one ordered list of taps, which
 * FollowTutorial plays from its start, in full or up to a given count.
 */
#include "foundation/sound/sound_manager.h"
#include "gameflow/progress/brain_level_manager.h"
#include "gameflow/tutorial/tutorial_script.h"
#include "support/menu_test.h"

namespace {

/// What a player taps, in order: the real thing that the hand points at, not the step that lies over it.
const List<std::string> kTutorialTaps = {"BrainButton", "guide5_选关点击", "LevelQuestion", "TipButton",
                                         "TipDone",     "GuidePlay",       "Answer",        "NextLevel"};

class FirstRunTest : public MenuTest {
protected:
    void FollowTutorial(int taps = kTutorialTaps.Count()) {
        for (int i = 0; i < taps; ++i) Choose(kTutorialTaps[i]);
    }
};

TEST_F(FirstRunTest, GoesThroughAttendanceAndTutorialToLevelThreeAndIsRemembered) {
    Start();
    GetPastGreetings();
    Choose("DetectiveButton");
    EXPECT_TRUE(Player::Sees("Home")) << "only the shown step reacts";
    FollowTutorial();
    AwaitLevel(2);
    EXPECT_FALSE(Player::Sees("Tutorial"));
    Choose("Answer");
    Choose("NextLevel");
    AwaitLevel(3);
    // Music and Vibration are switched but Effects is left alone, so the checks after the restart
    // can tell saved settings from defaults.
    for (const char* name : {"HomeButton", "BackButton", "SettingsButton", "Music", "Vibration"}) Choose(name);

    Restart();
    EXPECT_FALSE(Player::Sees("Tutorial"));
    EXPECT_EQ(StatsManager::KeyCount(), 3) << "two to start with and one for signing up; the tutorial's tip is free";
    EXPECT_EQ(SoundManager::Instance->BackgroundMusicVolume(), 0);
    Choose("SettingsButton");
    EXPECT_TRUE(Player::Sees("Music/Off"));
    EXPECT_FALSE(Player::Sees("Effects/Off"));
    EXPECT_TRUE(Player::Sees("Vibration/Off"));
    for (const char* name : {"Settings/Window/CloseButton", "BrainButton"}) Choose(name);
    // Levels 1 and 2 were cleared, while level 3 was merely entered.
    EXPECT_TRUE(Player::Reads("2/100"));
    player.Tap(Player::FindAll("Cell3").front());
    AwaitLevel(3);
}

TEST_F(FirstRunTest, QuittingAtAnyStepLeavesATutorialThatCanBeFinished) {
    // The count runs from no tap to all but the last. After the restart the whole list is tapped
    // again, so an unfinished tutorial must begin anew and not halfway.
    for (int taps = 0; taps < kTutorialTaps.Count(); ++taps) {
        SCOPED_TRACE(kTutorialTaps[taps]);
        Start(3);
        GetPastGreetings();
        FollowTutorial(taps);
        Restart();
        FollowTutorial();
        AwaitLevel(2);
        EXPECT_TRUE(StatsManager::IsTutorialFinished(TutorialType::Main));
    }
}

TEST_F(FirstRunTest, WaitsWhileThePlayerWandersOffAndResumesAtTheFirstClear) {
    Start(3);
    GetPastGreetings();
    // "Answer" has index 6, so six taps are made and the tutorial stops just before the answer.
    FollowTutorial(kTutorialTaps.IndexOf("Answer"));
    for (const char* name : {"ResetButton", "HomeButton", "BackButton", "BrainButton", "guide5_选关点击", "Answer"}) {
        EXPECT_FALSE(Player::Sees("Tutorial")) << name;
        Choose(name);
    }
    Choose("NextLevel");
    AwaitLevel(2);
    EXPECT_TRUE(StatsManager::IsTutorialFinished(TutorialType::Main));
}

}  // namespace
