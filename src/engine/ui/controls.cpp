/*
 * Turns pointer events into clicks, slider values and calls wired in content. A button compares
 * its look from one late update to the next, and takes a click only once that look has settled. A
 * slider sends presses and drags through the same setter as code does, so its picture and its
 * listeners follow either.
 */
#include "engine/ui/controls.h"

#include "engine/content/reflection.h"
#include "engine/time/clocks.h"
#include "engine/ui/canvas.h"

bool Control::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(Object()); }

namespace {

/// A button that keeps changing as it comes, such as one that pulses or travels from the start, is taken as shown
/// after this.
constexpr double kLongestAppearing = 1.2;
constexpr float kUnseenAlpha = 0.01f;

}  // namespace

void Button::OnCreate() {
    // The press is the button's, not its parents', even where a child of its takes it.
    OnPointer(Pointer::Down, [] {});
    // The press, not the release, must come after the settling frame: if the button settles in
    // frame 50, a press in frame 50 is dropped even when it is released in 51.
    OnPointer(Pointer::Click, [this](const PointerEvent& event) {
        if (IsInteractable() && IsFullyShown() && event.pressFrame > settledFrame_) onClick.Invoke();
    });
}

Button::Look Button::LookNow() const {
    float alpha = 1;
    for (Ref<SceneObject> at = Object(); at; at = at->Parent()) {
        // Alphas multiply up the tree, so two nested groups at 0.5 give 0.25.
        if (const auto group = at->GetComponent<CanvasGroup>()) alpha *= Clamp01(group->alpha);
    }
    // Its scale rather than its rectangle: a button may take its touches through its children alone.
    const auto origin = Object()->LocalToWorld(Vec2(0));
    // Each scale is the world length of one local unit along that axis, so turning the button does
    // not change it.
    return {
        origin,
        Vec2(Length(Object()->LocalToWorld(Vec2(1, 0)) - origin), Length(Object()->LocalToWorld(Vec2(0, 1)) - origin)),
        alpha};
}

void Button::OnLateUpdate() {
    const Look now = LookNow();
    const bool seen = now.alpha > kUnseenAlpha && now.scale.x > 0 && now.scale.y > 0;
    if (!seen) {
        shown_ = Showing::Hidden;
    } else if (shown_ == Showing::Hidden) {
        shown_ = Showing::Appearing;
        appearedAt_ = clocks::Time();
    } else if (shown_ == Showing::Appearing && (now == look_ || clocks::Time() - appearedAt_ > kLongestAppearing)) {
        // A button that appears at rest is Appearing for one update and Settled at the next, when
        // two looks in a row are equal. Later movement does not undo this; only going unseen or
        // being disabled does.
        shown_ = Showing::Settled;
        settledFrame_ = clocks::FrameCount();
    }
    look_ = now;
}

void Slider::OnCreate() {
    const auto follow = [this](const PointerEvent& event) {
        const auto point = Object()->ScreenToLocal(event.position);
        const Rect rect = Object()->LocalRect();
        // With bounds 0 and 10, a point a quarter of the way along gives 2.5. SetValue holds the
        // result within the bounds.
        if (point && IsInteractable())
            SetValue(Lerp(minValue, maxValue, ((*point - rect.min) / rect.Size())[vertical]));
    };
    OnPointer(Pointer::Down, follow);
    OnPointer(Pointer::Drag, follow);
    // Shows the starting value without telling the listeners.
    Show();
}

void Slider::SetValue(float wanted) {
    wanted = Clamp(wanted, minValue, maxValue);
    // The new value is stored before anyone is told, and setting the same value again stops here,
    // so a listener that writes it back starts no loop.
    if (std::exchange(value, wanted) == wanted) return;
    Show();
    onValueChanged.Invoke(wanted);
}

void Slider::Show() const {
    // A value of 3 between 2 and 6 gives 0.25. Equal bounds give 0 rather than a division by zero.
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
        // The pointer is copied because the array ends with this call, while the event it points
        // to is a member.
        if (!kind.second->IsEmpty()) OnPointer(kind.first, [event = kind.second] { event->Invoke(); });
    }
}

COMPONENT_BASE(Control, FIELDS(interactable), OPERATIONS(SetInteractable));
COMPONENT(Button, FIELDS(onClick));
COMPONENT(Slider, FIELDS(value, minValue, maxValue, vertical, onValueChanged), OPTIONAL_FIELDS(fill, handle),
          OPERATIONS(SetValue));
COMPONENT(EventTrigger, FIELDS(onDown, onUp, onClick, onEnter, onExit, onBeginDrag, onDrag, onEndDrag));
