#pragma once

#include "engine/engine.h"

/// Runs for `Time` seconds and ticks every `Rate`, also while it is hidden. Only the finish stops the ticks: they go
/// on after `KillTimer`, and a restart before the finish adds a second run of them.
class BRYTimerCount : public Component {
public:
    float Time = 60;
    float Rate = 1;
    bool autoStart = false;
    /// With the seconds counted so far.
    Event<float> timerEvent;
    Event<> FinishEvent;

    float Count = 0;
    bool finish = false;

    void StartTimer();
    void ReStartTimer();
    void KillTimer() { lastSequence.Kill(); }

private:
    void OnStart() override;
    void EveryTimer();

    float startTime = 0;
    Sequence lastSequence;
};
