#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/list.h"
#include "engine/events/event.h"
#include "engine/time/clocks.h"

struct RunOptions {
    /// Searched in order, so that a test can lay its fixtures over the game's content.
    List<std::string> contentFolders;
    std::uint32_t seed = 1;
    /// In a window loads take as long as they take and the calendar is the system's. Without one,
    /// the same seed and input give the same game at any speed.
    bool windowed = false;
    /// Where the calendar starts without a window.
    DateTime calendar = std::chrono::local_days{std::chrono::year{2024} / 5 / 6} + std::chrono::hours{10};
};

/// One play of the game from start to quit. It holds the state of every static service, so a new run
/// starts from nothing but the save. There is one at a time.
class Run : public Tracked {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;

    explicit Run(RunOptions options);
    ~Run() override;

    /// Throws when there is none.
    static Run& Current();
    const RunOptions& Options() const { return options_; }

    /// Advances the game by one frame that took `seconds` of real time. Errors inside are logged.
    void Frame(float seconds = kFrameSeconds);

    /// Ends the window's loop after this frame; a status other than 0 says that the game failed.
    void RequestQuit(int exitStatus = 0) {
        quitRequested_ = true;
        exitStatus_ = std::max(exitStatus_, exitStatus);
    }
    bool IsQuitRequested() const { return quitRequested_; }
    int ExitStatus() const { return exitStatus_; }

    /// Until `StartedUp`, the start is watched, so that a game that cannot show its first screen says so and goes
    /// rather than sit there blank: after `CannotStart`, or when the first screen still has not come
    /// `kStartUpGrace` seconds after an error, the run ends with status 1 at the end of the frame. Errors that the
    /// start gets past, such as a save that fails and will be tried again, leave it alone.
    void WatchStartUp();
    void StartedUp() { startUp_.reset(); }
    /// For the start's own steps, once one has logged why it cannot go on.
    void CannotStart();

    /// What the window's loop aims for.
    int framesPerSecond = 60;
    /// True when the game comes to the front.
    Event<bool> focusChanged;
    /// The last chance to write: everything is still alive.
    Event<> quitting;

private:
    template <class State>
    friend State& PerRun();

    static constexpr int kMaxStates = 256;
    static int NewStateSlot();
    void JudgeStartUp();
    void* MakeState(int slot, std::shared_ptr<void> (*make)());

    RunOptions options_;
    bool quitRequested_ = false;
    int exitStatus_ = 0;
    struct StartUpWatch {
        /// The log's error count when the watch began.
        int errorsBefore = 0;
        /// Real time of the first error since.
        std::optional<double> erredAt;
        bool failed = false;
    };
    static constexpr double kStartUpGrace = 3;
    /// Set while starting up.
    std::optional<StartUpWatch> startUp_;
    std::array<std::atomic<void*>, kMaxStates> states_{};
    List<std::pair<int, std::shared_ptr<void>>> stateOwners_;
};

/// The run's one `State`, made on first use (which must be on the main thread) and destroyed with the run,
/// newest first. This is where everything "static" in the game keeps its values.
template <class State>
State& PerRun() {
    static const int slot = Run::NewStateSlot();
    Run& run = Run::Current();
    void* state = run.states_[slot].load(std::memory_order_acquire);
    if (!state) state = run.MakeState(slot, []() -> std::shared_ptr<void> { return std::make_shared<State>(); });
    return *static_cast<State*>(state);
}
