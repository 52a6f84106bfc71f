#pragma once

#include "engine/engine.h"
#include "levelframework/nodes/node_controller.h"

/// How far something may be dragged to each side of its home, in pixels.
struct DragMargins {
    int left = 0, right = 0, top = 0, bottom = 0;
};

/// What the drag triggers share: the grip, and the limits around the place where the object began.
class LimitedDrag : public Component {
public:
    bool bUseLimitRect = false;
    DragMargins limitRect;
    /// From the finger to the object.
    Vec3 vecOffset;
    /// Its home, which the limits are measured from.
    Vec3 vecOld;

protected:
    /// Where the object belongs while the finger is at `point`, in a space with so many pixels to a unit.
    Vec3 Carried(Vec3 point, float pixelsPerUnit) const;
    void GripInWorld(const PointerEvent& event);
    void CarryInWorld(const PointerEvent& event);
};

/// A drag that fires nodes and that can be stopped.
class NodeDrag : public LimitedDrag {
public:
    bool bStopDrag = false;
    Ref<NodeController_Ex> ncBeginDrag, ncEndDrag;
    bool isDragging = false;
};

/// Drags its object in the world. While it is stopped it fires nothing.
class UIDragTrigger : public NodeDrag {
public:
    Ref<NodeController_Ex> ncDuringDrag;

private:
    void OnCreate() override;
    void OnStart() override { vecOld = Object()->Position(); }
};

/// Drags its object in its parent's space. While it is stopped it stays put, but still reports begin and end.
class UIDragTriggerLocal : public NodeDrag {
public:
    Event<> OnBeginEvent, OnEndEvent;

    void SetLimit(bool bLimit) { bUseLimitRect = bLimit; }
    void SetStopDrag(bool bStop) { bStopDrag = bStop; }

private:
    void OnCreate() override;
    Vec3 InParent(Vec2 screenPoint) const;
};

/// Drags a sprite in the world, gripped where it was pressed.
class SpriteDragTrigger : public LimitedDrag {
public:
    bool isMissTarget = false;

    /// Holds it still for the rest of this drag.
    void MissTarget() { isMissTarget = true; }

private:
    void OnCreate() override;
    void OnStart() override { vecOld = Object()->Position(); }
};
