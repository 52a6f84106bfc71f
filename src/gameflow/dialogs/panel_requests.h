#pragma once

#include "foundation/events/event_message.h"

/// Panels that open from anywhere listen for a click on the name of their button.
namespace panel_requests {

inline constexpr const char* kShop = "button_Shop";
inline constexpr const char* kTurntable = "button_turntable";
inline constexpr const char* kAttendance = "签到按钮";

inline void Open(const char* buttonName) {
    EventMessage click;
    click.type = EventMessage::EventType::PointerClick;
    click.senderName = buttonName;
    broker::Publish(click);
}

inline void Subscribe(Owner panel, const char* buttonName, Action open) {
    EventMessage::Subscribe(panel, EventMessage::EventType::PointerClick, [=](const EventMessage& click) {
        if (click.senderName == buttonName) open();
    });
}

}  // namespace panel_requests
