#include "levelframework/dragging/drag_triggers.h"

namespace {

/// A local drag without a grip: the object's pivot sits under the finger.
class G100_dragCenter : public UIDragTriggerLocal {
    void OnStart() override {
        OnPointer(Pointer::BeginDrag, [this] { vecOffset = {}; });
        OnPointer(Pointer::Drag, [] { logs::Debug("11111111111"); });
    }
};
COMPONENT(G100_dragCenter);

/// Drags a sprite in the world, and fires a node when it is let go, dragged or not.
class BRYSpriteDragAction : public LimitedDrag {
public:
    bool backAfterDrag = false;
    Ref<NodeController_Ex> NC;

private:
    static constexpr float kBackSeconds = 0.3f;

    void OnCreate() override {
        OnPointer(Pointer::Down, [this](const PointerEvent& event) { GripInWorld(event); });
        OnPointer(Pointer::Drag, [this](const PointerEvent& event) { CarryInWorld(event); });
        OnPointer(Pointer::Up, [this] {
            if (backAfterDrag) tween::Move(Object(), vecOld, kBackSeconds);
            if (NC) NC->CheckCompletion();
        });
    }
    void OnStart() override { vecOld = Object()->Position(); }
};
COMPONENT(BRYSpriteDragAction, FIELDS(backAfterDrag), OPTIONAL_FIELDS(NC));

/// A marker without behaviour.
class DragElastic : public Component {};
COMPONENT(DragElastic);

}  // namespace
