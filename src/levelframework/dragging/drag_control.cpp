#include "levelframework/actions/instant_action.h"
#include "levelframework/dragging/drag_triggers.h"

/// Stops or allows the dragging of an object, and switches its box collider with it.
class StopDragAction : public InstantAction {
public:
    bool bStop = false;
    Ref<SceneObject> transTarget;

private:
    void Act() override {
        if (const auto box = transTarget->GetComponent<BoxCollider2D>()) box->SetEnabled(!bStop);
        for (const Ref<NodeDrag>& drag : transTarget->GetComponents<NodeDrag>()) drag->bStopDrag = bStop;
    }
};
COMPONENT(StopDragAction, FIELDS(bStop, transTarget));

/// Replaces a drag's limits, without switching them on.
class SetUIDragLocalLimitAction : public InstantAction {
public:
    Ref<UIDragTriggerLocal> UDTL;
    DragMargins limitRect;

private:
    void Act() override { UDTL->limitRect = limitRect; }
};
COMPONENT(SetUIDragLocalLimitAction, FIELDS(UDTL, limitRect));

/// Passes while a drag is under way. With both triggers set, only the first counts.
class UIDraggingCheck : public Component, public INodeCompletionCheck_Ex {
public:
    Ref<::UIDragTrigger> UiDragTrigger;
    Ref<::UIDragTriggerLocal> UIDragTriggerLocal;

    bool Check() override {
        return UiDragTrigger ? UiDragTrigger->isDragging : UIDragTriggerLocal && UIDragTriggerLocal->isDragging;
    }
};
COMPONENT(UIDraggingCheck, OPTIONAL_FIELDS(UiDragTrigger, UIDragTriggerLocal));

/// Passes while the last drag of an object was a rub: the finger, having gone out from where it pressed, came back
/// at least `backBy` pixels of the screen towards it. A pull that only goes one way does not pass.
class RubCheck : public Component, public INodeCompletionCheck_Ex {
public:
    Ref<SceneObject> dragged;
    float backBy = 30;

    bool Check() override { return cameBack_ >= backBy; }

private:
    void OnCreate() override {
        input::Listen(dragged, Pointer::BeginDrag, this, [this](const PointerEvent&) { farthest_ = cameBack_ = 0; });
        input::Listen(dragged, Pointer::Drag, this, [this](const PointerEvent& event) {
            const float out = Distance(event.position, event.pressPosition);
            farthest_ = std::max(farthest_, out);
            cameBack_ = std::max(cameBack_, farthest_ - out);
        });
    }

    float farthest_ = 0, cameBack_ = 0;
};
COMPONENT(RubCheck, FIELDS(dragged, backBy));
