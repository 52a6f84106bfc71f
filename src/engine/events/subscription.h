#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/ref.h"

using Action = std::function<void()>;

/// A function of `Args` that may also be written without parameters.
template <class... Args>
class Callback : public std::function<void(Args...)> {
public:
    Callback() = default;
    template <std::invocable<Args...> F>
    Callback(F function) : std::function<void(Args...)>(std::move(function)) {}
    template <std::invocable<> F>
    requires(!std::invocable<F, Args...>) Callback(F function)
        : std::function<void(Args...)>([function](Args...) mutable { function(); }) {}
};

/// A listener, timer or routine that is under way. It ends with its owner, so keep this only to end it sooner.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(Owner owner) : state_(std::make_shared<State>(owner)) {}

    bool IsActive() const { return state_ && !state_->ended && state_->owner.IsAlive(); }
    /// Harmless when it has ended or never began.
    void Cancel() const {
        if (state_) state_->ended = true;
    }

private:
    struct State {
        explicit State(Owner ownedBy) : owner(ownedBy) {}
        Owner owner;
        std::atomic<bool> ended = false;
    };
    std::shared_ptr<State> state_;
};
