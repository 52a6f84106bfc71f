#pragma once

#include "engine/engine.h"

namespace NEKToolScripts {

/// A stopwatch that runs up to `CountTime` seconds.
class TimeCounter : public Component {
public:
    /// Carries the seconds so far.
    using TimerEvent = Event<float>;

    float CountTime = 0;
    /// Content calls it `OnStart`, which in code is every component's first step.
    Event<> OnStartCount;
    TimerEvent OnCounting, OnStop;
    Event<> OnTimeOver;
    float currentTime = 0;

    /// Does nothing while it runs.
    void StartCount();
    void StopCount();
    void RestartCount();

private:
    Routine Tick();

    Subscription timeCor;
};

}  // namespace NEKToolScripts
