/*
 * Paints a picture or a plain colour into the object's rectangle: whole, cut by a straight fill,
 * in nine slices or as a sector. Paint chooses the way and works in shares of the rectangle, which
 * serve both as places in it and as places in the picture, so a fill uncovers the picture instead
 * of squeezing it.
 */
#include "engine/ui/image.h"

#include "engine/content/reflection.h"
#include "engine/content/templates.h"
#include "engine/drawing/painter.h"

void Image::OnLoaded() {
    // A size given in content, or one that comes from stretching, is kept.
    if (sprite && Object()->Size() == Vec2(0) && !Object()->IsStretched()) SetNativeSize();
    // Pixels that will be read are made while the level loads, not in the frame that places it.
    if (sprite && (alphaHitThreshold > 0 || dynamic_cast<RawImage*>(this))) sprite->Pixels();
}

void Image::SetNativeSize() {
    if (sprite) Object()->SetSize(sprite->Size());
}

bool Image::IsSolidAt(Vec2 share) const {
    // Without a threshold or a picture the whole rectangle is solid, and no pixels are read.
    return alphaHitThreshold <= 0 || !sprite || sprite->Pixels().Sample(share).a >= alphaHitThreshold;
}

float Image::Stretch() const {
    if (!sprite) return 1;
    const Vec2 ratio = Object()->Size() / sprite->Size();
    // The larger ratio counts: a 100×50 picture in a 200×200 rectangle gives 4, not 2.
    return std::max(ratio.x, ratio.y);
}

void Image::Paint(Painter& painter) const {
    const Rect rect = Object()->LocalRect();
    const float amount = fillMethod == FillMethod::None ? 1 : Clamp01(fillAmount);
    if (amount == 0 || rect.Size().x <= 0 || rect.Size().y <= 0) return;
    // A full radial fill goes on below, where an amount of 1 leaves the whole rectangle and slices
    // still apply.
    if (fillMethod == FillMethod::Radial && amount < 1) return PaintSector(painter, rect);

    Rect shares{Vec2(0), Vec2(1)};
    const int axis = fillMethod == FillMethod::Vertical ? 1 : 0;
    if (fillOrigin == FillOrigin::Right || fillOrigin == FillOrigin::Top) {
        // A fill of 0.25 from the right shows the shares from 0.75 to 1.
        shares.min[axis] = 1 - amount;
    } else {
        shares.max[axis] = amount;
    }
    const Rect shown{rect.At(shares.min), rect.At(shares.max)};
    if (sprite && sliced && sprite->Slices()) return PaintSlices(painter, rect, shown);
    painter.Draw(sprite, Painter::CornersOf(shown), Painter::CornersOf(shares), color, Stretch());
}

void Image::PaintSlices(Painter& painter, const Rect& rect, const Rect& shown) const {
    const Picture::Border& border = *sprite->Slices();
    const Vec2 low(border.left, border.bottom), high(border.right, border.top);
    // In a rectangle too small for them the corners shrink, and stay round.
    const Vec2 room = rect.Size() / (low + high + 1e-3f);
    // Borders of 20 and 20 in a rectangle 20 wide give a fit of about 0.5. The small addend above
    // keeps borders of zero from dividing by zero.
    const float fit = std::min({room.x, room.y, 1.0f});
    const Vec2 cuts[] = {rect.min, rect.min + low * fit, rect.max - high * fit, rect.max};
    const Vec2 uvCuts[] = {Vec2(0), low / sprite->Size(), 1.0f - high / sprite->Size(), Vec2(1)};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect slice{{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
            const Rect uv{{uvCuts[column].x, uvCuts[row].y}, {uvCuts[column + 1].x, uvCuts[row + 1].y}};
            const Rect part = slice.Intersection(shown);
            // This also drops slices of no width or height before the divisions by their size
            // below.
            if (part.Size().x <= 0 || part.Size().y <= 0) continue;
            const Rect uvPart{uv.At((part.min - slice.min) / slice.Size()),
                              uv.At((part.max - slice.min) / slice.Size())};
            painter.Draw(sprite, Painter::CornersOf(part), Painter::CornersOf(uvPart), color, fit);
        }
    }
}

void Image::PaintSector(Painter& painter, const Rect& rect) const {
    constexpr float kEighth = 45;
    // The start follows the order of FillOrigin: Left is 180 degrees, Bottom 270, Right 360 and
    // Top 450. Reordering the enum would move it.
    const float start = 180 + 90 * static_cast<float>(fillOrigin), sweep = fillAmount * 360;
    const auto onEdge = [&](float swept) {
        const Vec2 direction = Rotated({1, 0}, start + (fillClockwise ? -swept : swept));
        // Dividing by the larger component pushes the direction out to the square's edge: at 45
        // degrees both are equal, which gives the corner (1, 1).
        return 0.5f + direction * 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
    };
    // Starting from the middle of a side, steps of 45 degrees land on every corner they pass, so
    // no triangle cuts one off. A fill of 0.3 sweeps 108 degrees, in steps of 45, 45 and 18. The
    // last point is given twice to make up the four corners.
    for (float swept = 0; swept < sweep; swept += kEighth) {
        const Vec2 from = onEdge(swept), to = onEdge(std::min(swept + kEighth, sweep));
        painter.Draw(sprite, {rect.Center(), rect.At(from), rect.At(to), rect.At(to)}, {Vec2(0.5f), from, to, to},
                     color, Stretch());
    }
}

void RawImage::Paint(Painter& painter) const {
    texture ? painter.Draw(*texture, Object()->LocalRect(), color) : Image::Paint(painter);
}

ENUM(Image::FillMethod, None, Horizontal, Vertical, Radial);
ENUM(Image::FillOrigin, Left, Bottom, Right, Top);
COMPONENT(Image, OPTIONAL_FIELDS(sprite),
          FIELDS(sliced, fillMethod, fillOrigin, fillClockwise, fillAmount, alphaHitThreshold),
          OPERATIONS(SetSprite, SetNativeSize, SetFillAmount));
COMPONENT(SpriteRenderer, FIELDS(sortingOrder), OPERATIONS(SetSortingOrder));
COMPONENT(RawImage);
// The constant exists so that the call runs during static initialisation.
[[maybe_unused]] static const bool kShorthand = Template::AddShorthand("image", {"Image"});
