#pragma once

#include "engine/engine.h"

namespace NEKToolScripts {

/// A handle that the finger pulls along a path of waypoints. Place it on the handle's own object.
class DragInWay : public Component {
public:
    Ref<SceneObject> handle;
    /// The share of the path at which content has put the handle.
    float StartPoint = 0;
    /// Segments a second, under a finger that pulls straight ahead from a world unit away.
    float handleSpeed = 0;
    /// Whether the handle lets go of the finger at the end.
    bool isMissHandleWhenArriveEndPoint = false;
    bool isAutoBack = false;
    bool AutoBackWhenArriveEndPoint = false;
    /// Segments a second.
    float autoBackSpeed = 0;
    List<Ref<SceneObject>> wayPoint;
    Event<> StartDrag, EndDrag, AtStartPoint, OnMoving, AtEndPoint, OnStartBack, OnEndBack;

    /// The index of the handle's segment plus its progress along it. It stays a hair short of the last waypoint.
    float currentNode = 0;

    void StartAutoBack();

private:
    void OnLoaded() override;
    void OnCreate() override;
    void Grab(const PointerEvent& event);
    void LetGo();
    Routine Follow(Ref<const PointerEvent> finger);
    Routine GlideBack();
    /// In -1..1: how hard a finger at that point of the world pulls the handle onwards.
    float Pull(Vec2 finger) const;
    /// By so many segments; the handle itself stops at the ends of its present one.
    void Advance(float step);
    float LastWaypoint() const { return static_cast<float>(wayPoint.Count() - 1); }

    bool isAtEndEventCalled = false;
    Subscription moveCor, autoBackCor;
};

}  // namespace NEKToolScripts
