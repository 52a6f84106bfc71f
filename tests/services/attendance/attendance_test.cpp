/*
 * Plays the attendance panel inside a running game session and checks when it opens, what a
 * sign-up pays and when the next day begins. The fixture's constructor finishes the tutorial,
 * confirms the notice and leaves the panel open, so a test body can tap at once. Time moves either
 * by a calendar skip followed by a focus event, or by a restart that states how long the game was
 * closed. The destructor fails a test whose log still holds errors.
 */
#include <gmock/gmock.h>

#include "gameflow/progress/stats_manager.h"
#include "player/game_session.h"
#include "player/player.h"

using namespace std::chrono_literals;

namespace {

/// A first start at ten in the morning, with the network notice read and the tutorial out of the way.
class AttendanceTest : public testing::Test {
protected:
    AttendanceTest() {
        StatsManager::FinishedTutorial(TutorialType::Main);
        player.Wait(1);
        EXPECT_TRUE(Player::Reads("游戏将要使用网络"));
        EXPECT_FALSE(Player::Sees("Day1")) << "the panel waits for the notice to be read";
        TapAndWait("MessageConfirm");
        player.WaitFor("Day1", 2);
    }
    ~AttendanceTest() override { EXPECT_THAT(log.TakeErrors(), testing::IsEmpty()); }

    void TapAndWait(const char* name, float seconds = 0.5f) {
        player.Tap(name);
        player.Wait(seconds);
    }
    void Restart(std::chrono::milliseconds closedFor) {
        session.Restart(closedFor);
        player.Wait(1);
    }
    static int Marks() { return Player::FindAll("Signed").Count(); }
    static bool Offers() { return Player::Sees("SignUp"); }

    // Declared before the session, so it is already capturing while the game starts and is
    // destroyed after it.
    logs::Capture log{logs::Level::Warning};
    GameSession session;
    Player player;
};

TEST_F(AttendanceTest, ANewDayBeginsAtMidnightAndItsVideoPaysThreeKeysAtTheClick) {
    EXPECT_FALSE(Player::Sees("VideoChoice"));
    TapAndWait("SignUp");
    EXPECT_EQ(StatsManager::KeyCount(), 3);
    EXPECT_EQ(Marks(), 1);
    // From ten o'clock midnight is 14 hours off. Leaving out the last digit accepts 13:59:50 to
    // 13:59:59, so the seconds spent in setup do not matter.
    EXPECT_TRUE(Player::Reads("13:59:5"));

    clocks::SkipCalendar(13h + 59min);
    Run::Current().focusChanged.Invoke(true);
    player.Frames(1);
    EXPECT_FALSE(Offers());
    EXPECT_TRUE(Player::Reads("00:00:5"));

    clocks::SkipCalendar(1min);
    Run::Current().focusChanged.Invoke(true);
    // No frame runs after the focus event here, so the countdown has to go within the event
    // itself.
    EXPECT_FALSE(Player::Sees("Countdown"));
    TapAndWait("SignUpWithVideo");
    EXPECT_EQ(StatsManager::KeyCount(), 6);
    player.Wait(8);
    // Eight more seconds take in the video; the count must stay at 3 + 3 = 6, not rise again when
    // it ends.
    EXPECT_EQ(StatsManager::KeyCount(), 6);
    EXPECT_EQ(Marks(), 2);
}

TEST_F(AttendanceTest, ItOpensByItselfOnlyWhileASignUpIsDueAndEndsAfterSevenDays) {
    TapAndWait("SignUp");
    Restart(1h);
    EXPECT_FALSE(Player::Sees("Day1") || Player::Sees("MessageConfirm"));
    for (int day = 2; day <= StatsManager::kSignUpDays; ++day) {
        Restart(24h);
        TapAndWait("VideoChoice/SignUp");
    }
    Restart(24h);
    EXPECT_FALSE(Player::Sees("Day1"));
    TapAndWait("签到按钮");
    EXPECT_EQ(Marks(), 7);
    EXPECT_FALSE(Offers() || Player::Sees("Countdown"));
    // Three keys from the first day and six from the six later days, signed up without a video.
    EXPECT_EQ(StatsManager::KeyCount(), 9);
}

TEST_F(AttendanceTest, OfflineItWaitsUntilTheWarningHasBeenRead) {
    session.Restart();
    Handset::Current().networkCut = true;
    player.Wait(3);
    EXPECT_TRUE(Player::Reads("当前无网络连接"));
    TapAndWait("MessageConfirm");
    // The panel is still absent half a second after the tap, then has one more second to appear.
    EXPECT_FALSE(Player::Sees("Day1"));
    player.WaitFor("Day1", 1);
}

}  // namespace
