#pragma once

#include "engine/engine.h"

/// Runs actions from any thread on the main thread, and passes on the application's focus changes.
class AppDispatcher : public Component {
public:
    /// Creates the dispatcher if there is none.
    static void CheckInstance();
    static Ref<AppDispatcher> Instance();
    /// From any thread, once there is a dispatcher. An action posted by another runs in the next frame.
    static void PostTask(Action action);
    /// True when the game comes to the front, false when it goes to the background.
    static Event<bool>& OnAppFocusChange();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    static inline Ref<AppDispatcher> instance;
};
