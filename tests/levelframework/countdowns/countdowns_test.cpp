/*
 * Runs countdown and delay components in simulated time and compares their labels, tick counts and
 * node firings at chosen moments. The moments lie a little off the expected changes, so that a
 * result doesn't hang on the exact frame of a change.
 */
#include "levelframework/countdowns/timer_count.h"
#include "support/firing_test.h"

namespace {

using Countdowns = FiringTest;

TEST_F(Countdowns, TheLabelCountsDownFromOneLessAndStopsAtZero) {
    Place("- {name: Node, with: [Label, NodeController_Ex, CountDown: {text: ., second: 3, NC: .}]}");
    player.Wait(0.1f);
    // Readings come 0.1 seconds after the start and then a second apart. With second: 3 they show
    // 2, 1 and 0, the node fires with the 0, and the fourth reading proves that neither the label
    // nor the firing goes on.
    for (const auto& [shown, firings] : {std::pair{"2", 0}, {"1", 0}, {"0", 1}, {"0", 1}}) {
        EXPECT_EQ(Get<Label>("Node")->text, shown);
        EXPECT_EQ(Fired(), firings);
        player.Wait(1);
    }
}

TEST_F(Countdowns, HidingStartsTheDelayOverAndItFiresOnlyOnce) {
    Place("- {name: Node, with: [NodeController_Ex, countDownOnEnableSetUp: {time: 2, Nc: .}]}");
    // The first two showings add up to 3.4 seconds, more than the delay of 2, yet nothing fires,
    // because hiding discards the time gathered. The third lasts long enough, and the fourth must
    // not fire again.
    for (const auto& [shownFor, firings] : {std::pair{1.5f, 0}, {1.9f, 0}, {2.1f, 1}, {2.1f, 1}}) {
        Get("Node")->SetActive(true);
        player.Wait(shownFor);
        Get("Node")->SetActive(false);
        EXPECT_EQ(Fired(), firings);
    }
}

TEST_F(Countdowns, AnObjectThatShowsItselfAsItComesToLifeStaysHiddenWhenHiddenAfterwards) {
    Place(R"(
- name: Node
  active: false
  with:
    - NodeController_Ex: {CheckOnEnable: true}
    - ActivationAction: {DeactivateGos: [Stays]}
  children:
    - {name: Stays, with: [TimeReadyActive]})");
    // Node starts inactive, so this one call both brings Stays to life and, through CheckOnEnable,
    // fires the action that hides it.
    Get("Node")->SetActive(true);
    // A node fired as it is shown hides it after it came to life, and it stays hidden.
    player.Frames(2);
    EXPECT_EQ(Fired(), 1);
    EXPECT_FALSE(Get("Stays")->IsActive());
}

TEST_F(Countdowns, ATimerTicksUntilItsFinishOrItsDeath) {
    const std::string timer = R"(
- name: Node
  with:
    - Label
    - NodeController_Ex
    - ShowDJS_QF: {DJS_Amount: 2, DJS_Text: .}
    - BRYTimerCount: {Time: 1.9, Rate: 0.5, autoStart: true, timerEvent: ".:ShowDJS_QF.SetText", FinishEvent: .CheckCompletion})";
    // The same scene is placed twice, so one timer can run to its finish while the other is killed
    // halfway.
    const auto finishing = Place(timer)->Child(0), killed = Place(timer)->Child(0);
    int ticks = 0;
    killed->Require<BRYTimerCount>()->timerEvent.Subscribe(Owner::Run(), [&] { ++ticks; });
    player.Wait(0.7f);
    EXPECT_EQ(finishing->Require<Label>()->text, "1.5");
    killed->Require<BRYTimerCount>()->KillTimer();
    player.Wait(2.6f);
    EXPECT_EQ(finishing->Require<Label>()->text, "0");
    EXPECT_EQ(Fired(), 1);
    // KillTimer doesn't end the ticking: 0.7 + 2.6 = 3.3 seconds hold six intervals of 0.5, well
    // past the Time of 1.9.
    EXPECT_EQ(ticks, 6);
    // Destroying the object is what stops the ticks, so the count must still be 6 two seconds
    // later.
    killed->Destroy();
    player.Wait(2);
    EXPECT_EQ(ticks, 6);
}

}  // namespace
