#pragma once

#include <array>
#include <vector>

#include "engine/drawing/sprite.h"
#include "engine/scene/scene_object.h"

/// One textured four-cornered shape on the 720×1280 screen, corners counter-clockwise from the bottom left.
struct Quad {
    enum class Kind { Plain, Picture, Texture, Glyph };

    Kind kind = Kind::Plain;
    /// The picture or texture; valid until the scene next changes.
    const void* source = nullptr;
    /// A glyph's character, or what tells this source from another that lay at the same address.
    std::size_t identity = 0;
    /// How much a picture is enlarged, or a glyph's em in screen pixels. A glyph's corners are its em square,
    /// starting at the pen.
    float scale = 1;
    /// A glyph's, in ems.
    float outline = 0;
    Pixel color;
    Rect clip;
    std::array<Vec2, 4> corners;
    /// y up.
    std::array<Vec2, 4> uvs;

    bool operator==(const Quad&) const = default;
};

/// Everything that a frame shows. A frame whose list equals the last one's need not be drawn.
struct DrawList {
    Color background;
    std::vector<Quad> quads;

    /// The scene as it stands.
    void Build();
    bool operator==(const DrawList&) const = default;
};

/// The power of two at which to rasterise something that is shown this much enlarged.
float DetailFor(float enlargement);

/// What a graphic draws with, in its object's local units.
class Painter {
public:
    using Corners = std::array<Vec2, 4>;
    static Corners CornersOf(const Rect& rect) {
        return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
    }

    Painter(std::vector<Quad>& quads, const SceneObject& object, float alpha, const Rect& clip);

    /// Without a picture the shape is filled with the colour. `stretch` is local units to a pixel of the picture.
    void Draw(const Sprite& sprite, const Corners& corners, const Corners& uvs, Color color, float stretch);
    void Draw(const Texture& texture, const Rect& rect, Color color);
    /// `size` and `outline` are local units.
    void DrawGlyph(char32_t character, Vec2 pen, float size, float outline, Color color);

private:
    void Add(Quad quad, const Corners& corners, Color color);

    std::vector<Quad>& quads_;
    Vec2 origin_, xAxis_, yAxis_;
    /// Screen pixels to a local unit.
    float zoom_;
    float alpha_;
    Rect clip_;
};
