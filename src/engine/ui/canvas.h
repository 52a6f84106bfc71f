#pragma once

#include "engine/scene/component.h"

/// Draws its object and all below it before or after others: higher orders are on top. On a top-level object it is
/// also the screen: 720×1280 local units, centred on the world's origin, 100 of them to a world unit.
class Canvas : public Component {
public:
    int sortingOrder = 0;

private:
    void OnPlaced() override;
    void Compose(Composition& composition) override;
};

/// Fades or locks its object and all below it.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    /// Whether the buttons and sliders below work.
    bool interactable = true;
    /// Whether the graphics below take touches at all.
    bool blocksRaycasts = true;

    void SetAlpha(float value) { alpha = value; }
    void SetInteractable(bool value) { interactable = value; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }
    /// Whether no group on or above `object` has switched interaction off.
    static bool AllowsInteraction(Ref<SceneObject> object);

private:
    void Compose(Composition& composition) override;
};

/// Cuts off what its object and all below it draw, and the touches they take, at the upright box around its rectangle.
class RectClip : public Component {
private:
    void Compose(Composition& composition) override;
};
