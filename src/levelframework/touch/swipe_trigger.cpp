/*
 * Remembers where a stroke began and, at its end event, puts the points to `MayEndAt` and
 * `IsSwipe` before it fires `nc`.
 */
#include "levelframework/touch/swipe_trigger.h"

void SwipeTrigger::JudgeBetween(Pointer begin, Pointer end) {
    OnPointer(begin, [this](const PointerEvent& event) {
        // Only the first begin event since the last end sets the start; later ones leave it alone.
        if (std::exchange(isFirst, false)) enterPos = event.position;
        if (isDebug) logs::Debug("enter position: ({}, {})", enterPos.x, enterPos.y);
    });
    OnPointer(end, [this](const PointerEvent& event) {
        exitPos = event.position;
        isFirst = true;
        if (isDebug) LogStroke();
        // `MayEndAt` lets a subclass rule out an end point; without `nc` nothing is judged.
        if (nc && MayEndAt(exitPos) && IsSwipe(enterPos, exitPos)) nc->CheckCompletion();
    });
}

void SwipeTrigger::LogStroke() const {
    logs::Debug("exit position: ({}, {})", exitPos.x, exitPos.y);
    logs::Debug("YLimit: {}", std::abs(enterPos.y - exitPos.y));
    logs::Debug("XLimit: {}", std::abs(enterPos.x - exitPos.x));
    logs::Debug("Distance: {}", Distance(enterPos, exitPos));
}

COMPONENT_BASE(SwipeTrigger, FIELDS(isDebug), OPTIONAL_FIELDS(nc));
