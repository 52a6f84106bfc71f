/*
 * Keeps the run's timers in three lists, one per frame phase, and runs what is due when `RunPhase`
 * is called for that phase. The makers differ in the condition they hand to `Add`: one-shot timers
 * go through `When`, which is polled in the Watchers phase, while `EveryFrame` has no condition.
 * Cancelling a subscription only marks its timer; the entry leaves the list at the end of a pass.
 */
#include "engine/time/timers.h"

#include <array>
#include <deque>

#include "engine/core/logs.h"
#include "engine/core/run.h"

namespace timers {
namespace {

struct Timer {
    Subscription subscription;
    // Ascending within a list, since `Add` appends, so `RunPhase` can stop at the first timer made
    // in the present frame.
    std::int64_t madeInFrame;
    /// Empty for one that runs in every frame.
    std::function<bool()> isDue;
    Action action;
    bool once;
};

struct Timers {
    std::array<std::deque<Timer>, 3> byPhase;  // a deque keeps a running timer in place while others are added
};

Subscription Add(Owner owner, FramePhase phase, std::function<bool()> isDue, Action action, bool once) {
    const Subscription subscription(owner);
    PerRun<Timers>().byPhase[static_cast<int>(phase)].push_back(
        {subscription, clocks::FrameCount(), std::move(isDue), std::move(action), once});
    return subscription;
}

}  // namespace

Subscription When(Owner owner, std::function<bool()> condition, Action action) {
    return Add(owner, FramePhase::Watchers, std::move(condition), std::move(action), true);
}

Subscription After(Owner owner, float seconds, Action action) {
    const double due = clocks::Time() + seconds - clocks::kTolerance;
    return When(
        owner, [due] { return clocks::Time() >= due; }, std::move(action));
}

Subscription AfterRealTime(Owner owner, float seconds, Action action) {
    const double due = clocks::RealTime() + seconds - clocks::kTolerance;
    return When(
        owner, [due] { return clocks::RealTime() >= due; }, std::move(action));
}

Subscription AfterFrames(Owner owner, int frames, Action action) {
    const std::int64_t due = clocks::FrameCount() + frames;
    return When(
        owner, [due] { return clocks::FrameCount() >= due; }, std::move(action));
}

Subscription Repeat(Owner owner, float delay, float interval, Action action) {
    auto isDue = [due = clocks::Time() + delay - clocks::kTolerance, interval]() mutable {
        if (clocks::IsPaused() || clocks::Time() < due) return false;
        // Counts on from the planned moment, so late frames cause no drift: with delay 1 and
        // interval 0.5, a frame at 2.2 runs it once, and the next two frames make up for 1.5 and
        // 2.
        due += interval;
        return true;
    };
    return Add(owner, FramePhase::Watchers, isDue, std::move(action), false);
}

Subscription EveryFrame(Owner owner, Action action, FramePhase phase) {
    return Add(owner, phase, nullptr, std::move(action), false);
}

Action Throttled(float seconds, Action action) {
    // Copies of the action share `openAt`, so a call taken by one closes them all.
    return [seconds, action, openAt = std::make_shared<double>(0)] {
        if (clocks::Time() < *openAt) return;
        *openAt = clocks::Time() + seconds;
        action();
    };
}

Action Debounced(Owner owner, int frames, Action action) {
    return [owner, frames, action, waiting = std::make_shared<Subscription>()] {
        waiting->Cancel();
        *waiting = AfterFrames(owner, frames, action);
    };
}

void RunPhase(FramePhase phase) {
    auto& list = PerRun<Timers>().byPhase[static_cast<int>(phase)];
    const std::int64_t frame = clocks::FrameCount();
    // By index, since an action may add timers, which invalidates the iterators of a deque.
    for (std::size_t i = 0; i < list.size() && list[i].madeInFrame < frame; ++i) {
        Timer& timer = list[i];
        if (!timer.subscription.IsActive()) continue;
        const bool wentWell = Guarded([&] {
            if (timer.isDue && !timer.isDue()) return;
            // Before the action, so that a one-shot timer is already spent while its action runs.
            if (timer.once) timer.subscription.Cancel();
            timer.action();
        });
        if (!wentWell) timer.subscription.Cancel();
    }
    // Only after the loop, because erasing moves the elements that `timer` refers to.
    std::erase_if(list, [](const Timer& timer) { return !timer.subscription.IsActive(); });
}

}  // namespace timers
