#pragma once

#include <exception>

#include "engine/core/list.h"
#include "engine/events/subscription.h"

/// One running of a `Task`. It belongs to the run and ends exactly once; later calls do nothing.
class TaskRun {
public:
    TaskRun() = default;

    bool IsRunning() const { return static_cast<bool>(state_); }
    void Complete() const;
    void Fail(std::exception_ptr error) const;
    void Cancel() const;
    /// Lives until the task ends: the owner for the timers and subscriptions that carry it out.
    Owner Scope() const { return state_; }

private:
    friend class Task;
    friend struct TaskRuns;
    enum class Outcome { Completed, Failed, Cancelled };
    using Ending = std::function<void(Outcome, const std::exception_ptr&)>;
    struct State;

    void End(Outcome outcome, const std::exception_ptr& error) const;
    /// Cancels `part` when this ends.
    void Adopt(const TaskRun& part) const;

    Ref<State> state_;
};

/// Deferred work. Building it runs nothing; each start runs it anew, and each run completes, fails or is cancelled.
class Task {
public:
    /// One that completes at once.
    Task();
    /// `body` starts the work and sees to it that the `TaskRun` ends. If it throws, the task fails.
    explicit Task(std::function<void(TaskRun)> body) : body_(std::move(body)) {}

    /// Asks `make` for the task only when it is started.
    static Task Defer(std::function<Task()> make);
    /// Starts all in order and completes with the last. One's failure cancels the others.
    static Task All(List<Task> tasks);
    /// Completes after `seconds` of game time, always in a later frame.
    static Task Delay(float seconds);

    /// Starts `next` when this has completed.
    Task Then(Task next) const;

    // Hooks run from the innermost outwards, except that start hooks run before what they wrap.
    Task OnStart(Action hook) const;
    Task OnComplete(Action hook) const;
    Task OnCancel(Action hook) const;
    Task OnError(Callback<const std::exception_ptr&> hook) const;

    /// A failure is logged, unless `failed` takes it.
    TaskRun Start(Callback<const std::exception_ptr&> failed = {}) const;

private:
    /// Runs this as a part of `whole`, if that still runs; `ended` hears how it went.
    void StartWithin(const TaskRun& whole, TaskRun::Ending ended) const;
    /// Runs this as a part of `whole`, which it fails if it fails.
    void ContinueWithin(const TaskRun& whole, Action completed) const;
    Task WithHook(TaskRun::Outcome when, Callback<const std::exception_ptr&> hook) const;
    static TaskRun NewRun(TaskRun::Ending ended);
    void Begin(const TaskRun& run) const;

    std::function<void(TaskRun)> body_;
};
