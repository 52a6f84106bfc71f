/*
 * Turns a node's action into a task whose run ends when the action finishes, fails or disappears.
 * Timers tied to the run's scope carry it from the delay to the effect and then to the wait for
 * `FinishActing`.
 */
#include "levelframework/nodes/node_action.h"

Task NodeAction::GetObservable() {
    return Task([action = Ref(this)](const TaskRun& run) {
        if (!action) return run.Complete();
        // Early in the frame, so that the line is free before the next level's nodes start.
        const auto endIfGone = [action, run] {
            if (!action) run.Complete();
        };
        timers::EveryFrame(run.Scope(), endIfGone, FramePhase::Systems);
        action->BeforeDelay();
        timers::After(run.Scope(), action->StartDelay,
                      [action, run] { action ? action->ActAndAwaitFinish(run) : run.Complete(); });
    });
}

void NodeAction::ActAndAwaitFinish(const TaskRun& run) {
    try {
        AfterDelay();
        OnComplete();
    } catch (...) {
        // A run that has already ended can no longer carry the error, so it goes on to the caller.
        if (!run.IsRunning()) throw;
        return run.Fail(std::current_exception());
    }
    if (FinishActing) return run.Complete();
    const auto hasFinished = [action = Ref(this)] { return !action || action->FinishActing; };
    timers::When(run.Scope(), hasFinished, [run] { run.Complete(); });
}

void NodeCompleteAction::AfterDelay() {
    logs::Debug("NodeCompleteAction.StartAction...{}", Name());
    // Otherwise a second firing would find the flag still true from the first and end at once.
    FinishActing = false;
}

COMPONENT_BASE(NodeAction, FIELDS(StartDelay));
