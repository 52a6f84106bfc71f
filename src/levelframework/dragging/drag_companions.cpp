#include "engine/engine.h"

/// When released, swaps places with the item that it overlaps, or else goes back. Another component drags it.
class SwitchPosItem : public Component {
public:
    void Switch() {
        const Ref<SceneObject> other = transTarget ? transTarget : Object();
        Object()->SetPosition(other->Position());
        other->SetPosition(posOld);
    }

private:
    void OnCreate() override {
        posOld = Object()->Position();
        transTarget = Object();
        OnContact(Contact::TriggerEnter, [this](Ref<Collider2D> other) { transTarget = other->Object(); });
        OnContact(Contact::TriggerExit, [this] { transTarget = Object(); });
        OnPointer(Pointer::BeginDrag, [this] { posOld = Object()->Position(); });
        OnPointer(Pointer::EndDrag, [this] { Switch(); });
    }

    Vec3 posOld;
    Ref<SceneObject> transTarget;
};
COMPONENT(SwitchPosItem, OPERATIONS(Switch));

/// Makes the handle's parent as tall as the handle is high. Another component drags the handle.
class DragUIChangeHeight : public Component {
public:
    Ref<Image> DragHandle;

private:
    void OnStart() override {
        const Ref<SceneObject> handle = DragHandle->Object();
        input::Listen(handle, Pointer::Drag, this, [handle, stretched = handle->Parent()] {
            stretched->SetSizeDelta({stretched->SizeDelta().x, handle->LocalPosition().y});
        });
    }
};
COMPONENT(DragUIChangeHeight, FIELDS(DragHandle));

/// At each press, moves so that its pivot lies on the point pressed.
class ClickPositionToRect : public Component {
private:
    void OnStart() override {
        timers::EveryFrame(this, [this] {
            if (!input::PointerWentDown()) return;
            // Measured from where it stands now: taken as the anchored position itself, the point would only be
            // right while it stands on its anchors.
            const std::optional<Vec2> point = Object()->ScreenToLocal(input::PointerPosition());
            if (!point) return;
            pos = Object()->AnchoredPosition() + *point * Vec2(Object()->LocalScale());
            logs::Debug("({}, {})", pos.x, pos.y);
            Object()->SetAnchoredPosition(pos);
        });
    }

    Vec2 pos;
};
COMPONENT(ClickPositionToRect);
