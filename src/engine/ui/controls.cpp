#include "engine/ui/controls.h"

#include "engine/content/reflection.h"
#include "engine/ui/canvas.h"

bool Control::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(Object()); }

void Button::OnCreate() {
    OnPointer(Pointer::Down, [] {});  // the press is the button's, not its parents'
    OnPointer(Pointer::Click, [this] {
        if (IsInteractable()) onClick.Invoke();
    });
}

void Slider::OnCreate() {
    const auto follow = [this](const PointerEvent& event) {
        const auto point = Object()->ScreenToLocal(event.position);
        const Rect rect = Object()->LocalRect();
        if (point && IsInteractable())
            SetValue(Lerp(minValue, maxValue, ((*point - rect.min) / rect.Size())[vertical]));
    };
    OnPointer(Pointer::Down, follow);
    OnPointer(Pointer::Drag, follow);
    Show();
}

void Slider::SetValue(float wanted) {
    wanted = Clamp(wanted, minValue, maxValue);
    if (std::exchange(value, wanted) == wanted) return;
    Show();
    onValueChanged.Invoke(wanted);
}

void Slider::Show() const {
    const float share = maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0;
    if (fill) fill->SetFillAmount(share);
    if (!handle) return;
    const Vec2 place = Object()->LocalRect().At(Vec2(share));
    vertical ? handle->SetLocalY(place.y) : handle->SetLocalX(place.x);
}

void EventTrigger::OnCreate() {
    const std::pair<Pointer, Event<>*> kinds[] = {{Pointer::Down, &onDown},   {Pointer::Up, &onUp},
                                                  {Pointer::Click, &onClick}, {Pointer::Enter, &onEnter},
                                                  {Pointer::Exit, &onExit},   {Pointer::BeginDrag, &onBeginDrag},
                                                  {Pointer::Drag, &onDrag},   {Pointer::EndDrag, &onEndDrag}};
    for (const auto& kind : kinds) {
        if (!kind.second->IsEmpty()) OnPointer(kind.first, [event = kind.second] { event->Invoke(); });
    }
}

COMPONENT_BASE(Control, FIELDS(interactable), OPERATIONS(SetInteractable));
COMPONENT(Button, FIELDS(onClick));
COMPONENT(Slider, FIELDS(value, minValue, maxValue, vertical, onValueChanged), OPTIONAL_FIELDS(fill, handle),
          OPERATIONS(SetValue));
COMPONENT(EventTrigger, FIELDS(onDown, onUp, onClick, onEnter, onExit, onBeginDrag, onDrag, onEndDrag));
