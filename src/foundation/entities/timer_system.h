#pragma once

#include "foundation/entities/entity_holder.h"
#include "foundation/entities/name_component.h"
#include "foundation/entities/world.h"

/// Times are seconds.
struct TimerDataCpn {
    float durationBase = 0;
    /// Each round lasts the base times a factor drawn from this range.
    Vec2 durationRange;
    bool autoReset = false;
    float currentDuration = 0;
    /// 0 until it is drawn.
    float targetDuration = 0;
    bool finished = false;
};

/// A timer on its object's entity, which announces its end with `TimerFinish`.
class TimerEntity : public GameObjectEntityComponent {
public:
    float targetDuration = 0;
    Vec2 durationRange{1, 1};
    bool autoReset = false;

private:
    void Init() override;
};

/// Counts the timers on a worker thread, and publishes `TimerFinish` from there.
class TimerSystem : public EntitySystem {
private:
    void OnUpdate() override;
    void Count(Entity entity, float seconds);
    float DrawDuration(const TimerDataCpn& timer);

    EntityQuery timers_ = EntityQuery::With<TimerDataCpn, NameCpn>();
    /// The job's own generator, as the run's belongs to the main thread.
    std::uint32_t random_ = 0;
};
