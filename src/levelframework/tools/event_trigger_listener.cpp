/*
 * Gives an object one relay component, which on creation hooks each pointer kind to the event of
 * its own that scripts subscribe to.
 */
#include "levelframework/tools/event_trigger_listener.h"

namespace NEKToolScripts {

Ref<EventTriggerListener> EventTriggerListener::Get(Ref<SceneObject> object) {
    return object->GetOrAddComponent<EventTriggerListener>();
}

void EventTriggerListener::OnCreate() {
    Relay(Pointer::Click, onClick);
    Relay(Pointer::Down, onDown);
    Relay(Pointer::Enter, onEnter);
    Relay(Pointer::Exit, onExit);
    Relay(Pointer::Up, onUp);
    Relay(Pointer::Drag, onDrag);
    Relay(Pointer::BeginDrag, onBeginDrag);
    Relay(Pointer::EndDrag, onEndDrag);
}

void EventTriggerListener::Relay(Pointer kind, const Event<PointerEvent>& listeners) {
    // The event is captured by reference, so scripts that subscribe after creation are reached
    // too.
    OnPointer(kind, [&listeners](const PointerEvent& event) { listeners.Invoke(event); });
}

}  // namespace NEKToolScripts

COMPONENT(NEKToolScripts::EventTriggerListener);
