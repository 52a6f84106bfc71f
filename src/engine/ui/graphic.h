#pragma once

#include "engine/drawing/sprite.h"
#include "engine/scene/component.h"

class Painter;

/// Implemented by a component that narrows where the graphic on its object takes touches.
class HitFilter {
public:
    virtual bool IsRaycastLocationValid(Vec2 screenPoint) const = 0;

protected:
    ~HitFilter() = default;
};

/// Something drawn in its object's rectangle: after its parent and its earlier siblings.
class Graphic : public Component {
public:
    Color color;
    /// Whether it takes touches, and so keeps them from what lies beneath.
    bool raycastTarget = true;
    /// Local units by which the touch area reaches beyond the rectangle.
    float raycastPadding = 0;

    void SetColor(Color value) { color = value; }
    void SetAlpha(float alpha) { color.a = alpha; }
    void SetRaycastTarget(bool takesTouches) { raycastTarget = takesTouches; }

    /// Whether the point lies on it, going by its shape and its object's filters.
    bool Covers(Vec2 screenPoint) const;
    virtual void Paint(Painter& painter) const = 0;

protected:
    /// `share` runs from (0, 0) to (1, 1) over the rectangle.
    virtual bool IsSolidAt(Vec2 /*share*/) const { return true; }
    virtual int SortingOrder() const { return 0; }

private:
    void Compose(Composition& composition) override;
};
