#include "foundation/events/event_message.h"

/// Publishes the clicks, presses and releases on its object under the object's name, unless its button is off.
class PointerEventSender : public Component {
private:
    void OnCreate() override {
        button = GetComponent<Button>();
        Relay(Pointer::Click, EventMessage::EventType::PointerClick);
        Relay(Pointer::Down, EventMessage::EventType::PointerDown);
        Relay(Pointer::Up, EventMessage::EventType::PointerUp);
    }

    void Relay(Pointer kind, EventMessage::EventType type) {
        OnPointer(kind, [this, type](const PointerEvent& event) {
            if (button && !button->interactable) return;
            broker::Publish(EventMessage{
                .type = type, .senderName = Name(), .sender = Object(), .passingPosition = event.WorldPosition()});
        });
    }

    Ref<Button> button;
};
COMPONENT(PointerEventSender);
