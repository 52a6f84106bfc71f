/*
 * Runs two separate tween sequences: one ends the run after `Time`, the other ticks and queues its
 * own successor until `finish` is set.
 */
#include "levelframework/countdowns/timer_count.h"

void BRYTimerCount::OnStart() {
    // Kept so that a restart returns to this length even if `Time` has been changed since.
    startTime = Time;
    if (autoStart) StartTimer();
}

void BRYTimerCount::StartTimer() {
    lastSequence = tween::NewSequence(this).AppendInterval(Time).AppendCallback([this] {
        finish = true;
        FinishEvent.Invoke();
    });
    EveryTimer();
}

void BRYTimerCount::ReStartTimer() {
    Count = 0;
    Time = startTime;
    KillTimer();
    StartTimer();
}

void BRYTimerCount::EveryTimer() {
    tween::NewSequence(this).AppendInterval(Rate).AppendCallback([this] {
        // Sums seconds, not ticks: with a `Rate` of 0.5 the third tick reports 1.5.
        Count += Rate;
        timerEvent.Invoke(Count);
        if (!finish) EveryTimer();
    });
}
COMPONENT(BRYTimerCount, FIELDS(Time, Rate, autoStart, timerEvent, FinishEvent),
          OPERATIONS(StartTimer, ReStartTimer, KillTimer));

/// Shows the seconds left, given those that a timer has counted.
class ShowDJS_QF : public Component {
public:
    float DJS_Amount = 0;
    Ref<Label> DJS_Text;

    void SetText(float tt) { DJS_Text->text = Format("{:g}", DJS_Amount - tt); }
};
COMPONENT(ShowDJS_QF, FIELDS(DJS_Amount, DJS_Text), OPERATIONS(SetText));
