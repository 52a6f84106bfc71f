/*
 * Measures and rasterises single characters of one typeface through SDL_ttf. The font is opened on
 * first use and shared by every function here: At() switches it to the wanted size and outline, so
 * a pointer it returned holds those settings only until the next call with others. Advances are
 * measured once, at a fixed large size, and remembered as fractions of the em.
 */
#include "engine/drawing/font.h"

#include <SDL_ttf.h>

#include <stdexcept>
#include <unordered_map>

namespace font {
namespace {

constexpr const char* kPath = "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf";
constexpr int kMeasuringSize = 200;

class Face {
public:
    // size_ is declared before font_ and so is already set when the font is opened with it; the
    // order of the two members matters.
    Face() : font_(TTF_Init() == 0 ? TTF_OpenFont(kPath, size_) : nullptr) {
        if (!font_)
            throw std::runtime_error(
                "the font LXGW WenKai is missing: install the package fonts-lxgw-wenkai, or start the game with "
                "./play");
        TTF_SetFontHinting(font_, TTF_HINTING_NONE);
    }
    Face(const Face&) = delete;
    ~Face() {
        TTF_CloseFont(font_);
        TTF_Quit();
    }

    TTF_Font* At(int size, int outline = 0) {
        if (std::exchange(size_, size) != size) TTF_SetFontSize(font_, size);
        if (TTF_GetFontOutline(font_) != outline) TTF_SetFontOutline(font_, outline);
        return font_;
    }

    std::unordered_map<char32_t, float> advances;

private:
    int size_ = kMeasuringSize;
    TTF_Font* font_;
};

Face& TheFace() {
    static Face face;
    return face;
}

}  // namespace

void Require() { TheFace(); }

bool Has(char32_t character) { return TTF_GlyphIsProvided32(TheFace().At(kMeasuringSize), character) != 0; }

float Advance(char32_t character) {
    const auto [entry, isNew] = TheFace().advances.try_emplace(character);
    int advance = 0;
    // A new entry starts at 0, so a character whose metrics fail keeps that advance and is not
    // measured again. An advance of 100 pixels at size 200 is stored as 0.5.
    if (isNew && TTF_GlyphMetrics32(TheFace().At(kMeasuringSize), character, nullptr, nullptr, nullptr, nullptr,
                                    &advance) == 0) {
        entry->second = static_cast<float>(advance) / kMeasuringSize;
    }
    return entry->second;
}

Glyph Rasterise(char32_t character, int size, int outline) {
    TTF_Font* const font = TheFace().At(size, outline);
    int left = 0, top = 0;
    TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}), SDL_FreeSurface);
    if (!surface) return {};
    Glyph glyph{Texture(surface->w, surface->h), {}};
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, glyph.pixels.RowsToChange(),
                      surface->w * static_cast<int>(sizeof(Pixel)));
    // The surface is a whole line of text, grown where the glyph reaches beyond it.
    const int aboveBaseline = std::max(TTF_FontAscent(font) - 2 * outline, top - 2 * outline) + outline;
    // With the top 40 pixels above the baseline and a surface 50 high, the bottom edge lies at
    // -10, as y points up.
    glyph.offset = Vec2(std::min(left, 0) - outline, aboveBaseline - surface->h);
    return glyph;
}

}  // namespace font
