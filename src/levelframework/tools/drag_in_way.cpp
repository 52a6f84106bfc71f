/*
 * Keeps a handle's place on a path as one number, `currentNode`, and moves the handle by changing
 * it. A press starts the routine that follows the finger, and a release stops it and may start the
 * glide back; both step through Advance. The whole part of the number picks the segment, so it has
 * to stay below the last waypoint whenever a step begins.
 */
#include "levelframework/tools/drag_in_way.h"

#include "levelframework/tools/event_trigger_listener.h"

namespace NEKToolScripts {
namespace {

/// Of a segment.
constexpr float kHair = 0.001f;

}  // namespace

void DragInWay::OnLoaded() {
    // Pull and Advance read a waypoint and the one after it, so there must be at least one
    // segment.
    if (wayPoint.Count() < 2) throw std::invalid_argument("a path needs at least two waypoints");
}

void DragInWay::OnCreate() {
    // With four waypoints a share of 0.5 gives 1.5, and a share of 1 gives 2.999 instead of 3,
    // which would have no next waypoint.
    currentNode = std::min(StartPoint * LastWaypoint(), LastWaypoint() - kHair);
    const auto relay = EventTriggerListener::Get(handle);
    relay->onDown.Subscribe(this, [this](const PointerEvent& event) { Grab(event); });
    relay->onUp.Subscribe(this, [this] { LetGo(); });
}

void DragInWay::Grab(const PointerEvent& event) {
    if (event.entered != Object()) return;
    StartDrag.Invoke();
    isAtEndEventCalled = false;
    moveCor.Cancel();
    moveCor = StartRoutine(Follow(&event));
    if (isAutoBack) autoBackCor.Cancel();
}

void DragInWay::LetGo() {
    EndDrag.Invoke();
    moveCor.Cancel();
    isAtEndEventCalled = false;
    const bool atEnd = currentNode >= LastWaypoint() - 2 * kHair;
    if (isAutoBack && (!atEnd || AutoBackWhenArriveEndPoint)) StartAutoBack();
}

void DragInWay::StartAutoBack() {
    autoBackCor.Cancel();
    autoBackCor = StartRoutine(GlideBack());
}

Routine DragInWay::Follow(Ref<const PointerEvent> finger) {
    if (currentNode <= kHair) AtStartPoint.Invoke();
    // The position is read anew in each frame, so a finger held still keeps pulling.
    while (finger) {
        if (const auto point = handle->ScreenToWorld(finger->position)) {
            Advance(Pull(*point) * handleSpeed * clocks::Delta());
            OnMoving.Invoke();
            if (currentNode < 0) {
                currentNode = 0;
            } else if (currentNode < LastWaypoint()) {
                isAtEndEventCalled = false;
            } else {
                currentNode = LastWaypoint() - kHair;
                // The flag keeps the event from repeating while successive frames keep reaching
                // the end; a frame that falls short of it clears the flag.
                if (!std::exchange(isAtEndEventCalled, true)) AtEndPoint.Invoke();
                if (isMissHandleWhenArriveEndPoint) co_return;
            }
        }
        co_await NextFrame();
    }
}

Routine DragInWay::GlideBack() {
    OnStartBack.Invoke();
    while (currentNode > 0) {
        Advance(-autoBackSpeed * clocks::Delta());
        if (currentNode <= 0) {
            currentNode = 0;
            OnEndBack.Invoke();
        }
        co_await NextFrame();
    }
}

float DragInWay::Pull(Vec2 finger) const {
    const int segment = static_cast<int>(currentNode);
    const Vec2 onwards = wayPoint[segment + 1]->Position() - wayPoint[segment]->Position();
    const Vec2 toFinger = finger - Vec2(handle->Position());
    // A finger 0.5 units away at 60 degrees to the segment pulls with 0.5 * 0.5 = 0.25. Beyond one
    // unit the distance adds nothing.
    return Dot(Normalized(onwards), Normalized(toFinger)) * Clamp01(Length(toFinger));
}

void DragInWay::Advance(float step) {
    // Taken before the step: from 0.95 a step of 0.1 leaves the handle at waypoint 1, and the next
    // frame goes on from 1.05 in the new segment.
    const int segment = static_cast<int>(currentNode);
    currentNode += step;
    const float progress = currentNode - static_cast<float>(segment);
    handle->SetPosition(Lerp(wayPoint[segment]->Position(), wayPoint[segment + 1]->Position(), progress));
}

}  // namespace NEKToolScripts

COMPONENT(NEKToolScripts::DragInWay,
          FIELDS(handle, StartPoint, handleSpeed, isMissHandleWhenArriveEndPoint, isAutoBack,
                 AutoBackWhenArriveEndPoint, autoBackSpeed, wayPoint, StartDrag, EndDrag, AtStartPoint, OnMoving,
                 AtEndPoint, OnStartBack, OnEndBack),
          OPERATIONS(StartAutoBack));
