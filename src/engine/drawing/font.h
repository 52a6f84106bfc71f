#pragma once

#include "engine/drawing/texture.h"

/// The game's one typeface. Lengths are in ems. Main thread only.
namespace font {

/// Throws, saying what to install, when the font is missing.
void Require();
bool Has(char32_t character);
float Advance(char32_t character);

struct Glyph {
    /// White, with the shape in its alpha.
    Texture pixels;
    /// From the pen on the baseline to the picture's bottom left corner, in pixels.
    Vec2 offset;
};
/// `size` is pixels to the em; the shape is fattened by `outline` pixels.
Glyph Rasterise(char32_t character, int size, int outline);

}  // namespace font
