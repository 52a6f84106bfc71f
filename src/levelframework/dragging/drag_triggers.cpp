/*
 * Moves objects with the finger by holding on to the offset between the two that was taken when
 * the grip began. A press or a drag's begin stores it in `vecOffset`; each drag event then sends
 * the finger's point through `Carried`, which adds the offset and applies the limits around
 * `vecOld`. Point, offset and home must therefore lie in one space: the world for two of the
 * triggers, the parent's space for the local one.
 */
#include "levelframework/dragging/drag_triggers.h"

Vec3 LimitedDrag::Carried(Vec3 point, float pixelsPerUnit) const {
    const Vec3 place = point + vecOffset;
    if (!bUseLimitRect) return place;
    // With a home at x = 2, a left margin of 50 and 100 pixels to a unit, the lowest x is 1.5.
    const Vec2 least = Vec2(vecOld) - Vec2(limitRect.left, limitRect.bottom) / pixelsPerUnit;
    const Vec2 most = Vec2(vecOld) + Vec2(limitRect.right, limitRect.top) / pixelsPerUnit;
    return {Clamp(place.x, least.x, most.x), Clamp(place.y, least.y, most.y), place.z};
}

// Gripped where the finger landed, not where the drag began: a quick flick is already far off by then.
void LimitedDrag::GripInWorld(const PointerEvent& event) {
    vecOffset = Object()->Position() - Camera::ScreenToWorld(event.pressPosition);
}

void LimitedDrag::CarryInWorld(const PointerEvent& event) {
    Object()->SetPosition(Carried(event.WorldPosition(), screen::kPixelsPerWorldUnit));
}

void UIDragTrigger::OnCreate() {
    OnPointer(Pointer::BeginDrag, [this](const PointerEvent& event) {
        if (bStopDrag) return;
        // Set before the node fires, so that a check of `isDragging` made from there already sees
        // the drag.
        isDragging = true;
        GripInWorld(event);
        if (ncBeginDrag) ncBeginDrag->CheckCompletion();
    });
    OnPointer(Pointer::Drag, [this](const PointerEvent& event) {
        if (bStopDrag) return;
        CarryInWorld(event);
        if (ncDuringDrag) ncDuringDrag->CheckCompletion();
    });
    OnPointer(Pointer::EndDrag, [this] {
        if (bStopDrag) return;
        isDragging = false;
        if (ncEndDrag) ncEndDrag->CheckCompletion();
    });
}

void UIDragTriggerLocal::OnCreate() {
    vecOld = Object()->LocalPosition();
    OnPointer(Pointer::BeginDrag, [this](const PointerEvent& event) {
        isDragging = true;
        vecOffset = Object()->LocalPosition() - InParent(event.pressPosition);
        if (ncBeginDrag) ncBeginDrag->CheckCompletion();
        OnBeginEvent.Invoke();
    });
    OnPointer(Pointer::Drag, [this](const PointerEvent& event) {
        // The grip outlasts a stop: once allowed again in mid-drag, the object goes straight to
        // where the finger has got to.
        if (!bStopDrag) Object()->SetLocalPosition(Carried(InParent(event.position), 1));
    });
    OnPointer(Pointer::EndDrag, [this] {
        isDragging = false;
        if (ncEndDrag) ncEndDrag->CheckCompletion();
        OnEndEvent.Invoke();
    });
}

Vec3 UIDragTriggerLocal::InParent(Vec2 screenPoint) const {
    // With z at 0 here, `vecOffset` carries the object's own local z, and the drag leaves its
    // depth alone.
    return {Object()->Parent()->ScreenToLocal(screenPoint).value_or(Vec2()), 0};
}

void SpriteDragTrigger::OnCreate() {
    OnPointer(Pointer::Down, [this](const PointerEvent& event) { GripInWorld(event); });
    OnPointer(Pointer::Drag, [this](const PointerEvent& event) {
        if (!isMissTarget) CarryInWorld(event);
    });
    OnPointer(Pointer::EndDrag, [this] { isMissTarget = false; });
}

STRUCT(DragMargins, FIELDS(left, right, top, bottom));
COMPONENT_BASE(LimitedDrag, FIELDS(bUseLimitRect, limitRect));
COMPONENT_BASE(NodeDrag, FIELDS(bStopDrag), OPTIONAL_FIELDS(ncBeginDrag, ncEndDrag));
COMPONENT(UIDragTrigger, OPTIONAL_FIELDS(ncDuringDrag));
COMPONENT(UIDragTriggerLocal, FIELDS(OnBeginEvent, OnEndEvent), OPERATIONS(SetLimit, SetStopDrag));
COMPONENT(SpriteDragTrigger, OPERATIONS(MissTarget));
