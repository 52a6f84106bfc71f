/*
 * Passes a component's settings on to the composition of its object's layer. Opacity, touches and
 * clip combine with what the layer already holds, so a nested component can narrow them but not
 * widen them, while the order simply replaces the earlier one.
 */
#include "engine/ui/canvas.h"

#include "engine/content/reflection.h"
#include "engine/drawing/composition.h"

void Canvas::OnPlaced() {
    // A canvas with a parent keeps the rectangle and scale it was given.
    if (Object()->Parent()) return;
    Object()->SetSize(screen::Size());
    Object()->SetLocalScale(Vec3(1 / screen::kPixelsPerWorldUnit));
}

void Canvas::Compose(Composition& composition) { composition.layer.order = sortingOrder; }

bool CanvasGroup::AllowsInteraction(Ref<SceneObject> object) {
    for (; object; object = object->Parent()) {
        const Ref<CanvasGroup> group = object->GetComponent<CanvasGroup>();
        // A disabled group is passed over, and a null object is allowed.
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return true;
}

void CanvasGroup::Compose(Composition& composition) {
    composition.layer.alpha *= Clamp01(alpha);
    composition.layer.takesTouches &= blocksRaycasts;
}

void RectClip::Compose(Composition& composition) {
    const Rect bounds = Object()->WorldBounds();
    composition.layer.clip =
        composition.layer.clip.Intersection({Camera::WorldToScreen(bounds.min), Camera::WorldToScreen(bounds.max)});
}

COMPONENT(Canvas, FIELDS(sortingOrder));
COMPONENT(CanvasGroup, FIELDS(alpha, interactable, blocksRaycasts),
          OPERATIONS(SetAlpha, SetInteractable, SetBlocksRaycasts));
COMPONENT(RectClip);
