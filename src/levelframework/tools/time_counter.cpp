/*
 * Runs each count as a routine, with `timeCor` telling whether one is under way, and announces
 * start, progress, stop and expiry through events.
 */
#include "levelframework/tools/time_counter.h"

namespace NEKToolScripts {

void TimeCounter::StartCount() {
    if (timeCor.IsActive()) return;
    OnStartCount.Invoke();
    currentTime = 0;
    timeCor = StartRoutine(Tick());
}

void TimeCounter::StopCount() {
    if (!timeCor.IsActive()) return;
    timeCor.Cancel();
    OnStop.Invoke(currentTime);
}

void TimeCounter::RestartCount() {
    // If a count is running, listeners hear `OnStop` with its time before `OnStartCount`.
    StopCount();
    StartCount();
}

Routine TimeCounter::Tick() {
    while (currentTime < CountTime) {
        // Reported before the frame's time is added, so a count opens with 0.
        OnCounting.Invoke(currentTime);
        currentTime += clocks::Delta();
        co_await NextFrame();
    }
    // Drops the overshoot of the last frame: 3.01 becomes 3.
    currentTime = CountTime;
    OnTimeOver.Invoke();
}

}  // namespace NEKToolScripts

COMPONENT(NEKToolScripts::TimeCounter, FIELDS(CountTime, OnCounting, OnStop, OnTimeOver),
          types::Members{.required = {{"OnStart", &reflection::AddressOf<Self, &Self::OnStartCount>,
                                       reflection::CodecOf(&Self::OnStartCount)}}},
          OPERATIONS(StartCount, StopCount, RestartCount));
