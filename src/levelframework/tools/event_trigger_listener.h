#pragma once

#include "engine/engine.h"

namespace NEKToolScripts {

/// Passes the pointer events of its object on to scripts elsewhere. It takes all eight kinds, listened to or not.
///
///     EventTriggerListener::Get(door)->onDrag.Subscribe(this, [this](const PointerEvent& event) { … });
class EventTriggerListener : public Component {
public:
    Event<PointerEvent> onClick, onDown, onEnter, onExit, onUp, onDrag, onBeginDrag, onEndDrag;

    /// The object's one relay, added if need be.
    static Ref<EventTriggerListener> Get(Ref<SceneObject> object);

private:
    void OnCreate() override;
    void Relay(Pointer kind, const Event<PointerEvent>& listeners);
};

}  // namespace NEKToolScripts
