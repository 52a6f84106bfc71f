/*
 * Walks the active objects from the root, parents before children, and sorts their graphics by
 * layer order, then by their own; the stable sort keeps the walk's order among equals.
 */
#include "engine/drawing/composition.h"

#include "engine/scene/scene.h"

Composition::Composition() {
    Visit(*Scene::Current().root_);
    const auto depth = [](const Item& item) { return std::pair(item.layer.order, item.order); };
    if (!std::ranges::is_sorted(items_, {}, depth)) std::ranges::stable_sort(items_, {}, depth);
}

void Composition::Visit(const SceneObject& object) {
    const Layer outer = layer;
    const std::size_t first = items_.size();
    for (const auto& component : object.components_) {
        if (component->running_) component->Compose(*this);
    }
    // Only now is the layer final, whichever component changed it.
    for (std::size_t i = first; i < items_.size(); ++i) items_[i].layer = layer;
    for (const auto& child : object.children_) {
        if (child->activeInHierarchy_) Visit(*child);
    }
    // Siblings must not inherit this object's changes.
    layer = outer;
}
