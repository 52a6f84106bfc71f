#pragma once

#include "engine/engine.h"

class NodeController_Ex;

/// Asked by the node on its object whether that node is complete.
class INodeCompletionCheck_Ex {
public:
    virtual bool Check() = 0;

protected:
    ~INodeCompletionCheck_Ex() = default;
};

/// A check that the older nodes ask too.
class INodeCompletionCheck {
public:
    virtual bool Check() = 0;

protected:
    ~INodeCompletionCheck() = default;
};

/// Is handed the node on its object once, and from then on fires it when something happens.
class INodeSetup_Ex {
public:
    virtual void Setup(Ref<NodeController_Ex> nc) = 0;

protected:
    ~INodeSetup_Ex() = default;
};

/// What the node on its object does when it is complete. It acts whether or not it is shown and enabled, and one
/// that never sets `FinishActing` holds its node's queue line until it is destroyed.
class NodeAction : public Component {
public:
    /// Seconds. Even 0 waits for a later frame.
    float StartDelay = 0;
    bool FinishActing = false;

    /// The effect, which sets `FinishActing` when it is done.
    virtual void OnComplete() = 0;
    /// Waits, acts, and ends when the action has finished or is gone.
    Task GetObservable();

private:
    virtual void BeforeDelay() {}
    virtual void AfterDelay() {}
    void ActAndAwaitFinish(const TaskRun& run);
};

/// The base of most actions. It forgets its last finish just before it acts.
class NodeCompleteAction : public NodeAction {
    void AfterDelay() final;
};

/// An action that forgets its last finish as soon as its branch starts. Its kind acts first.
class NodeCompleteAction_Ex : public NodeAction {
    void BeforeDelay() final { FinishActing = false; }
};
