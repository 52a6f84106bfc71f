/*
 * Keeps press state from an object's `EventTriggerListener`: `HoldAction` holds a flag that
 * `HoldCheck` reads on demand, while `HandledTimeCheck` adds up frame time between press and
 * release.
 */
#include "levelframework/tools/holding.h"

#include "levelframework/tools/event_trigger_listener.h"

namespace NEKToolScripts {

void HoldAction::OnCreate() {
    const auto relay = EventTriggerListener::Get(Object());
    relay->onDown.Subscribe(this, [this] {
        flag = true;
        HoldDown.Invoke();
    });
    relay->onUp.Subscribe(this, [this] {
        flag = false;
        HoldUp.Invoke();
    });
}

bool HoldCheck::Check() {
    // An empty list passes, whichever way `IsInverse` is set.
    return std::ranges::all_of(CheckList, [this](Ref<HoldAction> hold) { return hold->flag != IsInverse; });
}

void HandledTimeCheck::OnCreate() {
    const auto relay = EventTriggerListener::Get(Object());
    relay->onDown.Subscribe(this, [this] { handledFlag = true; });
    relay->onUp.Subscribe(this, [this] {
        handledFlag = false;
        // Reported before `time` is cleared, since `Progress` reads it.
        OnHandleRelease.Invoke(Progress());
        time = 0;
    });
}

void HandledTimeCheck::OnEnable() {
    Actived = false;
    time = 0;
}

void HandledTimeCheck::OnUpdate() {
    if (handledFlag) {
        time += clocks::Delta();
        OnHoldingEvent.Invoke(Progress());
    }
    if (time <= TimeCount || Actived) return;
    // With `ActiveOnce` this shuts the check above until the next `OnEnable`; without it,
    // `Actived` stays false and later frames of the hold fire again.
    Actived = ActiveOnce;
    OnTimeOver.Invoke();
}

}  // namespace NEKToolScripts

COMPONENT(NEKToolScripts::HoldAction, FIELDS(HoldUp, HoldDown));
COMPONENT(NEKToolScripts::HoldCheck, FIELDS(IsInverse, CheckList));
COMPONENT(NEKToolScripts::HandledTimeCheck, FIELDS(ActiveOnce, TimeCount, OnTimeOver));
