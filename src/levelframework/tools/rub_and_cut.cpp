#include "engine/engine.h"
#include "levelframework/tools/event_trigger_listener.h"

namespace NEKToolScripts {

/// Adds up the finger's travel over an object, stroke after stroke, and finishes when it lifts after enough.
class DragRub : public Component {
public:
    Ref<SceneObject> rubItem;
    /// The rubbing needed: pixels of travel times `ShowSpeed`.
    float MainDistance = 0;
    float ShowSpeed = 1;
    Event<> RubFinishedAction, OnRubbing;

private:
    void OnStart() override {
        const auto relay = EventTriggerListener::Get(rubItem);
        relay->onBeginDrag.Subscribe(this, [this](const PointerEvent& event) { oldPosi = event.position; });
        relay->onDrag.Subscribe(this, [this](const PointerEvent& event) {
            curDistance += Distance(oldPosi, event.position) * ShowSpeed;
            oldPosi = event.position;
            OnRubbing.Invoke();
        });
        relay->onEndDrag.Subscribe(this, [this] {
            if (curDistance < MainDistance) return;
            rubItem->Require<Image>()->SetRaycastTarget(false);
            RubFinishedAction.Invoke();
        });
    }

    Vec2 oldPosi;
    float curDistance = 0;
};

/// Takes a stroke that begins on an object and runs along its x axis, either way, for a cut.
class CutItem : public Component {
public:
    Ref<SceneObject> CutRectTrans;
    bool IsRepeatTrigger = false;
    /// The shortest stroke, in the object's units.
    float TriggerDistance = 0;
    Event<> CutAction;
    /// A press on the object that lifts without a cut.
    Event<> MissAction;

private:
    /// The cosine of the steepest cut, about 37 degrees.
    static constexpr float kLeastLevelness = 0.8f;

    void OnCreate() override {
        const auto relay = EventTriggerListener::Get(CutRectTrans);
        relay->onDown.Subscribe(this, [this](const PointerEvent& event) { StartPoint = OnItem(event); });
        relay->onUp.Subscribe(this, [this](const PointerEvent& event) { Judge(OnItem(event) - StartPoint); });
    }

    Vec2 OnItem(const PointerEvent& event) const {
        return CutRectTrans->ScreenToLocal(event.position).value_or(Vec2());
    }

    void Judge(Vec2 stroke) {
        if (Length(stroke) < TriggerDistance || std::abs(Normalized(stroke).x) <= kLeastLevelness)
            return MissAction.Invoke();
        if (!IsRepeatTrigger) CutRectTrans->Require<Image>()->SetRaycastTarget(false);
        CutAction.Invoke();
    }

    Vec2 StartPoint;
};

}  // namespace NEKToolScripts

COMPONENT(NEKToolScripts::DragRub, FIELDS(rubItem, MainDistance, ShowSpeed, RubFinishedAction, OnRubbing));
COMPONENT(NEKToolScripts::CutItem, FIELDS(CutRectTrans, IsRepeatTrigger, TriggerDistance, CutAction),
          OPTIONAL_FIELDS(MissAction));
