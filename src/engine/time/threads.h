#pragma once

#include <memory>

#include "engine/events/subscription.h"

namespace main_thread {

/// From any thread: runs `action` on the main thread, after the entity systems of this frame or the next.
void Post(Owner owner, Action action);

}  // namespace main_thread

/// Work running on a worker thread. It must not make, destroy or change scene objects.
class Job {
public:
    /// One that is already done.
    Job() = default;
    /// Workers are made on demand and sleep while there is no work.
    static Job Start(Action work);

    bool IsDone() const;
    /// Blocks until the work has ended, and throws what it threw.
    void Wait() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};
