#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

#include "engine/events/subscription.h"

/// What a routine can `co_await`. Every wait ends in a later frame.
class Wait {
public:
    explicit Wait(std::function<bool()> isOver) : isOver_(std::move(isOver)) {}

private:
    friend class Routine;
    std::function<bool()> isOver_;
};

Wait NextFrame();
Wait Frames(int count);
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
Wait Until(std::function<bool()> condition);

/// A coroutine that runs over frames, started by `Component::StartRoutine`. It awaits a `Wait` or another
/// routine. Write it as a member or free function taking its arguments by value, never as a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        std::suspend_always await_transform(Wait wait) {
            isOver = std::move(wait.isOver_);
            return {};
        }
        std::suspend_always await_transform(Routine routine) {
            inner = std::make_unique<Routine>(std::move(routine));
            return {};
        }

        std::function<bool()> isOver;
        std::unique_ptr<Routine> inner;
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    ~Routine();

    /// Runs it at once up to its first wait, and then each frame for as long as `life` is active.
    void Start(const Subscription& life) &&;
    /// Runs on if its wait is over. Returns whether it has ended, and throws what it threw.
    bool Advance(const Subscription& life);

private:
    using Handle = std::coroutine_handle<promise_type>;
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};
