/*
 * Tests the two dispatchers that run work inside the frame loop. One calls Init on handlers of
 * objects placed after it was created, the other runs posted actions and passes on focus changes.
 * Both must outlast an exception thrown by the code they call, which ends up in the log.
 */
#include "foundation/startup/app_dispatcher.h"
#include "foundation/startup/init_dispatcher.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class InitCounter : public Component, public IMonoInitHandler {
public:
    int count = 0;
    void Init() override { ++count; }
};
COMPONENT(InitCounter);

// Sits in front of a counter on the same object, to show that the failure of one handler does not
// keep the next from running.
class InitThrower : public Component, public IMonoInitHandler {
    void Init() override { throw std::runtime_error("not today"); }
};
COMPONENT(InitThrower);

using DispatcherTest = EngineTest;

TEST_F(DispatcherTest, InitialisesOnceWhatIsPlacedAfterItWhateverFails) {
    Place("- {name: Early, with: [MonoInitiator, InitCounter]}");
    MonoInitDispatcher::CheckInstance();
    Place(R"(
- {name: Doomed, with: [MonoInitiator, InitThrower]}
- name: Hidden
  active: false
  with: [MonoInitiator, InitThrower, InitCounter]
  children: [{name: Child, with: [InitCounter]}])");
    // Destroyed before a frame has passed, so its handler must not run; otherwise a second error
    // would be logged.
    Get("Doomed")->Destroy();
    player.Frames(3);
    EXPECT_EQ(Get<InitCounter>("Early")->count, 0);
    // Initialised although inactive, and still once after three frames.
    EXPECT_EQ(Get<InitCounter>("Hidden")->count, 1);
    // The child has no MonoInitiator of its own, and its parent's does not cover it.
    EXPECT_EQ(Get<InitCounter>("Child")->count, 0);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Hidden", HasSubstr("not today")));
}

TEST_F(DispatcherTest, RunsPostedActionsInOrderAndTheirOwnPostsAFrameLater) {
    AppDispatcher::CheckInstance();
    std::string ran;
    // Posts from a job and waits for it, so the three actions are queued before the frame begins.
    Job::Start([&] {
        AppDispatcher::PostTask([] { throw std::runtime_error("not today"); });
        // The inner action is queued while the queue is being run, so "c" comes one frame after
        // "b".
        AppDispatcher::PostTask([&] { AppDispatcher::PostTask([&] { ran += "c"; }); });
        AppDispatcher::PostTask([&] { ran += "b"; });
    }).Wait();
    player.Frames(1);
    EXPECT_EQ(ran, "b");
    player.Frames(1);
    EXPECT_EQ(ran, "bc");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("not today")));
}

TEST_F(DispatcherTest, PassesFocusChangesOn) {
    List<bool> seen;
    AppDispatcher::OnAppFocusChange().Subscribe(canvas, [&](bool hasFocus) { seen.push_back(hasFocus); });
    AppDispatcher::CheckInstance();
    run->focusChanged.Invoke(false);
    run->focusChanged.Invoke(true);
    EXPECT_THAT(seen, ElementsAre(false, true));
}

}  // namespace
