#pragma once

#include <vector>

#include "engine/scene/camera.h"

class Graphic;

/// The graphics of the scene from back to front, as drawing and hit tests both need them. Valid until the scene
/// changes.
class Composition {
public:
    /// What an object hands down to its own graphics and to its children.
    struct Layer {
        int order = 0;
        float alpha = 1;
        /// On the screen.
        Rect clip{Vec2(0), screen::Size()};
        bool takesTouches = true;
    };
    struct Item {
        Graphic* graphic;
        /// Within its layer's order.
        int order;
        Layer layer;
    };

    Composition();
    const std::vector<Item>& Items() const { return items_; }

    // For the components of the object being visited.
    Color background = palette::kPaper;
    Layer layer;
    void Add(Graphic& graphic, int order) { items_.push_back({&graphic, order, {}}); }

private:
    void Visit(const SceneObject& object);

    std::vector<Item> items_;
};
