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

/// Takes the clicks on its object's graphic and those of its children.
class Button : public Control {
public:
    Event<> onClick;

private:
    void OnCreate() override;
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
