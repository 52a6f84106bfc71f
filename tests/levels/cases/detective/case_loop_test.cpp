/*
 * Plays the detective cases through a running game, from the menu over the questions and the chase
 * to the reward and the next case. The fixture starts a session and clears the opening screens;
 * the tests then tap buttons by name and wait for what appears. Results are read from the screen
 * and from the static state of DetectiveLevelManager and StatsManager. Each helper relies on the
 * screen the one before it leaves: Investigate opens a case, SolveCase answers it, and the chase
 * follows the alarm.
 */
#include <gmock/gmock.h>

#include "foundation/save/save_handler.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/texts/localisation.h"
#include "gameflow/case_screens/step_guide.h"
#include "gameflow/progress/detective_level_manager.h"
#include "gameflow/progress/stats_manager.h"
#include "player/case_moves.h"
#include "player/game_session.h"
#include "services/attendance/network_notice.h"

namespace {

using namespace case_moves;
using namespace std::chrono_literals;
using Cases = DetectiveLevelManager;

/// No answer of the first cases lies in this corner.
const Vec2 kNowhere{-320, -330};

/// The shipped cases in the whole game, played by touch.
class CaseLoopTest : public testing::Test {
protected:
    // The log, the session and the player are members, so they are ready before this body runs.
    CaseLoopTest() { Settle(); }
    // Makes an error logged during any of these tests fail it, even where its own checks pass.
    ~CaseLoopTest() override { EXPECT_THAT(log.TakeErrors(), testing::IsEmpty()); }

    // Has to run again after every restart, since a new run of the game may open the attendance
    // window over the menu.
    void Settle() {
        StatsManager::FinishedTutorial(TutorialType::Main);
        SaveHandler::SetSystemData(kNetworkNoticeKey, true, true);
        player.Wait(2);
        if (Player::Sees("Attendance")) Tap("CloseButton");
    }
    // Cases count from 1 but Levels() from 0, so case 4 is Levels()[3]. Unlocking it directly
    // spares the test the cases before it.
    void Investigate(int number) {
        Cases::Levels()[number - 1]->Unlock();
        Tap("DetectiveButton");
        Tap(Format("Case{}", number));
        ReadIntroduction(player);
    }
    void ReachReward(int number) {
        Investigate(number);
        SolveCase(player);
        Tap("RaiseAlarm");
        WinChase(player);
    }
    void Tap(std::string_view button) { TapWhenReady(player, button); }
    /// Much quicker than the player's taps, from which a shrinking button would slip away.
    void TapTwice(const char* button) {
        // The place is read once, before the first tap, so the second lands on the same spot
        // whatever the first has done to the button.
        player.WaitFor(button);
        player.Wait(1);
        const Vec2 place = Spot(button).OnScreen();
        for (int tap = 0; tap < 2; ++tap) {
            input::ReportFingerDown(0, place);
            player.Frames(1);
            input::ReportFingerUp(0);
            player.Frames(1);
        }
    }
    void WaitForText(const std::string& text) {
        player.WaitUntil([&] { return Player::Reads(text); }, text);
    }
    void WaitForCase(int number) {
        // CurrentLevelIndex counts from 1, unlike the places in Levels(). The number alone is not
        // enough, for the level must also be placed before a test goes on.
        player.WaitUntil([=] { return Cases::CurrentLevelIndex() == number && Cases::IsLevelPlaced(); }, "the case");
    }

    // Stands before the session, so that it listens before the game starts and is destroyed after
    // it.
    logs::Capture log;
    GameSession session;
    Player player;
};

TEST_F(CaseLoopTest, HeartsRunOutAndComeBackByVideoOrWithTime) {
    Investigate(2);
    for (int hearts = 2; hearts >= 0; --hearts) {
        Submit(player, kNowhere);
        player.WaitFor("Wrong");
        // Adds up three yes-or-no answers, which counts the hearts on show: 2, 1 and 0 after the
        // three misses.
        EXPECT_EQ(Player::Sees("Heart1") + Player::Sees("Heart2") + Player::Sees("Heart3"), hearts);
        Tap("TryAgain");
        player.Wait(1);
    }
    // Sends the right answer, so that the absence of "Correct" can only come from the lack of
    // hearts.
    Submit(player, CurrentAnswer());
    EXPECT_FALSE(Player::Sees("Correct")) << "without a heart nothing is judged";
    Tap("RefillHearts");
    Tap("MessageConfirm");
    player.WaitUntil([] { return !Player::Sees("HealthOffer"); }, "the offer to close");
    EXPECT_EQ(Cases::PlayerHealth(), 3);

    // The refill gave three hearts and these misses spend them all. With 170 seconds given to the
    // restart, exactly one is back.
    for (int miss = 0; miss < 3; ++miss) Miss(player, kNowhere);
    session.Restart(170s);
    Settle();
    EXPECT_EQ(Cases::PlayerHealth(), 1);
}

TEST_F(CaseLoopTest, TipsCostAKeyAndThenAVideo) {
    Investigate(2);
    const std::string tip = Cases::currentLevel()->levelTips[0];
    // Leaves exactly one key, whatever the player starts with: the first tip can be paid with it,
    // and the second must be offered for a video.
    StatsManager::UseKey("test", {}, StatsManager::KeyCount() - 1);

    Submit(player, kNowhere);
    player.WaitFor("ForKey");
    Tap("AskTip");
    WaitForText(tip);
    EXPECT_EQ(StatsManager::KeyCount(), 0);
    Tap("TipDone");
    player.Wait(1);

    Submit(player, kNowhere);
    player.WaitFor("ForVideo");
    Tap("AskTip");
    // The tip must stay hidden until the message is confirmed; asking alone does not reveal it.
    EXPECT_FALSE(Player::Reads(tip));
    Tap("MessageConfirm");
    WaitForText(tip);
}

TEST_F(CaseLoopTest, ARightAnswerAdvancesOneStepAndRestartingGoesBack) {
    Investigate(4);
    EXPECT_TRUE(Player::Reads("B说了假话"));
    Submit(player, CurrentAnswer());
    // The second tap must not skip a question: steps count from 0, so after one right answer the
    // index is 1 and not 2.
    TapTwice("GoOn");
    player.Wait(3);
    EXPECT_EQ(Cases::CurrentLevelStepIndex(), 1);
    EXPECT_TRUE(Player::Reads("问题2") && Player::Reads(Cases::CurrentLevelQuestion()) && Player::Reads("我不挨着B"));
    EXPECT_FALSE(Player::Reads("问题1"));

    // The introduction is read twice: once when the story is opened again, and once more because
    // the reset starts the case over.
    Tap("StoryButton");
    ReadIntroduction(player);
    Tap("ResetButton");
    ReadIntroduction(player);
    EXPECT_TRUE(Player::Reads("问题1") && Player::Reads("B说了假话"));
}

TEST_F(CaseLoopTest, TheGuidePointsAtFirstAndThenOnlyHelpsWhoIsStuck) {
    Investigate(1);
    EXPECT_TRUE(Player::Sees("GuideArrow"));
    SolveStep(player);
    // Together with the wait below this sets the range for the arrow: not yet there after 8
    // seconds of idling, but there within about 3 more.
    player.Wait(8);
    EXPECT_FALSE(Player::Sees("GuideArrow") || Player::Sees("GuideText"));
    player.WaitFor("GuideArrow", 3);
    EXPECT_EQ(Player::Find("GuideArrow")->Position(), Player::Find("PawPrints")->Position());

    SolveStep(player);
    // A miss calls up the guide's text at once, but without the arrow that would give the place
    // away.
    Miss(player, kNowhere);
    EXPECT_TRUE(Player::Sees("GuideText"));
    EXPECT_FALSE(Player::Sees("GuideArrow"));
}

TEST_F(CaseLoopTest, GuidesAndStatementsSpeakThePlayersScript) {
    for (const int number : {1, 4}) {
        // Ends the running session before another one starts with its own locale. That one lives
        // until the end of the pass.
        session.Quit();
        const GameSession traditional({.locale = "zh_TW"});
        Settle();
        Investigate(number);
        if (number == 4) {
            EXPECT_TRUE(Player::Reads("B說了假話") && Player::Reads("C沒說真話"));
            // Searches the stored text of every label, because finding the traditional line does
            // not rule out a simplified one beside it.
            EXPECT_FALSE(std::ranges::any_of(Player::FindComponents<Label>(), [](const Ref<Label>& label) {
                return Contains(label->text, "B说了假话");
            })) << "the simplified line itself to show nowhere";
            continue;
        }
        SolveStep(player);
        player.WaitFor("GuideText", 15);
        const std::string& stored = ZXGuide::Instance->guideDes[1];
        EXPECT_EQ(Player::Find("GuideText")->Require<Label>()->text, LocalLanguage::getLocalTxt(stored));
        // Shows that the conversion really changes this text; otherwise the comparison above would
        // also hold for a guide left unconverted.
        EXPECT_NE(LocalLanguage::getLocalTxt(stored), stored);
    }
}

TEST_F(CaseLoopTest, ALostChaseIsRunAgainAndTheFirstCasePaysWithoutVideoOrNetwork) {
    Investigate(1);
    SolveCase(player);
    Tap("RaiseAlarm");
    // Nobody drums after this tap, so the chase is lost by waiting, and the next Tap holds on
    // until ChaseAgain can be pressed.
    Tap("StartChase");
    Tap("ChaseAgain");
    WinChase(player);

    const int keys = StatsManager::KeyCount();
    player.Key(ControlKey::ToggleNetwork);
    Tap("ClaimReward");
    // The double tap must pay once: two keys more, not four. With the network off, it also shows
    // that the first case asks for neither a connection nor a video.
    TapTwice("TakeReward");
    WaitForCase(2);
    EXPECT_EQ(StatsManager::KeyCount(), keys + 2);
}

TEST_F(CaseLoopTest, EveryPressOfTheDrumIsAStepFromTheFirstOn) {
    Investigate(2);
    SolveCase(player);
    Tap("RaiseAlarm");
    player.WaitFor("StartChase");
    player.Wait(1);
    // The quickest drummer: a frame down and a frame up, from the press that starts the chase onwards, while the
    // button still swells from the press before.
    const Vec2 place = Spot("StartChase").OnScreen();
    // Uses raw finger reports, not Tap, which would wait for the button to be ready and so hide a
    // press that gets lost.
    const auto drum = [&] {
        input::ReportFingerDown(0, place);
        player.Frames(1);
        input::ReportFingerUp(0);
        player.Frames(1);
    };
    drum();
    // Read after the press that starts the chase. The first press of the loop must then bring the
    // officer to start + 30, and the fifth to start + 150.
    const float start = Player::Find("Officer")->LocalPosition().x;
    for (int press = 1; press <= 5; ++press) {
        drum();
        EXPECT_EQ(Player::Find("Officer")->LocalPosition().x, start + 30 * press);
    }
    while (Player::Sees("RunButton")) drum();
    EXPECT_TRUE(Player::Sees("RewardOffer"));
}

TEST_F(CaseLoopTest, AfterAnEscapeTheWayOnStandsClearOfTheDrum) {
    Investigate(2);
    SolveCase(player);
    Tap("RaiseAlarm");
    Tap("StartChase");
    // Must be taken while the button still shows, since it is gone once the culprit escapes.
    const Vec2 drum = Spot("RunButton").OnScreen();
    player.WaitUntil([] { return !Player::Sees("RunButton"); }, "the escape");
    EXPECT_FALSE(Player::Sees("Runaway")) << "the culprit is away into the alley";
    player.WaitFor("GiveUpChase", 2);
    const Ref<SceneObject> underTheFinger = input::HitTest(drum);
    // The finger may hit a label or picture inside a button, so the parents are searched too. A
    // player still drumming here must not leave by accident.
    EXPECT_FALSE(underTheFinger && underTheFinger->GetComponentInParent<Button>());
    const int keys = StatsManager::KeyCount();
    Tap("GiveUpChase");
    WaitForCase(3);
    // An escape leads on to the next case but pays no keys.
    EXPECT_EQ(StatsManager::KeyCount(), keys);
}

TEST_F(CaseLoopTest, TheChaseIsSilentWithEffectsSwitchedOff) {
    SoundManager::Instance->SetEffectSoundVolume(0);
    ReachReward(1);
    EXPECT_EQ(Player::Find("CatchSound")->Require<AudioSource>()->volume, 0);
}

TEST_F(CaseLoopTest, ALaterCasePaysOnceForAVideoAndNeedsTheNetworkToGoOn) {
    ReachReward(2);
    const int keys = StatsManager::KeyCount();
    Tap("ClaimReward");
    Tap("MessageConfirm");
    player.WaitFor("RewardView");

    player.Key(ControlKey::ToggleNetwork);
    // Pressing again while offline must neither open the next case nor pay more. After these two
    // presses and the one that succeeds, the total is still only two keys up.
    for (int press = 0; press < 2; ++press) {
        Tap("TakeReward");
        WaitForText("网络连接失败");
        Tap("MessageConfirm");
    }
    EXPECT_FALSE(Cases::Levels()[2]->IsUnlocked());

    player.Key(ControlKey::ToggleNetwork);
    Tap("TakeReward");
    WaitForCase(3);
    EXPECT_EQ(StatsManager::KeyCount(), keys + 2);
}

TEST_F(CaseLoopTest, GoingOnToTheFifthCaseOpensTheThemes) {
    // Walks back from a case to the screen with the theme button, which is also where the next
    // Investigate can begin.
    const auto themesAreOpen = [this] {
        for (const char* back : {"HomeButton", "BackButton"}) {
            player.Wait(4);  // an interstitial may come first
            Tap(back);
        }
        player.WaitFor("ThemeButton");
        player.Wait(1);
        return Player::Sees("ThemesOpen");
    };
    Investigate(4);
    // Having the fourth case unlocked and opened is not enough to open the themes.
    EXPECT_FALSE(themesAreOpen());

    ReachReward(4);
    const int keys = StatsManager::KeyCount();
    Tap("DeclineReward");
    WaitForCase(5);
    // Declining gives no keys, yet it still counts as going on to the fifth case.
    EXPECT_EQ(StatsManager::KeyCount(), keys);
    EXPECT_TRUE(themesAreOpen());
}

}  // namespace
