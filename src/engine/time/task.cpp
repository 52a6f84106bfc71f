/*
 * Turns deferred work into runs whose states sit in a per-run list. Every ending goes through
 * `TaskRun::End`, which retires the state, cancels its parts and then reports the outcome. The
 * combinators build tasks that start others as parts of their own run, so outcomes travel up
 * through the endings and cancellation travels down through the parts.
 */
#include "engine/time/task.h"

#include "engine/core/frame_steps.h"
#include "engine/core/logs.h"
#include "engine/core/run.h"
#include "engine/time/timers.h"

struct TaskRun::State : Tracked {
    using Tracked::Retire;
    Ending ended;
    List<TaskRun> parts;
};

struct TaskRuns {
    List<std::unique_ptr<TaskRun::State>> all;
};

void frame_steps::ForgetEndedTasks() {
    // Retired states are freed here and not in `End`, which still reads the parts and the ending
    // after retiring.
    std::erase_if(PerRun<TaskRuns>().all, [](const auto& state) { return !state->Id().IsAlive(); });
}

void TaskRun::Complete() const { End(Outcome::Completed, nullptr); }
void TaskRun::Fail(std::exception_ptr error) const { End(Outcome::Failed, error); }
void TaskRun::Cancel() const { End(Outcome::Cancelled, nullptr); }
void TaskRun::Adopt(const TaskRun& part) const { state_->parts.push_back(part); }

void TaskRun::End(Outcome outcome, const std::exception_ptr& error) const {
    State* const state = state_.Get();
    if (!state) return;
    // Must come first. Cancelling a part can call `End` on this same run through the part's
    // ending, and that call has to find it over, or the outcome would be reported twice.
    state->Retire();
    for (const TaskRun& part : state->parts) part.Cancel();
    Guarded([&] { state->ended(outcome, error); });
}

Task::Task() : body_([](const TaskRun& run) { run.Complete(); }) {}

TaskRun Task::NewRun(TaskRun::Ending ended) {
    TaskRun run;
    run.state_ = PerRun<TaskRuns>().all.emplace_back(std::make_unique<TaskRun::State>()).get();
    run.state_->ended = std::move(ended);
    return run;
}

void Task::Begin(const TaskRun& run) const {
    try {
        Task(*this).body_(run);  // the work may destroy the task it came from
    } catch (...) {
        // A run that is already over ignores `Fail`, so the error would be lost without this line.
        if (!run.IsRunning()) logs::Error("{}", logs::Describe(std::current_exception()));
        run.Fail(std::current_exception());
    }
}

TaskRun Task::Start(Callback<const std::exception_ptr&> failed) const {
    const TaskRun run = NewRun([failed](TaskRun::Outcome outcome, const std::exception_ptr& error) {
        if (outcome != TaskRun::Outcome::Failed) return;
        failed ? failed(error) : logs::Error("{}", logs::Describe(error));
    });
    Begin(run);
    return run;
}

void Task::StartWithin(const TaskRun& whole, TaskRun::Ending ended) const {
    // This also stops the loop in `All` from starting further tasks once one has failed.
    if (!whole.IsRunning()) return;
    const TaskRun part = NewRun(std::move(ended));
    // Before `Begin`, since the body may end `whole` at once, and the part must then be there to
    // be cancelled.
    whole.Adopt(part);
    Begin(part);
}

void Task::ContinueWithin(const TaskRun& whole, Action completed) const {
    StartWithin(whole, [whole, completed](TaskRun::Outcome outcome, const std::exception_ptr& error) {
        outcome == TaskRun::Outcome::Completed ? completed() : whole.End(outcome, error);
    });
}

Task Task::Defer(std::function<Task()> make) {
    // `make` is called anew for each run. If it throws, `Begin` fails the run.
    return Task([make](const TaskRun& run) { make().ContinueWithin(run, [run] { run.Complete(); }); });
}

Task Task::All(List<Task> tasks) {
    // With no tasks nothing would count down, and the run would never complete.
    if (tasks.empty()) return {};
    return Task([tasks](const TaskRun& run) {
        // Holds the full count before the first start, so tasks that complete at once cannot
        // finish the run early: three go 3, 2, 1, 0.
        const auto left = std::make_shared<int>(tasks.Count());
        for (const Task& task : tasks) {
            task.ContinueWithin(run, [run, left] {
                if (--*left == 0) run.Complete();
            });
        }
    });
}

Task Task::Delay(float seconds) {
    return Task([seconds](const TaskRun& run) { timers::After(run.Scope(), seconds, [run] { run.Complete(); }); });
}

Task Task::Then(Task next) const {
    return Task([first = *this, next](const TaskRun& run) {
        first.ContinueWithin(run, [run, next] { next.ContinueWithin(run, [run] { run.Complete(); }); });
    });
}

Task Task::WithHook(TaskRun::Outcome when, Callback<const std::exception_ptr&> hook) const {
    return Task([inner = *this, when, hook](const TaskRun& run) {
        inner.StartWithin(run, [=](TaskRun::Outcome outcome, const std::exception_ptr& error) {
            // Runs before the outer run ends, which gives the order from the innermost outwards.
            // When the outer run was cancelled, the hook still hears of it and the `End` below
            // does nothing.
            if (outcome == when) Guarded([&] { hook(error); });
            run.End(outcome, error);
        });
    });
}

Task Task::OnStart(Action hook) const {
    return Defer([inner = *this, hook] {
        hook();
        return inner;
    });
}

Task Task::OnComplete(Action hook) const { return WithHook(TaskRun::Outcome::Completed, std::move(hook)); }
Task Task::OnCancel(Action hook) const { return WithHook(TaskRun::Outcome::Cancelled, std::move(hook)); }
Task Task::OnError(Callback<const std::exception_ptr&> hook) const {
    return WithHook(TaskRun::Outcome::Failed, std::move(hook));
}
