/*
 * Checks that the wheel stops on the prize it pays, that a spin outlives its panel, and how free
 * and video spins are granted. The fixture enters a level first, since the tests open the wheel
 * from within one. One test passes chosen draw values straight to the panel script, while the
 * others go through the buttons and move the calendar to make a spin free.
 */
#include "gameflow/dialogs/panel_requests.h"
#include "services/turntable/turntable_panel.h"
#include "support/progress_test.h"

using namespace std::chrono_literals;

namespace {

constexpr float kSpinSeconds = 15;

class TurntableTest : public ProgressTest {
protected:
    TurntableTest() { Play(Level(1)); }

    void Open() {
        panel_requests::Open(panel_requests::kTurntable);
        player.Wait(0.5f);
    }
    void TapAndWait(const char* name) {
        player.Tap(name);
        player.Wait(0.5f);
    }
    /// What the player reads on the sector that is nearest to the pointer.
    static int PrizeUnderPointer() {
        const Vec3 pointer = Player::Find("WheelPointer")->Position();
        const auto distance = [&](Ref<SceneObject> amount) { return glm::distance(amount->Position(), pointer); };
        // Compares sectors by the distance of their labels from the pointer, so it reads the wheel
        // as drawn and not the draw's result. A label "×3" gives 3.
        const Ref<SceneObject> nearest = std::ranges::min(Player::FindAll("Amount"), {}, distance);
        return ParseInt(ReplaceAll(nearest->Require<Label>()->text, "×", ""));
    }
};

TEST_F(TurntableTest, ThePointerRestsOnThePrizeThatIsPaid) {
    struct Draw {
        float value;
        float sectorStart;
        int keys;
    };
    Open();
    const auto turntable = Player::FindComponents<LuckyTurntablePanelScript>().front();
    for (const Draw& draw :
         {Draw{0, 120, 1}, {40, 240, 1}, {84, 300, 2}, {87, 60, 3}, {94, 180, 1}, {99.5f, 0, 5}, {100, 0, 5}}) {
        SCOPED_TRACE(draw.value);
        const int before = StatsManager::KeyCount();
        turntable->RotateTurntable(draw.value);
        player.Wait(kSpinSeconds + 0.6f);
        // Sectors span 60 degrees, so the middle is the start plus 30. For a draw of 0 that is
        // 150, and the accepted range of about 125 to 175 keeps the pointer some 5 degrees off
        // either border.
        EXPECT_NEAR(360 - Player::Find("Wheel")->LocalAngle(), draw.sectorStart + 30, 25.01f);
        EXPECT_EQ(PrizeUnderPointer(), draw.keys);
        // The wheel has stopped but nothing is paid yet; the keys must arrive within the next 0.3
        // seconds.
        EXPECT_EQ(StatsManager::KeyCount(), before);
        player.Wait(0.3f);
        EXPECT_EQ(StatsManager::KeyCount(), before + draw.keys);
    }
}

TEST_F(TurntableTest, ASpinGoesOnWhileThePanelIsClosedAndPaysOnce) {
    // A free spin takes five minutes to come due; without this skip only the video spin is
    // offered.
    clocks::SkipCalendar(5min);
    Open();
    TapAndWait("SpinButton");
    TapAndWait("CloseButton");
    EXPECT_FALSE(Player::Sees("Wheel"));
    Open();
    EXPECT_FALSE(Player::Sees("SpinButton") || Player::Sees("VideoSpinButton"));
    TapAndWait("CloseButton");
    Play(Level(2));

    // Twice the length of a spin, so that a second payment would also have been heard.
    player.Wait(2 * kSpinSeconds);
    EXPECT_THAT(Heard(EventMessage::EventType::GetKey), testing::SizeIs(1));
    Open();
    EXPECT_EQ(StatsManager::KeyCount(), 2 + PrizeUnderPointer());
    EXPECT_TRUE(Player::Sees("VideoSpinButton"));
}

TEST_F(TurntableTest, TheWaitForTheNextFreeSpinRunsOnWhileTheGameIsClosed) {
    clocks::SkipCalendar(5min);
    Open();
    player.Tap("SpinButton");
    player.Wait(kSpinSeconds + 1);

    // Four minutes closed and one skipped make the five, so the closed time has to count for the
    // spin to be free.
    Restart(4min);
    Play(Level(1));
    TapAndWait("AddKeyButton");
    EXPECT_FALSE(Player::Sees("SpinIsFree"));
    clocks::SkipCalendar(1min);
    player.Frames(1);
    EXPECT_TRUE(Player::Sees("SpinIsFree"));
    TapAndWait("ToTurntable");
    EXPECT_TRUE(Player::Sees("SpinButton"));
}

TEST_F(TurntableTest, AVideoUnlocksOneSpinWhichClosingThrowsAwayAfterAsking) {
    Open();
    EXPECT_FALSE(Player::Sees("SpinButton"));
    TapAndWait("VideoSpinButton");
    TapAndWait("MessageConfirm");
    player.WaitFor("SpinButton");
    player.Wait(0.5f);

    TapAndWait("CloseButton");
    EXPECT_TRUE(Player::Reads("是否要退出？"));
    TapAndWait("MessageCancel");
    // Cancelling keeps the unlocked spin; confirming, further down, closes the panel and loses it.
    EXPECT_TRUE(Player::Sees("SpinButton"));
    TapAndWait("CloseButton");
    TapAndWait("MessageConfirm");
    EXPECT_FALSE(Player::Sees("Wheel"));
    Open();
    EXPECT_FALSE(Player::Sees("SpinButton"));
}

}  // namespace
