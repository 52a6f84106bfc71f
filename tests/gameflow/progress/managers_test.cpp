/*
 * Checks the rules of progress by calling the managers directly and counting the messages they
 * send. Play brings a level or case on, the managers' calls stand for the player's moves, and
 * Heard returns the messages of one kind. Restart begins a new run on the same save data, at times
 * after a stretch of calendar time, so what holds after it was stored. Message counts taken after
 * a restart cover the new run only.
 */
#include "foundation/streaming/scene_management.h"
#include "gameflow/dialogs/common_message_panel.h"
#include "gameflow/progress/brain_level_manager.h"
#include "gameflow/progress/detective_level_manager.h"
#include "gameflow/progress/stats_manager.h"
#include "gameflow/progress/theme_level_manager.h"
#include "support/progress_test.h"

using namespace std::chrono_literals;
using enum EventMessage::EventType;
using testing::SizeIs;
using Brain = BrainLevelManager;
using Detective = DetectiveLevelManager;

TEST_F(ProgressTest, AClearCountsOnceAVisitAndIsKept) {
    Brain::EnterLevel(Level(2));
    EXPECT_FALSE(Brain::currentLevel()) << "it is locked";

    EXPECT_TRUE(Level(1)->IsUnlocked());
    Play(Level(1));
    Brain::LevelWrong({1, 2});
    Brain::LevelClear({3, 4});
    // A visit ends with its first clear, so this clear and the wrong move after it send nothing.
    Brain::LevelClear({});
    Brain::LevelWrong({});
    EXPECT_THAT(Heard(BrainLevelError), SizeIs(1));
    ASSERT_THAT(Heard(BrainLevelClear), SizeIs(1));
    EXPECT_EQ(Heard(BrainLevelClear)[0].passingPosition, Vec3(3, 4, 0));

    const Ref<SceneObject> solved = Player::Find("Puzzle1");
    // On a solved level, false leaves the puzzle standing, while true replaces it and opens a new
    // visit that can be cleared again.
    Brain::RestartLevel(false);
    EXPECT_FALSE(solved->IsAwaitingDestruction());
    Brain::RestartLevel(true);
    EXPECT_TRUE(solved->IsAwaitingDestruction());
    Brain::LevelClear({});
    EXPECT_THAT(Heard(BrainLevelClear), SizeIs(2));

    Restart();
    // Unlocking a level already cleared must not take the clear away.
    Level(1)->Unlock();
    EXPECT_TRUE(Level(1)->IsCleared());
    EXPECT_TRUE(Level(2)->IsUnlocked());
    EXPECT_FALSE(Level(3)->IsUnlocked());
    EXPECT_EQ(Brain::currentPassedLevels(), 2);
}

TEST_F(ProgressTest, TheNextLevelIsPreloadedAndSafeUntilItIsShown) {
    Play(Level(1));
    player.Wait(0.5f);
    EXPECT_TRUE(records::Find("levels/t2").As<AddressableAsset_Prefab>()->Asset);
    // Preloading reaches one level ahead, not two.
    EXPECT_FALSE(records::Find("levels/t3").As<AddressableAsset_Prefab>()->Asset);

    Brain::SkipLevel();
    // Level 2 is on its way but not yet shown, so these three calls must neither skip nor solve
    // it.
    Brain::SkipLevel();
    Brain::LevelClear({});
    Brain::RestartLevel(true);
    EXPECT_FALSE(Player::Sees("Puzzle2"));
    player.WaitFor("Puzzle2");
    EXPECT_FALSE(Level(2)->IsCleared());
    EXPECT_FALSE(Level(3)->IsUnlocked());

    Play(Level(12));
    Brain::EnterNextLevel();
    EXPECT_EQ(SceneManagementSystem::CurrentScene()->Name(), "scenes/brain_selection");
}

TEST_F(ProgressTest, ALevelIsPlayedInItsRoomsAndStartsAgainInItsFirstScene) {
    Play(Level(5));
    ASSERT_TRUE(SceneManagementSystem::EnterScene("scenes/levels/t5/inside"));
    player.WaitFor("Room5");
    EXPECT_FALSE(Player::Sees("Puzzle5"));
    // The level goes on in its other scene, so moves made there still count for it.
    Brain::LevelWrong({});
    EXPECT_THAT(Heard(BrainLevelError), SizeIs(1));

    // Restarting leaves the inner room and loads the first scene, so the puzzle is back only after
    // a wait.
    Brain::RestartLevel(false);
    player.WaitFor("Puzzle5");
    EXPECT_FALSE(Player::Sees("Room5"));

    ASSERT_TRUE(SceneManagementSystem::EnterScene("scenes/levels/t5/inside"));
    player.WaitFor("Room5");
    Brain::LevelClear({});
    EXPECT_THAT(Heard(BrainLevelClear), SizeIs(1));
    EXPECT_TRUE(Level(5)->IsCleared());
}

TEST_F(ProgressTest, OfflinePlayEndsAtTheTenthLevelAndUnlocksNothingInAChapter) {
    Handset::Current().networkCut = true;
    // Offline, clearing 9 still opens 10, but clearing 10 opens nothing, nor does clearing 13, a
    // level of a chapter.
    for (const auto& [number, unlocks] : {std::pair{9, true}, {13, false}, {10, false}}) {
        Play(Level(number));
        Brain::LevelClear({});
        EXPECT_EQ(Level(number + 1)->IsUnlocked(), unlocks) << number;
    }
    Handset::Current().networkCut = false;
    // Clearing level 10 again with the network back makes up for the unlock that was held back.
    Brain::RestartLevel(true);
    Brain::LevelClear({});
    EXPECT_TRUE(Level(11)->IsUnlocked());
}

TEST_F(ProgressTest, TheRankRisesWithFirstClears) {
    int notices = 0;
    broker::Subscribe<ShowLevelUpNoticeMessage>(Owner::Run(), [&] { ++notices; });
    EXPECT_EQ(Brain::getNextIQLevel()->name, "high");
    for (const int number : {12, 2}) {  // "12_" must not pass for "2_"
        Play(Level(number));
        Brain::LevelClear({});
    }
    EXPECT_EQ(notices, 1);
    // The advertisement goes with the first clear but not with the second, which brings the notice
    // of the new rank.
    EXPECT_TRUE(Heard(BrainLevelClear)[0].showNativeAd);
    EXPECT_FALSE(Heard(BrainLevelClear)[1].showNativeAd);

    Restart();
    EXPECT_EQ(Brain::currentIQDes().name, "high");
    EXPECT_FALSE(Brain::getNextIQLevel());
}

TEST_F(ProgressTest, ABrainTipIsPaidOnceAndACaseTipEveryTime) {
    Play(Level(3));
    Brain::ShowTip();
    Brain::ShowTip();
    // Of two keys one is spent; the second look at the same tip is free.
    EXPECT_EQ(StatsManager::KeyCount(), 1);

    Play(Case(1));
    // This moves the case on to its second question, so the tip shown is tip2.
    Detective::StepCorrect();
    Detective::ShowTip();
    Detective::ShowTip();
    EXPECT_EQ(StatsManager::KeyCount(), 0);
    // Both looks at the level's tip are heard and one at the case's, which spends the last key.
    ASSERT_THAT(Heard(ShowLevelTip), SizeIs(3)) << "the last one could not be paid for";
    EXPECT_EQ(Heard(ShowLevelTip)[1].passingString, "tip3");
    EXPECT_EQ(Heard(ShowLevelTip)[2].passingString, "tip2");
}

TEST_F(ProgressTest, TheFifthLevelOfAChapterOpensTheNextChapter) {
    const auto chapter = [](int index) { return ThemeLevelManager::Themes()[index]; };
    ThemeLevelManager::EnterThemeLevelSelectionScene(chapter(1));
    // Entering a chapter makes Levels its own list, here levels 23 to 32, and the last has no next
    // level.
    EXPECT_EQ(Brain::Levels().front(), Level(23));
    EXPECT_TRUE(Level(23)->IsUnlocked());
    EXPECT_FALSE(Level(32)->NextLevel);

    // Level 26 is the fourth of its chapter and 27 the fifth. No clear is called; the chapter
    // opens at RefreshTheme.
    Play(Level(26));
    ThemeLevelManager::RefreshTheme();
    EXPECT_FALSE(chapter(2)->isUnlock);
    Play(Level(27));
    EXPECT_EQ(Brain::getLevelKind(), "b");
    ThemeLevelManager::RefreshTheme();
    EXPECT_TRUE(chapter(2)->isUnlock);

    Restart();
    EXPECT_TRUE(chapter(2)->isUnlock);
    EXPECT_FALSE(chapter(1)->isUnlock);
    Play(Level(52));
    // The index counts from one within the chapter: 52 is the tenth level from 43.
    EXPECT_EQ(Brain::CurrentLevelIndex(), 10);
    EXPECT_EQ(Brain::getLevelKind(), "brain");
}

TEST_F(ProgressTest, HealthGrowsBackWhilePlayingAndWhileAway) {
    Play(Case(1));
    Detective::StepError();
    clocks::SkipCalendar(170s);
    // Two hearts are left, so the third mistake finds none and the health stays at 0.
    for (int i = 0; i < 3; ++i) Detective::StepError();
    // That makes 179 seconds since the first mistake; a heart comes back at 180.
    player.Wait(9);
    EXPECT_EQ(Detective::PlayerHealth(), 0);
    player.Wait(1.1f);
    EXPECT_EQ(Detective::PlayerHealth(), 1) << "later mistakes do not restart the clock";
    EXPECT_THAT(Heard(DetectiveHealthRestore), SizeIs(1));

    Restart(230s);
    EXPECT_EQ(Detective::PlayerHealth(), 2);
    // Of the 230 seconds away, 180 restore a heart and 50 count towards the next, which leaves
    // 130.
    EXPECT_NEAR(Detective::HealthRestoreTimer(), 130, 1);
}

TEST_F(ProgressTest, OnlyTheFirstSolutionOfACaseHeals) {
    Play(Case(1));
    Detective::StepError();
    Detective::StepCorrect();
    EXPECT_EQ(Detective::CurrentLevelQuestion(), "q2");
    Detective::LevelClear();
    clocks::SkipCalendar(200s);
    player.Frames(2);
    // The skipped time is longer than a heart needs, yet the health must not pass three.
    EXPECT_EQ(Detective::PlayerHealth(), 3);
    EXPECT_FALSE(Case(2)->IsUnlocked());

    Detective::RestartLevel();
    EXPECT_EQ(Detective::CurrentLevelAnswer(), "a1");
    Detective::StepError();
    Detective::LevelClear();
    // The mistake took a heart and a repeated solution does not give it back.
    EXPECT_EQ(Detective::PlayerHealth(), 2);
}

TEST_F(ProgressTest, AVideoUnlocksAndEntersAVideoCase) {
    // The numbers count from one, but the function takes an index from zero.
    for (const int number : {6, 9, 45, 46, 47, 50}) EXPECT_TRUE(Detective::isWatchVedioLevel(number - 1)) << number;
    for (const int number : {3, 4, 44, 51}) EXPECT_FALSE(Detective::isWatchVedioLevel(number - 1)) << number;

    Play(Case(1));
    Detective::EnterLevel(Case(6));
    player.Wait(1);
    player.Tap(CommonMessagePanelScript::instance->confirmButton->Object());
    player.WaitUntil([] { return Case(6)->IsPlaced(); }, "the sixth case");
}

TEST_F(ProgressTest, AttendanceIsOnceACalendarDayAndSevenTimesInAll) {
    StatsManager::SignUp(true);
    // This is the same day, so it pays nothing: two keys at the start and three for the first
    // attendance make five.
    StatsManager::SignUp(false);
    EXPECT_EQ(StatsManager::KeyCount(), 5);
    EXPECT_NEAR(StatsManager::SignUpRemainTime(), 14 * 3600, 5);

    // Fourteen hours bring the calendar to the next day. Days 2 to 7 pay one key each, 5 to 11,
    // and day 8 pays nothing.
    Restart(14h);
    for (int day = 2; day <= 8; ++day) {
        StatsManager::SignUp(false);
        clocks::SkipCalendar(24h);
    }
    EXPECT_EQ(StatsManager::KeyCount(), 11);
    EXPECT_THAT(Heard(PlayerSignUp), SizeIs(6));
}

TEST_F(ProgressTest, TheTurntablesWaitGrowsWithUseAndOutlastsARestart) {
    for (const int wait : {300, 300, 300, 600, 600}) {
        clocks::SkipCalendar(std::chrono::seconds(wait - 2));
        EXPECT_FALSE(StatsManager::CanTurntable());
        // Asked two seconds too early, this must not start the wait again, or the turntable would
        // not be ready after them.
        StatsManager::ReCountTurntableTime();
        clocks::SkipCalendar(2s);
        EXPECT_TRUE(StatsManager::CanTurntable());
        StatsManager::ReCountTurntableTime();
    }
    Restart(800s);
    // After five uses the wait is 1800 seconds, of which 800 passed during the restart.
    EXPECT_NEAR(Brain::zhuanpanRestoreTimer(), 1000, 1);
}
