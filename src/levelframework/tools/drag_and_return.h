#pragma once

#include "engine/engine.h"

namespace NEKToolScripts {

/// Lets the player carry one item to one target. Lengths are world units.
class SingleDragAndAutoBack : public Component {
public:
    Ref<SceneObject> dragRectTrans;
    /// Without one the item never arrives.
    Ref<SceneObject> targetRectTrans;
    /// How far the item floats above the finger.
    float itemOffset = 0;
    float targetCheckRedius = 0;
    bool isAutoBack = false;
    bool isAutoBackWhenArriveCurrectTarget = false;
    bool autoMoveToArriveTarget = false;
    /// Arrival is an overlap of the two rectangles instead of the radius.
    bool isOverlaps = false;
    Event<> startEvent;
    /// At each step of a drag that is over the target.
    Event<> dragingEvent;
    /// Let go on the target, after `endDragEvent`.
    Event<> arriveEvent;
    Event<> endDragEvent;
    /// Home again.
    Event<> backEvent;

    /// Known from when it comes to life: the item's picture, and its home in the world.
    Ref<Image> dragImage;
    Vec2 rootPosi;

    bool isOverlaptarget() const;
    static bool Overlaps(Ref<SceneObject> a, Ref<SceneObject> b) { return WorldRect(a).Overlaps(WorldRect(b)); }
    /// As if the object were not turned.
    static Rect WorldRect(Ref<SceneObject> object);
    /// Glides onto its own target or, when it has none, onto the given one.
    void AutoMoveToTarget(Ref<SceneObject> target = {}, float offsetX = 0, float offsetY = 0);
    /// Glides home, and cannot be grabbed on the way.
    void Autoback();

private:
    void OnCreate() override;
    void Grab(const PointerEvent& event);
    void Carry(const PointerEvent& event);
    void Drop();

    Vec3 dragOffset;
};

/// Lets the player pick up any of several items. One that is let go fires its node, if it has one, and glides home.
class ItemDragAndAutoBack : public Component {
public:
    /// The items' parent, or an object placed like it.
    Ref<SceneObject> DragArea;
    /// How far an item floats above the finger, in local units.
    float DragPosiOffset = 0;
    List<Ref<SceneObject>> Items;
    /// What was pressed, until its drag ends.
    Ref<SceneObject> CurrentObj;
    /// At the press, and at the end of the drag.
    Action OnBeginDragAction, OnEndDragAction;

private:
    void OnStart() override;
    void Carry(const PointerEvent& event);
    void Drop(int index);

    List<Vec3> BackPoints;
};

/// Its object chases the dragging finger, gently at first, and gives up when the finger leaves an area.
class DragLimited : public Component {
public:
    /// Whether the end of a drag fires the object's node.
    bool ActiveNodeControllerCheck = false;
    /// How much keener the chase gets each second.
    float ItemMoveSpeed = 0;
    Ref<SceneObject> LimitedRectArea;

private:
    void OnCreate() override;
    void Grab(const PointerEvent& event);
    void Lead(const PointerEvent& event);
    void Drop();
    Routine Chase();

    Subscription ItemDragCor;
    float LerpNum = 0;
    Vec2 DragPoint, BeginDragPoint;
};

}  // namespace NEKToolScripts
