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
