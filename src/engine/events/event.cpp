/*
 * Calls listeners from a list that is replaced on each addition, so a call under way goes on
 * through the list it began with. An event runs its bindings first and its listeners after them.
 */
#include "engine/events/event.h"

#include "engine/content/types.h"
#include "engine/core/logs.h"

Subscription Listeners::Add(Owner owner, Function function) {
    auto grown = std::make_shared<std::vector<std::shared_ptr<Listener>>>();
    if (listeners_) {
        // Ended listeners are dropped here, since cancelling only sets a flag.
        std::ranges::copy_if(*listeners_, std::back_inserter(*grown),
                             [](const auto& listener) { return listener->subscription.IsActive(); });
    }
    const Subscription subscription(owner);
    grown->push_back(std::make_shared<Listener>(Listener{subscription, std::move(function)}));
    listeners_ = std::move(grown);
    return subscription;
}

void Listeners::Call(const void* argument) const {
    const auto listeners = listeners_;
    if (!listeners) return;
    for (const auto& listener : *listeners) {
        // Checked just before the call, as an earlier listener may have cancelled this one.
        if (listener->subscription.IsActive()) Guarded([&] { listener->function(argument); });
    }
}

bool Listeners::IsEmpty() const {
    return !listeners_ ||
           std::ranges::none_of(*listeners_, [](const auto& listener) { return listener->subscription.IsActive(); });
}

void Listeners::Clear() {
    if (!listeners_) return;
    // Cancelling also silences calls that still hold the old list.
    for (const auto& listener : *listeners_) listener->subscription.Cancel();
    listeners_.reset();
}

void EventBase::Call(const void* argument) const {
    // Copied before the bindings run, so a listener that a binding adds waits for the next call.
    const Listeners listeners = listeners_;
    for (const Binding& binding : std::vector(bindings)) {
        if (!binding.target) continue;
        Guarded(
            [&] { binding.operation->call(*binding.target, binding.argument ? binding.argument.get() : argument); });
    }
    listeners.Call(argument);
}

Subscription Event<void>::Subscribe(Owner owner, Action listener) {
    return listeners_.Add(owner, [listener = std::move(listener)](const void*) { listener(); });
}
