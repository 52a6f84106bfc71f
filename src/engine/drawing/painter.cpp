/*
 * Turns the scene into a flat list of screen quads. Build gives each visible graphic a Painter
 * that holds its object's axes in screen pixels, its alpha and its clip. The Draw functions fill
 * in what is particular to their kind of quad and all end in Add, which places the corners, drops
 * what cannot be seen and appends the rest.
 */
#include "engine/drawing/painter.h"

#include "engine/core/logs.h"
#include "engine/drawing/composition.h"
#include "engine/scene/camera.h"
#include "engine/ui/graphic.h"

void DrawList::Build() {
    const Composition composition;
    background = composition.background;
    quads.clear();
    for (const Composition::Item& item : composition.Items()) {
        if (item.layer.alpha <= 0) continue;
        Painter painter(quads, *item.graphic->Object(), item.layer.alpha, item.layer.clip);
        Guarded([&] { item.graphic->Paint(painter); });
    }
}

Painter::Painter(std::vector<Quad>& quads, const SceneObject& object, float alpha, const Rect& clip)
    : quads_(quads), alpha_(alpha), clip_(clip) {
    const glm::mat4x3& world = object.WorldMatrix();
    origin_ = Camera::WorldToScreen(world[3]);
    xAxis_ = world[0] * screen::kPixelsPerWorldUnit;
    yAxis_ = world[1] * screen::kPixelsPerWorldUnit;
    // The longer axis decides, so that a shape stretched unevenly has detail enough for its longer
    // direction.
    zoom_ = std::max(Length(xAxis_), Length(yAxis_));
}

void Painter::Add(Quad quad, const Corners& corners, Color color) {
    constexpr float kGlyphOverhang = 0.4f;
    quad.color = Pixel::From(color.WithAlpha(color.a * alpha_));
    // Tests the converted pixel, so a faint colour whose alpha converts to 0 is dropped too.
    if (quad.color.a == 0) return;
    for (int i = 0; i < 4; ++i) quad.corners[i] = origin_ + xAxis_ * corners[i].x + yAxis_ * corners[i].y;
    const Rect bounds = Rect{quad.corners[0], quad.corners[0]}
                            .Including(quad.corners[1])
                            .Including(quad.corners[2])
                            .Including(quad.corners[3]);
    // A glyph's corners are its em square, but its ink may reach outside. At a scale of 50 pixels
    // the tested box grows by 20 on each side.
    const float margin = quad.kind == Quad::Kind::Glyph ? quad.scale * kGlyphOverhang : 0;
    if (!Rect{bounds.min - margin, bounds.max + margin}.Overlaps(clip_)) return;
    quad.clip = clip_;
    quads_.push_back(quad);
}

void Painter::Draw(const Sprite& sprite, const Corners& corners, const Corners& uvs, Color color, float stretch) {
    Quad quad;
    if (sprite) {
        quad.kind = Quad::Kind::Picture;
        quad.source = &*sprite;
        quad.identity = sprite->Serial();
        quad.scale = zoom_ * stretch;
        quad.uvs = uvs;
    }
    Add(quad, corners, color);
}

void Painter::Draw(const Texture& texture, const Rect& rect, Color color) {
    Quad quad;
    quad.kind = Quad::Kind::Texture;
    quad.source = &texture;
    // The address stays the same when the pixels change; the revision makes the list differ from
    // the last frame's.
    quad.identity = texture.Revision();
    quad.uvs = CornersOf({Vec2(0), Vec2(1)});
    Add(quad, CornersOf(rect), color);
}

void Painter::DrawGlyph(char32_t character, Vec2 pen, float size, float outline, Color color) {
    Quad quad;
    quad.kind = Quad::Kind::Glyph;
    quad.identity = character;
    // While a label swells or shrinks its glyphs are stretched, not rasterised anew for every frame.
    quad.scale = size * DetailFor(zoom_);
    // A fraction of the em, so it holds at whatever size the glyph is rasterised: 2 units at size
    // 40 give 0.05.
    quad.outline = outline / size;
    Add(quad, CornersOf({pen, pen + size}), color);
}

float DetailFor(float enlargement) {
    // An enlargement of 1.3 still uses detail 1 and is stretched a little; just above it, detail 2
    // is shrunk. The result stays between 0.25 and 4.
    return enlargement > 2.6f    ? 4
           : enlargement > 1.3f  ? 2
           : enlargement > 0.62f ? 1
           : enlargement > 0.3f  ? 0.5f
                                 : 0.25f;
}
