/*
 * Decides whether a screen point touches a graphic, testing the padded rectangle, then the shape,
 * then the filters on its object.
 */
#include "engine/ui/graphic.h"

#include "engine/content/reflection.h"
#include "engine/drawing/composition.h"

bool Graphic::Covers(Vec2 screenPoint) const {
    const auto point = Object()->ScreenToLocal(screenPoint);
    const Rect rect = Object()->LocalRect();
    if (!point || !Rect{rect.min - raycastPadding, rect.max + raycastPadding}.Contains(*point)) return false;
    // Within the padding the share lies outside 0..1. A rectangle without area skips this test,
    // which would divide by zero.
    if (rect.Size().x > 0 && rect.Size().y > 0 && !IsSolidAt((*point - rect.min) / rect.Size())) return false;
    return std::ranges::all_of(GetComponents<HitFilter>(), [&](const Ref<HitFilter>& filter) {
        return filter->IsRaycastLocationValid(screenPoint);
    });
}

void Graphic::Compose(Composition& composition) { composition.Add(*this, SortingOrder()); }

COMPONENT_BASE(Graphic, FIELDS(color, raycastTarget, raycastPadding), OPERATIONS(SetColor, SetAlpha, SetRaycastTarget));
