#pragma once

#include <limits>

#include "engine/events/subscription.h"
#include "engine/time/clocks.h"

enum class FramePhase {
    Systems,   ///< after input, before anything else: the entity systems
    Watchers,  ///< after component steps and routines, before tweens
    End,       ///< after end-of-frame steps, before destruction and drawing
};

/// Timers and watchers. None runs in the frame in which it was made; all go on while their owner is hidden
/// and end with it. One that throws is logged and ends.
namespace timers {

Subscription After(Owner owner, float seconds, Action action);
Subscription AfterRealTime(Owner owner, float seconds, Action action);
Subscription AfterFrames(Owner owner, int frames, Action action);
/// First after `delay`, then every `interval` seconds, at most once a frame.
Subscription Repeat(Owner owner, float delay, float interval, Action action);
Subscription EveryFrame(Owner owner, Action action, FramePhase phase = FramePhase::Watchers);
/// Once, in the first frame in which `condition` holds.
Subscription When(Owner owner, std::function<bool()> condition, Action action);

/// Reads once a frame, and reports each value that differs from the one before.
template <class Read, class Value = std::decay_t<std::invoke_result_t<Read>>>
Subscription WatchChanges(Owner owner, Read read, std::type_identity_t<Callback<const Value&>> changed) {
    return EveryFrame(owner, [read, changed, last = read()]() mutable {
        if (Value value = read(); !(value == last)) changed(last = std::move(value));
    });
}

/// `WatchChanges` that also reports the present value, at once.
template <class Read, class Value = std::decay_t<std::invoke_result_t<Read>>>
Subscription WatchValue(Owner owner, Read read, std::type_identity_t<Callback<const Value&>> changed) {
    const Subscription watching = WatchChanges(owner, read, changed);
    changed(read());
    return watching;
}

/// A listener that passes each call on `seconds` later.
template <class... Args>
Callback<const Args&...> Delayed(Owner owner, float seconds, std::type_identity_t<Callback<const Args&...>> listener) {
    return [=](const Args&... args) { After(owner, seconds, [=] { listener(args...); }); };
}

/// An action that ignores every call within `seconds` of the last one it took.
Action Throttled(float seconds, Action action);
/// An action that runs once its calls have stopped for `frames` frames.
Action Debounced(Owner owner, int frames, Action action);

void RunPhase(FramePhase phase);

}  // namespace timers
