#pragma once

#include <chrono>
#include <cstdint>

#include "engine/events/subscription.h"

/// A moment on the player's wall clock. `std::chrono::floor<std::chrono::days>` gives its midnight.
using DateTime = std::chrono::local_time<std::chrono::milliseconds>;

/// Times are seconds. Game time stops while paused; real time does not.
namespace clocks {

inline constexpr float kFixedStep = 0.02f;
/// Sums of frame times miss round numbers by a hair; a wait this close to its end is over.
inline constexpr double kTolerance = 1e-4;

/// The game time that this frame covers; `kFixedStep` inside a physics step.
float Delta();
float RealDelta();
/// Since the run began.
double Time();
double RealTime();
std::int64_t FrameCount();

DateTime Now();
/// Moves the calendar alone, as a phone left in a pocket would find it.
void SkipCalendar(std::chrono::milliseconds span);

/// Stops game time, and with it physics, component steps, routines, tweens and sensors.
void SetPaused(bool paused);
bool IsPaused();

/// Runs `step` once for each `kFixedStep` of game time that has come due.
void RunFixedSteps(const Action& step);

}  // namespace clocks
