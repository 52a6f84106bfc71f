/*
 * Keeps a run's clocks in one per-run record, which `AdvanceClocks` moves on by a frame's real
 * seconds and the functions in `clocks` read. Real time takes the whole frame; game time takes a
 * capped part of it, or nothing while paused. Physics steps chase game time with a counter of
 * their own.
 */
#include "engine/time/clocks.h"

#include <algorithm>
#include <ctime>

#include "engine/core/frame_steps.h"
#include "engine/core/run.h"

namespace {

/// After a longer hitch the game slows down instead of jumping.
constexpr float kLongestFrame = 0.1f;

struct Clocks {
    float delta = 0;
    float realDelta = 0;
    double time = 0;
    double realTime = 0;
    double fixedTime = 0;
    std::int64_t frame = 0;
    std::chrono::milliseconds skipped{};
    bool paused = false;
};

DateTime SystemNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    return DateTime(std::chrono::floor<std::chrono::milliseconds>(now.time_since_epoch()) +
                    std::chrono::seconds(local.tm_gmtoff));
}

}  // namespace

void frame_steps::AdvanceClocks(float realSeconds) {
    auto& state = PerRun<Clocks>();
    ++state.frame;
    state.realDelta = realSeconds;
    state.realTime += realSeconds;
    // A hitch of 0.25 s adds 0.25 to real time but only 0.1 to game time.
    state.delta = state.paused ? 0 : std::min(realSeconds, kLongestFrame);
    state.time += state.delta;
}

namespace clocks {

float Delta() { return PerRun<Clocks>().delta; }
float RealDelta() { return PerRun<Clocks>().realDelta; }
double Time() { return PerRun<Clocks>().time; }
double RealTime() { return PerRun<Clocks>().realTime; }
std::int64_t FrameCount() { return PerRun<Clocks>().frame; }
void SkipCalendar(std::chrono::milliseconds span) { PerRun<Clocks>().skipped += span; }
void SetPaused(bool paused) { PerRun<Clocks>().paused = paused; }
bool IsPaused() { return PerRun<Clocks>().paused; }

DateTime Now() {
    const RunOptions& options = Run::Current().Options();
    const auto played = std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(RealTime()));
    // Without a window the date follows the frame times fed in, not the system clock.
    return (options.windowed ? SystemNow() : options.calendar + played) + PerRun<Clocks>().skipped;
}

void RunFixedSteps(const Action& step) {
    auto& state = PerRun<Clocks>();
    const float frameDelta = std::exchange(state.delta, kFixedStep);
    // With `fixedTime` at 0 and `time` at 0.05, two steps run and 0.01 s stays due for a later
    // frame. `Delta` reads `kFixedStep` meanwhile.
    for (; state.fixedTime + kFixedStep <= state.time + kTolerance; state.fixedTime += kFixedStep) step();
    state.delta = frameDelta;
}

}  // namespace clocks
