/*
 * Registers the one current run, drives its frames in a fixed order of steps and tears its state
 * down at the end. Each kind of state has a slot number for the whole process, while the state
 * itself belongs to the run.
 */
#include "engine/core/run.h"

#include <stdexcept>

#include "engine/core/frame_steps.h"
#include "engine/core/logs.h"
#include "engine/time/timers.h"

namespace {
Run* current = nullptr;
}

Owner Owner::Run() { return &Run::Current(); }

Run::Run(RunOptions options) : options_(std::move(options)) {
    if (current) throw std::logic_error("a run is already under way");
    current = this;
    frame_steps::PrepareForThreads();
}

Run::~Run() {
    quitting.Invoke();
    Retire();
    frame_steps::DestroyEverything();
    while (!stateOwners_.empty()) {
        auto [slot, state] = stateOwners_.RemoveAt(stateOwners_.Count() - 1);
        // Destroyed before its pointer is cleared, so that a destructor asking `PerRun` for this
        // state does not make a second one.
        state.reset();
        states_[slot] = nullptr;
    }
    // Last, because `PerRun` needs a current run throughout the teardown.
    current = nullptr;
}

Run& Run::Current() {
    if (!current) throw std::logic_error("no run is under way");
    return *current;
}

void Run::Frame(float seconds) {
    using namespace frame_steps;
    AdvanceClocks(seconds);
    AdvanceHandset();
    DispatchTouches();
    RecogniseGestures();
    AdvanceLoads();
    timers::RunPhase(FramePhase::Systems);
    RunHandedOver();
    StartComponents();
    if (!clocks::IsPaused()) {
        clocks::RunFixedSteps([] {
            FixedUpdateComponents();
            SimulatePhysics();
        });
        UpdateComponents();
        ResumeRoutines();
    }
    timers::RunPhase(FramePhase::Watchers);
    // Asked again, since a step above may have changed the pause.
    if (!clocks::IsPaused()) {
        AdvanceTweens();
        AdvanceClips();
    }
    StartComponents();
    LateUpdateComponents();
    timers::RunPhase(FramePhase::End);
    DestroyDoomed();
    ForgetEndedTasks();
    JudgeStartUp();
}

void Run::WatchStartUp() { startUp_ = StartUpWatch{.errorsBefore = logs::ErrorCount()}; }

void Run::CannotStart() {
    if (startUp_) startUp_->failed = true;
}

void Run::JudgeStartUp() {
    if (!startUp_) return;
    if (!startUp_->erredAt && logs::ErrorCount() != startUp_->errorsBefore) startUp_->erredAt = clocks::RealTime();
    // After a first error seen at 10.0 s, the run ends in the first frame at 13.0 s or later,
    // unless `StartedUp` comes before.
    if (!startUp_->failed && !(startUp_->erredAt && clocks::RealTime() - *startUp_->erredAt >= kStartUpGrace)) return;
    logs::Error("the game could not start");
    startUp_.reset();
    RequestQuit(1);
}

int Run::NewStateSlot() {
    static std::atomic<int> count = 0;
    const int slot = count++;
    if (slot >= kMaxStates) throw std::logic_error("too many kinds of run state");
    return slot;
}

void* Run::MakeState(int slot, std::shared_ptr<void> (*make)()) {
    // Any state that `make` itself asks for is entered first, and so outlives this one.
    std::shared_ptr<void> state = make();
    stateOwners_.emplace_back(slot, state);
    // Pairs with the acquire in `PerRun`: whoever sees the pointer sees a finished state.
    states_[slot].store(state.get(), std::memory_order_release);
    return state.get();
}
