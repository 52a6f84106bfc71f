/*
 * Puts a timer's settings on its entity and counts the running timers in a job. `OnUpdate` picks
 * the timers and seeds `random_` on the main thread before the job starts; after that only the job
 * advances it. A timer that reaches its target draws its next duration and is announced through
 * the broker.
 */
#include "foundation/entities/timer_system.h"

#include "foundation/events/event_message.h"

namespace {

std::uint32_t XorShift(std::uint32_t state) {
    state ^= state << 13;
    state ^= state >> 17;
    return state ^ (state << 5);
}

/// In [0, 1), from as many bits as a float holds.
float ToUnit(std::uint32_t bits) { return static_cast<float>(bits >> 8) * 0x1p-24f; }

// A base of zero or less switches a timer off, and one without `autoReset` stops after its first
// round.
bool IsCounting(const TimerDataCpn& timer) { return timer.durationBase > 0 && (timer.autoReset || !timer.finished); }

}  // namespace

void TimerEntity::Init() {
    manager->Add(entity,
                 TimerDataCpn{.durationBase = targetDuration, .durationRange = durationRange, .autoReset = autoReset});
}

void TimerSystem::OnUpdate() {
    if (timers_.Entities().empty()) return;
    random_ = XorShift(rng::Bits());
    ScheduleWhere(
        timers_.Entities(), [this](Entity entity) { return IsCounting(manager.Get<TimerDataCpn>(entity)); },
        [this, seconds = clocks::Delta()](Entity entity) { Count(entity, seconds); });
}

void TimerSystem::Count(Entity entity, float seconds) {
    auto& timer = manager.Get<TimerDataCpn>(entity);
    if (timer.targetDuration <= 0) timer.targetDuration = DrawDuration(timer);
    timer.currentDuration += seconds;
    timer.finished = timer.currentDuration >= timer.targetDuration;
    if (!timer.finished) return;

    // The overshoot carries into the next round, so a repeating timer does not drift: 2.25 s
    // against a target of 2 leaves 0.25. A frame announces at most one end per timer; whatever is
    // left counts in the next.
    timer.currentDuration = timer.autoReset ? timer.currentDuration - timer.targetDuration : 0;
    timer.targetDuration = DrawDuration(timer);
    broker::Publish(EventMessage{.type = EventMessage::EventType::TimerFinish,
                                 .senderName = manager.Get<NameCpn>(entity).name.ToString(),
                                 .senderEntity = entity});
}

float TimerSystem::DrawDuration(const TimerDataCpn& timer) {
    random_ = XorShift(random_);
    // A base of 10 with the range 0.5 to 1.5 and a draw of 0.5 gives 10 × 1.0 = 10 seconds.
    return timer.durationBase * std::lerp(timer.durationRange.x, timer.durationRange.y, ToUnit(random_));
}

COMPONENT(TimerEntity, FIELDS(targetDuration, durationRange, autoReset));
