/*
 * Plays the level screens by touch and checks what keys, tips, skips, videos, marks and rank
 * notices do to them. The fixture records the names of clicked requests before it starts level 1,
 * so a test can tell that the shop or turntable was asked for. Levels are solved by calling the
 * manager, and the screens then react. The waits let animations come to rest, since buttons take
 * no taps while they move.
 */
#include "gameflow/dialogs/panel_requests.h"
#include "gameflow/progress/brain_level_manager.h"
#include "gameflow/progress/detective_level_manager.h"
#include "gameflow/progress/stats_manager.h"
#include "support/progress_test.h"

namespace {

/// The real screens, played by touch over levels that are empty and so are solved from here.
class LevelScreensTest : public ProgressTest {
protected:
    LevelScreensTest() {
        EventMessage::Subscribe(Owner::Run(), EventMessage::EventType::PointerClick,
                                [this](const EventMessage& click) { requested.push_back(click.senderName); });
        Play(Level(1));
    }

    /// Taps a button once it has come to rest, and waits for what follows.
    void Press(const char* button) {
        player.WaitFor(button);
        player.Wait(0.5f);
        player.Tap(button);
        player.Wait(0.5f);
    }
    void Solve() {
        BrainLevelManager::LevelClear({});
        // LevelClear only sets the conclusion going; its buttons can be pressed after the text has
        // come up and settled.
        player.WaitFor("ConclusionText");
        player.Wait(0.5f);
    }
    void ReachLevelUp() {
        // The second clear raises the rank, so the notice with the free key lies over the
        // conclusion when this returns.
        Solve();
        Press("NextLevel");
        Solve();
    }
    void WatchVideo() {
        // The cover has to be seen first, as waiting only for its absence would succeed before the
        // video began.
        player.WaitFor("AdCover");
        player.WaitUntil([this] { return !player.Sees("AdCover"); }, "the end of the video");
        player.Wait(0.5f);
    }
    void SpendKeys(int count) { StatsManager::UseKey("test", {}, count); }
    /// Two taps in quick succession on one place of the screen.
    void DoubleTap(const char* button) {
        // The place is measured once, before the first tap, so the second lands there even if the
        // button has moved or gone.
        const Spot spot(Spot(button).OnScreen() - Spot(0, 0).OnScreen());
        player.Tap(spot);
        player.Tap(spot);
        player.Wait(1);
    }

    List<std::string> requested;
};

TEST_F(LevelScreensTest, ATipCostsAKeyOnceAndWithoutKeysTheShopOpens) {
    // A player starts with two keys, so one is left. The first look brings it to X0 and the second
    // look must be free.
    SpendKeys(1);
    for (int look = 0; look < 2; ++look) {
        Press("TipButton");
        EXPECT_TRUE(player.Reads("tip1"));
        EXPECT_TRUE(player.Reads("X0"));
        Press("TipDone");
        EXPECT_FALSE(player.Reads("tip1"));
    }
    Play(Level(2));
    Press("TipButton");
    EXPECT_FALSE(player.Reads("tip2"));
    EXPECT_THAT(requested, testing::ElementsAre(panel_requests::kShop));
}

TEST_F(LevelScreensTest, ATipOnShowWhenTheLevelStartsAfreshShowsAgain) {
    const int keys = StatsManager::KeyCount();
    Press("TipButton");
    BrainLevelManager::RestartLevel(false);
    player.Wait(1);
    EXPECT_TRUE(player.Reads("tip1")) << "the tip paid for to stay on show";
    Press("TipDone");
    BrainLevelManager::RestartLevel(false);
    player.Wait(1);
    EXPECT_FALSE(player.Reads("tip1")) << "a tip that was closed to stay closed";
    // One key covers the tip over both restarts.
    EXPECT_EQ(StatsManager::KeyCount(), keys - 1);
}

TEST_F(LevelScreensTest, SkippingCostsTwoKeysOrLeadsToAVideo) {
    // Cancelling keeps level 1 and both keys; confirming spends the two keys and moves on to level
    // 2.
    Press("SkipButton");
    Press("MessageCancel");
    EXPECT_TRUE(player.Reads("d1"));
    Press("SkipButton");
    Press("MessageConfirm");
    EXPECT_TRUE(player.Reads("d2"));
    EXPECT_EQ(StatsManager::KeyCount(), 0);

    Press("SkipButton");
    Press("MessageConfirm");
    player.WaitUntil([&] { return player.Reads("放大镜数量不足"); }, "the offer of a key");
    Press("MessageConfirm");
    WatchVideo();
    // The video pays one key but does not skip the level, as a skip costs two.
    EXPECT_TRUE(player.Reads("X 1"));
    EXPECT_TRUE(player.Reads("d2"));
    player.Wait(2);
    EXPECT_FALSE(player.Sees("KeysGained"));
}

TEST_F(LevelScreensTest, MarksShowWhereTheMoveWasAndRestartingClearsThem) {
    // The second round must again find exactly two marks under their parent, so nothing may pile
    // up from the first.
    for (int round = 0; round < 2; ++round) {
        BrainLevelManager::LevelWrong({1, -2});
        BrainLevelManager::LevelWrong({-1, 0});
        player.Wait(0.5f);
        const auto marks = player.FindAll("WrongMark");
        ASSERT_EQ(marks.Count(), 2);
        EXPECT_EQ(marks[0]->Parent()->ChildCount(), 2);
        EXPECT_NEAR(marks[0]->Position().y, -2, 1e-3);
        EXPECT_EQ(marks[0]->Require<Image>()->color.a, 1);
        // Marks are still opaque after 0.5 seconds and gone after 1.1.
        player.Wait(0.6f);
        EXPECT_FALSE(player.Sees("WrongMark"));
    }
    const Ref<SceneObject> first = player.Find("Puzzle1");
    Press("ResetButton");
    // The reference turns false because a reset destroys the old puzzle and builds another.
    EXPECT_FALSE(first);

    BrainLevelManager::LevelClear({2, 1});
    EXPECT_NEAR(player.Find("CorrectMark")->Position().x, 2, 1e-3);
    // A solved level can no longer be skipped, so this tap must not bring up the question.
    player.Tap("SkipButton");
    EXPECT_FALSE(player.Sees("MessageText"));
    Press("PlayAgain");
    EXPECT_FALSE(player.Sees("CorrectMark") || player.Sees("ConclusionText"));
    Solve();
}

TEST_F(LevelScreensTest, FiveLevelsInARowEarnTheTurntableAndAreKept) {
    for (int level = 1; level <= 5; ++level) {
        EXPECT_TRUE(player.Reads(Format("d{}", level)));
        EXPECT_EQ(player.Find("NumberDigit1")->Require<Image>()->sprite->Key(),
                  Format("screens/level/digits/{}", level));
        Solve();
        // The notice of a new rank covers the conclusion and has to be taken first, but it comes
        // on some levels only.
        if (player.Sees("TakeFreeKey")) Press("TakeFreeKey");
        EXPECT_TRUE(player.Reads(Format("c{}", level)));
        EXPECT_EQ(player.FindAll("KeyForVideo").Count(), 1);
        player.Wait(2.5f);
        if (level == 5) break;
        // Each clear turns the pointer by a fifth of a circle: 216 degrees after level 3.
        EXPECT_NEAR(player.Find("TurntableProgress")->LocalAngle(), 72 * level, 0.1);
        EXPECT_THAT(requested, testing::IsEmpty());
        DoubleTap("NextLevel");
        // The second tap must not skip a level: after level 1 is solved, level 2 opens and level 3
        // stays locked.
        EXPECT_FALSE(Level(level + 2)->IsUnlocked());
    }
    EXPECT_THAT(requested, testing::ElementsAre(panel_requests::kTurntable));

    Restart();
    EXPECT_TRUE(Level(5)->IsCleared());
    EXPECT_TRUE(Level(6)->IsUnlocked());
    Play(Level(6));
    // Two keys at the start and the free one of the new rank make three.
    EXPECT_TRUE(player.Reads("X3") && player.Reads("high"));
}

TEST_F(LevelScreensTest, OfflineTheRoadEndsAfterLevelTen) {
    player.Key(ControlKey::ToggleNetwork);
    Play(Level(9));
    Solve();
    Press("KeyForVideo");
    Press("MessageCancel");
    Press("NextLevel");
    // A second digit shows that level 10 was entered; offline play stops after it.
    EXPECT_EQ(player.FindAll("NumberDigit2").Count(), 1);
    Solve();
    Press("TakeFreeKey");
    Press("NextLevel");
    EXPECT_TRUE(player.Reads("网络连接失败"));
    EXPECT_FALSE(Level(11)->IsUnlocked());
}

TEST_F(LevelScreensTest, PastTheLastLevelTheMainRoadIsListedAndSaysSo) {
    Play(Level(12));
    Solve();
    Press("NextLevel");
    player.WaitFor("MessageConfirm");
    EXPECT_TRUE(player.Reads("1/12") && player.Reads("这已经是最后一关啦"));
}

TEST_F(LevelScreensTest, AnInterstitialComesOnlyAfterALongLevel) {
    // The same level is played twice, so only the time spent on it decides about the
    // advertisement.
    for (const auto& [seconds, shown] : {std::pair{30.0f, false}, {40.0f, true}}) {
        Play(Level(6));
        player.Wait(seconds);
        Solve();
        Press("NextLevel");
        EXPECT_EQ(player.Sees("AdCover"), shown) << seconds;
    }
}

TEST_F(LevelScreensTest, ALevelUpStandsStillOnceItsButtonsTakeTaps) {
    Solve();
    Press("NextLevel");
    // Solve would wait for the conclusion, which is too late here: the position is needed at the
    // moment the button first takes taps.
    BrainLevelManager::LevelClear({});
    player.WaitUntil([&] { return player.Find("TakeFreeKey")->Require<Button>()->IsFullyShown(); }, "the notice");
    const Vec3 place = player.Find("TakeFreeKey")->Position();
    player.WaitFor("ConclusionText");
    player.Wait(1);
    EXPECT_EQ(player.Find("TakeFreeKey")->Position(), place);
}

TEST_F(LevelScreensTest, TheFreeKeyOfALevelUpIsPaidOnce) {
    ReachLevelUp();
    EXPECT_EQ(player.Find("NewRankName")->Require<Label>()->text, "high");
    player.Tap("TakeFreeKey");
    // A direct call after the tap stands for a second click; the count must go from 2 to 3 and no
    // further.
    player.Find("TakeFreeKey")->Require<Button>()->onClick.Invoke();
    player.Wait(1);
    EXPECT_EQ(StatsManager::KeyCount(), 3);
    EXPECT_FALSE(player.Sees("NewRankName"));
}

TEST_F(LevelScreensTest, ALevelUpVideoPaysOnlyWhenWatched) {
    ReachLevelUp();
    Press("UpgradeByVideo");
    Press("MessageConfirm");
    Press("AdClose");
    player.Wait(2);
    // Closing the video early pays nothing and leaves the offer open; watching it to the end pays
    // three keys, 2 to 5.
    EXPECT_EQ(StatsManager::KeyCount(), 2);
    Press("UpgradeByVideo");
    Press("MessageConfirm");
    WatchVideo();
    EXPECT_EQ(StatsManager::KeyCount(), 5);
    EXPECT_FALSE(player.Sees("NewRankName"));
}

TEST_F(LevelScreensTest, AHesitatingPlayerIsNudgedButNotAfterAClear) {
    // Either form of nudge counts: the one at the tip button, or the video offer once it has slid
    // in to less than 360.
    const auto nudged = [&] { return player.Sees("TipNudge") || player.Find("VideoOffer")->LocalPosition().x < 360; };
    player.Wait(9);
    EXPECT_FALSE(nudged());
    player.Wait(2);
    EXPECT_TRUE(nudged());
    Press("ResetButton");
    Solve();
    player.Wait(11);
    EXPECT_FALSE(nudged());
}

TEST_F(LevelScreensTest, CountsDownTheTurntableAndInCasesTheHealth) {
    // This leaves 126.9 seconds, and the second waited below makes it 125.9, shown rounded down as
    // 02:05.
    const auto wait = std::chrono::duration<double>(BrainLevelManager::zhuanpanRestoreTimer() - 126.9);
    clocks::SkipCalendar(std::chrono::duration_cast<std::chrono::milliseconds>(wait));
    player.Wait(1);
    EXPECT_TRUE(player.Reads("02:05"));
    clocks::SkipCalendar(std::chrono::minutes(3));
    player.Wait(1);
    EXPECT_TRUE(player.Reads("领福利啦"));

    Play(Case(1));
    EXPECT_FALSE(player.Sees("SkipButton") || player.Sees("HealthTimer") || player.Sees("HealthPlus"));
    Press("RestoreHealthButton");
    EXPECT_FALSE(player.Sees("MessageConfirm")) << "full hearts offer no video";
    // One mistake takes the third heart, which starts the timer and shows the plus.
    DetectiveLevelManager::StepError();
    player.Frames(2);
    EXPECT_TRUE(player.Sees("Health2") && !player.Sees("Health3") && player.Sees("HealthTimer"));
    EXPECT_TRUE(player.Sees("HealthPlus"));
    Press("RestoreHealthButton");
    Press("MessageConfirm");
    WatchVideo();
    EXPECT_TRUE(player.Sees("Health3"));
    Press("TipButton");
    EXPECT_TRUE(player.Reads("tip1"));
}

}  // namespace
