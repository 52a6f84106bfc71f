#pragma once

#include "engine/engine.h"

/// A component that wants one call once its instance is placed, shown or not. Its object needs a `MonoInitiator`.
class IMonoInitHandler {
public:
    virtual void Init() = 0;

protected:
    ~IMonoInitHandler() = default;
};

/// Has the init handlers of its own object initialised at the end of the frame in which it was placed.
class MonoInitiator : public Component {
public:
    /// One handler's error is logged and the others go on.
    void Init();

private:
    void OnPlaced() override;
};

/// Initialises what has been placed, late in each frame so that nothing is drawn uninitialised.
/// What was placed before the dispatcher existed is never initialised.
class MonoInitDispatcher : public Component {
public:
    /// Creates the dispatcher if there is none.
    static void CheckInstance();
    static Ref<MonoInitDispatcher> Instance();
    /// From any thread, once there is a dispatcher.
    static void PostTask(Ref<MonoInitiator> initiator);

private:
    void OnLateUpdate() override;
    void OnDestroy() override;

    static inline Ref<MonoInitDispatcher> instance;
};
