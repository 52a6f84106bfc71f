#pragma once

#include "engine/scene/component.h"

/// The topmost graphic that takes touches is hit (a collider only where there is none), and each kind of event goes
/// to the nearest object, itself or above it, that handles that kind. A drag begins after 10 px. Lifting sends Up,
/// Click, EndDrag and Exit, in that order.
enum class Pointer { Down, Up, Click, Enter, Exit, BeginDrag, Drag, EndDrag, Scroll };

/// A finger's live record: a handle to it, `Ref(&event)`, goes on showing where that finger is.
/// Positions are screen pixels from the bottom left.
class PointerEvent : public Tracked {
public:
    Vec2 position;
    /// Since the last frame.
    Vec2 delta;
    Vec2 pressPosition;
    /// The frame in which the finger landed.
    std::int64_t pressFrame = 0;
    /// Wheel notches, positive away from the player.
    float scroll = 0;
    bool dragging = false;

    /// What is hit under the finger now, and what was when it landed.
    Ref<SceneObject> entered;
    Ref<SceneObject> rawPressed;
    /// The objects whose handlers took the press and take the drag. They stay set while the finger lifts.
    Ref<SceneObject> pressed;
    Ref<SceneObject> dragged;

    /// At depth 0.
    Vec3 WorldPosition() const;
};

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 delta;
    /// What it landed on.
    Ref<SceneObject> landedOn;
};

namespace input {

/// Oldest first. A lifted finger stays in the list for that frame.
const List<Touch>& Touches();
/// The first finger's last position, which outlasts the lift.
Vec2 PointerPosition();
/// Whether a first finger landed in this frame, is down, or lifted in this frame.
bool PointerWentDown();
bool IsPointerDown();
bool PointerWentUp();

/// What a finger would hit there.
Ref<SceneObject> HitTest(Vec2 screenPoint);
/// Handles a kind of pointer event on `object` for as long as `owner` lives, enabled or not.
Subscription Listen(Ref<SceneObject> object, Pointer kind, Owner owner, Callback<const PointerEvent&> handler);

// The way in. What is reported takes effect at the start of the next frame; a finger does one thing a frame.
void ReportFingerDown(int fingerId, Vec2 position);
void ReportFingerMove(int fingerId, Vec2 position);
void ReportFingerUp(int fingerId);
void ReportScroll(Vec2 position, float notches);

}  // namespace input
