#pragma once

#include "engine/ui/graphic.h"

/// A picture stretched over the rectangle, or without one a plain colour (`color: clear` makes a touch area).
/// In content, an object that has no size takes the picture's. `image:` on an object is short for this component.
class Image : public Graphic {
public:
    enum class FillMethod { None, Horizontal, Vertical, Radial };
    enum class FillOrigin { Left, Bottom, Right, Top };

    Sprite sprite;
    /// Whether a picture that has slices is stretched by them.
    bool sliced = true;
    FillMethod fillMethod = FillMethod::None;
    /// The side that a fill starts from; a vertical one takes Left for Bottom.
    FillOrigin fillOrigin = FillOrigin::Left;
    bool fillClockwise = true;
    float fillAmount = 1;
    /// Pixels with less alpha than this take no touches.
    float alphaHitThreshold = 0;

    void SetSprite(Sprite picture) { sprite = std::move(picture); }
    /// Gives the object the picture's size.
    void SetNativeSize();
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }

    void Paint(Painter& painter) const override;

private:
    void OnLoaded() override;
    bool IsSolidAt(Vec2 share) const override;
    void PaintSlices(Painter& painter, const Rect& rect, const Rect& shown) const;
    void PaintSector(Painter& painter, const Rect& rect) const;
    float Stretch() const;
};

/// A picture that takes no touches (a collider does that for it) and is drawn by its order rather than by its
/// place in the tree. Other graphics have order 0.
class SpriteRenderer : public Image {
public:
    SpriteRenderer() { raycastTarget = false; }

    int sortingOrder = 0;

    void SetSortingOrder(int order) { sortingOrder = order; }

private:
    int SortingOrder() const override { return sortingOrder; }
};

/// Shows pixels that code paints. Until it is given a texture it shows its picture.
class RawImage : public Image {
public:
    std::shared_ptr<Texture> texture;

    void Paint(Painter& painter) const override;
};
