/*
 * Checks what runs when: routines, timers, the pause, throttled calls, tasks and messages
 * published by other threads. Note makes an action that adds a line to `notes`, and the tests
 * compare those lines after a known stretch of simulated time. Hiding the object of `host` ends
 * the routine it runs but leaves its timers going.
 */
#include "support/engine_test.h"

using testing::ElementsAre;

namespace {

class TimeTest : public EngineTest {
protected:
    Action Note(std::string line) {
        return [this, line] { notes.push_back(line); };
    }
    Routine Inner() {
        notes.push_back("inner");
        co_await Seconds(0.5f);
    }
    Routine Outer() {
        co_await Inner();
        notes.push_back("hides");
        host->Object()->SetActive(false);
        notes.push_back("runs on");
        co_await NextFrame();
        notes.push_back("never");
    }

    List<std::string> notes;
    Ref<Component> host = SceneObject::Create("Host", canvas)->AddComponent<CanvasGroup>();
};

TEST_F(TimeTest, ARoutineEndsAtItsNextWaitOnceHiddenWhileTimersGoOn) {
    host->StartRoutine(Outer());
    timers::After(host, 1, Note("timer"));
    // Thirty frames make half a second, so 29 fall just short of Inner's wait and one more ends
    // it. Showing the host again afterwards does not bring the routine back.
    player.Frames(29);
    EXPECT_THAT(notes, ElementsAre("inner"));
    player.Frames(1);
    host->Object()->SetActive(true);
    host->Object()->SetActive(false);
    player.Frames(30);
    EXPECT_THAT(notes, ElementsAre("inner", "hides", "runs on", "timer"));
}

TEST_F(TimeTest, OnlyRealTimeGoesOnInAPause) {
    timers::After(host, 0.1f, Note("game"));
    timers::AfterRealTime(host, 0.2f, Note("real"));
    // The game timer is due first, but it stands still during the pause, so the real one overtakes
    // it.
    clocks::SetPaused(true);
    player.Wait(1);
    clocks::SetPaused(false);
    player.Wait(1);
    EXPECT_THAT(notes, ElementsAre("real", "game"));
}

TEST_F(TimeTest, AWatcherThatThrowsIsLoggedOnceAndTheFrameGoesOn) {
    // Indexing an empty List throws; three frames still leave a single error.
    timers::EveryFrame(host, [] { List<int>()[0] = 1; });
    timers::AfterFrames(host, 1, Note("next"));
    player.Frames(3);
    EXPECT_EQ(log.TakeErrors().Count(), 1);
    EXPECT_THAT(notes, ElementsAre("next"));
}

TEST_F(TimeTest, ThrottleTakesTheFirstCallAndDebounceTheLast) {
    const Action throttled = timers::Throttled(1, Note("throttled")),
                 debounced = timers::Debounced(host, 10, Note("debounced"));
    // Twenty calls two frames apart take 40 frames, less than the throttle's one second. Each call
    // restarts the debounce, whose 10 counts frames: 2 have passed since the last call, so 8 more
    // set it off.
    for (int i = 0; i < 20; ++i, player.Frames(2)) throttled(), debounced();
    EXPECT_THAT(notes, ElementsAre("throttled"));
    player.Frames(8);
    EXPECT_THAT(notes, ElementsAre("throttled", "debounced"));
}

TEST_F(TimeTest, AFailingTaskCancelsItsSiblingsAndSkipsWhatFollows) {
    const Task failing = Task::Delay(0.1f).Then(Task([](TaskRun) { throw std::runtime_error("broken"); }));
    const Task whole =
        Task::All({Task::Delay(5).OnCancel(Note("sibling cancelled")), failing}).Then(Task().OnStart(Note("never")));
    whole.OnStart(Note("start")).OnError(Note("error")).Start(Note("reported"));
    player.Wait(0.2f);
    EXPECT_THAT(std::exchange(notes, {}), ElementsAre("start", "sibling cancelled", "error", "reported"));

    // Cancelling reaches the inner task first, and it is not reported as an error.
    whole.OnCancel(Note("cancelled")).Start().Cancel();
    player.Wait(0.2f);
    EXPECT_THAT(notes, ElementsAre("sibling cancelled", "cancelled"));
}

using DispatcherHandOverTest = TimeTest;

TEST_F(DispatcherHandOverTest, WorkersMayPublishWhileTheMainThreadSubscribes) {
    int received = 0;
    broker::SubscribeOnMainThread<int>(
        host, [](int number) { return number % 2 == 0; }, [&] { ++received; });
    List<Job> jobs;
    for (int i = 0; i < 200; ++i) {
        jobs.push_back(Job::Start([i] { broker::Publish(i); }));
        broker::Subscribe<int>(host, [] {}).Cancel();
    }
    for (const Job& job : jobs) job.Wait();
    // Messages wait for the next frame on the main thread, so the workers never touch `received`.
    // Of the numbers 0 to 199, the 100 even ones pass the filter.
    EXPECT_EQ(received, 0);
    player.Frames(1);
    EXPECT_EQ(received, 100);
}

}  // namespace
