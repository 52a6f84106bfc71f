/*
 * Drives coroutines from a per-run list. `Start` adds a routine and advances it at once;
 * `ResumeRoutines` advances the earlier ones and then drops those whose life has ended. A wait is
 * a condition on the clocks, its due time fixed when it is made.
 */
#include "engine/time/routine.h"

#include <list>

#include "engine/core/frame_steps.h"
#include "engine/core/logs.h"
#include "engine/core/run.h"

namespace {

struct Running {
    Routine routine;
    Subscription life;
    std::int64_t startedInFrame;

    void Advance() {
        // Stays true if the routine throws, so a failed one is cancelled too.
        bool ended = true;
        Guarded([&] { ended = routine.Advance(life); });
        if (ended) life.Cancel();
    }
};

struct Routines {
    // A list, because a routine may start another while it is itself being advanced, and elements
    // must not move.
    std::list<Running> running;
};

}  // namespace

Wait NextFrame() { return Frames(1); }

Wait Frames(int count) {
    return Wait([due = clocks::FrameCount() + count] { return clocks::FrameCount() >= due; });
}

Wait Seconds(float seconds) {
    return Wait([due = clocks::Time() + seconds - clocks::kTolerance] { return clocks::Time() >= due; });
}

Wait RealSeconds(float seconds) {
    return Wait([due = clocks::RealTime() + seconds - clocks::kTolerance] { return clocks::RealTime() >= due; });
}

Wait Until(std::function<bool()> condition) { return Wait(std::move(condition)); }

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void Routine::Start(const Subscription& life) && {
    PerRun<Routines>().running.emplace_back(Running{std::move(*this), life, clocks::FrameCount()}).Advance();
}

bool Routine::Advance(const Subscription& life) {
    promise_type& promise = handle_.promise();
    if (promise.isOver && !promise.isOver()) return false;
    promise.isOver = nullptr;
    while (true) {
        // The inner routine may have ended `life` itself, and then the outer one must not resume.
        if (promise.inner && (!promise.inner->Advance(life) || !life.IsActive())) return false;
        promise.inner.reset();
        handle_.resume();
        if (promise.error) std::rethrow_exception(promise.error);
        if (!promise.inner) return handle_.done();
    }
}

void frame_steps::ResumeRoutines() {
    auto& running = PerRun<Routines>().running;
    for (Running& one : running) {
        // The loop also reaches routines added while it runs; these have already had their turn
        // this frame.
        if (one.life.IsActive() && one.startedInFrame < clocks::FrameCount()) one.Advance();
    }
    running.remove_if([](const Running& one) { return !one.life.IsActive(); });
}
