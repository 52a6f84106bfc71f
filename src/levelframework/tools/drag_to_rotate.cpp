/*
 * Turns the target by the finger's movement on the screen, and separately reports the finger's
 * step round this component's own object.
 */
#include "levelframework/tools/drag_to_rotate.h"

#include "levelframework/tools/event_trigger_listener.h"

namespace NEKToolScripts {

void DragToRotate::OnCreate() {
    EventTriggerListener::Get(drageArea)->onDrag.Subscribe(this, [this](const PointerEvent& event) { Turn(event); });
}

void DragToRotate::Turn(const PointerEvent& event) {
    if (const auto point = Object()->ScreenToLocal(event.position)) {
        const Vec2 before = std::exchange(lastScreenPosition, *point);
        // Zero stands for no earlier point, so the very first drag event only records its position
        // and turns nothing.
        if (before == Vec2()) return;
        changeAngle = Bearing(*point) - Bearing(before);
        rotateEvent.Invoke(changeAngle);
    }
    const Vec2 toPivot = Camera::WorldToScreen(rotateTarget->Position()) - event.position;
    rotateTarget->Rotate(SignedAngle(toPivot, toPivot - event.delta));
}

float DragToRotate::Bearing(Vec2 point) const {
    const Vec2 arm = point - Vec2(Object()->Position());
    const float angle = Angle({1, 0}, arm);
    // Right is 0, straight down 90 and straight up -90, which makes clockwise steps positive.
    return arm.y < 0 ? angle : -angle;
}

}  // namespace NEKToolScripts

COMPONENT(NEKToolScripts::DragToRotate, FIELDS(rotateTarget, drageArea));
