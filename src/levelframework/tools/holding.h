#pragma once

#include "engine/engine.h"
#include "levelframework/nodes/node_action.h"

namespace NEKToolScripts {

/// Knows whether its object is held down.
class HoldAction : public Component {
public:
    bool flag = false;
    Event<> HoldUp, HoldDown;

private:
    void OnCreate() override;
};

/// Passes while everything on its list is held or, with `IsInverse`, nothing is.
class HoldCheck : public Component, public INodeCompletionCheck_Ex {
public:
    bool IsInverse = false;
    List<Ref<HoldAction>> CheckList;

    bool Check() override;
};

/// Times each hold of its object against `TimeCount` seconds.
class HandledTimeCheck : public Component {
public:
    /// Carries the share of the time that has been held, 0..1; for code alone.
    using CountEvent = Event<float>;

    /// Whether the time runs out once for each enabling, rather than in every frame of a hold that is long enough.
    bool ActiveOnce = false;
    float TimeCount = 0;
    CountEvent OnHoldingEvent;
    Event<> OnTimeOver;
    CountEvent OnHandleRelease;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    float Progress() const { return time < TimeCount ? time / TimeCount : 1; }

    bool handledFlag = false;
    float time = 0;
    bool Actived = false;
};

}  // namespace NEKToolScripts
