/*
 * Runs timers as entities and checks when their finish messages arrive. The fixture starts the
 * entity systems and the init dispatcher, then subscribes to the finish event and stores each
 * arrival as seconds since the latest StartTimer. StartTimer places an object whose components
 * turn it into a timer entity, and the tests let time pass and compare the stored moments.
 */
#include <thread>

#include "foundation/entities/timer_system.h"
#include "foundation/events/event_message.h"
#include "foundation/startup/entity_systems.h"
#include "support/engine_test.h"

namespace {

class TimerEntityTest : public EngineTest {
protected:
    TimerEntityTest() {
        StartEntitySystems();
        // The dispatcher has to exist before a timer is placed, since it initialises what is
        // placed after it.
        MonoInitDispatcher::CheckInstance();
        EventMessage::Subscribe(canvas, EventMessage::EventType::TimerFinish, [this](const EventMessage& message) {
            // The object is called "Clock(Clone)", so the sender's name comes without the suffix.
            EXPECT_EQ(message.senderName, "Clock");
            finishes.push_back(clocks::Time() - startedAt);
        });
    }

    Ref<SceneObject> StartTimer(std::string_view fields) {
        // The object is placed inactive on purpose: its timer has to run all the same. In the
        // format text a doubled brace prints one brace, so the fields end up inside a pair of
        // their own.
        const Ref<SceneObject> placed = Place(Format(R"(
- name: Clock(Clone)
  active: false
  with: [MonoInitiator, GameObjectEntityHolder, TimerEntity: {{{}}}])",
                                                     fields));
        // One frame lets the timer be set up before the reference time is taken.
        player.Frames(1);
        startedAt = clocks::Time();
        return placed->Child(0);
    }

    double startedAt = 0;
    List<double> finishes;
};

TEST_F(TimerEntityTest, AOneShotFiresOnceFromAWorkerAndOneWithoutDurationNever) {
    // Starts as the test's own thread, so the final comparison also fails if no message arrives at
    // all.
    std::thread::id publisher = std::this_thread::get_id();
    broker::Subscribe<EventMessage>(canvas, [&] { publisher = std::this_thread::get_id(); });
    // Without a duration it must stay silent although it repeats; one stray finish would add an
    // entry to the list.
    StartTimer("autoReset: true");
    StartTimer("targetDuration: 2");
    player.Wait(5);
    EXPECT_THAT(finishes, testing::ElementsAre(testing::DoubleNear(2, 0.02)));
    EXPECT_NE(publisher, std::this_thread::get_id());
}

TEST_F(TimerEntityTest, ARepeatingOneCarriesItsOvershootAndEndsWithItsObject) {
    const Ref<SceneObject> clock = StartTimer("targetDuration: 1, autoReset: true");
    const Entity entity = GameObjectEntityHolder::EntityOf(clock);
    // 13 frames of 0.08 make 1.04 seconds: one finish at 1, and 0.04 carried into the next round.
    for (int frame = 0; frame < 13; ++frame) run->Frame(0.08f);
    EXPECT_EQ(finishes.Count(), 1);
    EXPECT_NEAR(EntityManager::Default().Get<TimerDataCpn>(entity).currentDuration, 0.04f, 1e-4f);

    clock->Destroy();
    player.Wait(2);
    EXPECT_EQ(finishes.Count(), 1);
    EXPECT_TRUE(GameObjectEntityHolder::EntityTransformDic().empty());
    // The freed index is handed out again, yet the old handle must not pass for the new entity
    // that now holds it.
    EXPECT_EQ(EntityManager::Default().CreateEntity().index, entity.index);
    EXPECT_FALSE(EntityManager::Default().Exists(entity));
}

TEST_F(TimerEntityTest, EachRoundIsDrawnFromTheRange) {
    StartTimer("targetDuration: 1, durationRange: [0.5, 1.5], autoReset: true");
    player.Wait(40);
    List<double> rounds;
    // Takes gaps between neighbouring finishes; for finishes at 0.8 and 2.1 the round is 1.3. The
    // first round has no predecessor and is left out.
    for (int i = 1; i < finishes.Count(); ++i) rounds.push_back(finishes[i] - finishes[i - 1]);
    ASSERT_FALSE(rounds.empty());
    // With some 40 rounds the extremes should come near 0.5 and 1.5 without having to hit them, so
    // 0.48 to 0.72 and 1.28 to 1.52 are accepted.
    EXPECT_NEAR(std::ranges::min(rounds), 0.6, 0.12);
    EXPECT_NEAR(std::ranges::max(rounds), 1.4, 0.12);
}

}  // namespace
