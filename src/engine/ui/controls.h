#pragma once

#include "engine/input/pointer.h"
#include "engine/ui/image.h"

/// What can be switched off for the player while it stays in view.
class Control : public Component {
public:
    bool interactable = true;

    /// Also false under a canvas group that forbids it.
    bool IsInteractable() const;
    void SetInteractable(bool value) { interactable = value; }
};

/// Takes the clicks on its object's graphic and those of its children, once it is fully shown: a press made while it
/// grows, fades or slides in, or in the frame it appears, is not a click, so that a button coming up under a busy
/// finger does not take a tap meant for what was there before. One that keeps moving counts as shown soon after.
class Button : public Control {
public:
    Event<> onClick;

    /// Whether it has stood at its full size and opacity since it last appeared.
    bool IsFullyShown() const { return shown_ == Showing::Settled; }

private:
    enum class Showing { Hidden, Appearing, Settled };
    /// What the player sees of it, apart from how it is turned.
    struct Look {
        Vec3 place;
        Vec2 scale;
        float alpha = 0;
        bool operator==(const Look&) const = default;
    };

    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDisable() override { shown_ = Showing::Hidden; }
    Look LookNow() const;

    Showing shown_ = Showing::Hidden;
    Look look_;
    double appearedAt_ = 0;
    /// A press counts from the frame after this.
    std::int64_t settledFrame_ = 0;
};

/// A value between two bounds, shown by a filled picture, a handle that runs along the rectangle, or both.
class Slider : public Control {
public:
    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    bool vertical = false;
    Ref<Image> fill;
    /// A child.
    Ref<SceneObject> handle;
    Event<float> onValueChanged;

    void SetValue(float wanted);

private:
    void OnCreate() override;
    void Show() const;
};

/// Wires pointer events in content. It takes only the kinds for which it has something to call.
class EventTrigger : public Component {
public:
    Event<> onDown, onUp, onClick, onEnter, onExit, onBeginDrag, onDrag, onEndDrag;

private:
    void OnCreate() override;
};
