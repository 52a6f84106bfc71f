/*
 * Samples and shades pixels on the processor. Both kinds of texture read through one bilinear
 * helper that works on four-float vectors, so 8-bit pixels are divided by 255 on the way in and
 * rounded back on the way out. A material is prepared once per pass, and the function it returns
 * then runs texel by texel.
 */
#include "engine/drawing/texture.h"

#include <stdexcept>

#include "engine/core/text.h"

namespace {

Vec4 ChannelsOf(Pixel pixel) { return Vec4(pixel.r, pixel.g, pixel.b, pixel.a) / 255.0f; }
Color ColorOf(Vec4 channels) { return {channels.x, channels.y, channels.z, channels.w}; }
Vec2 CenterOf(int x, int y, int width, int height) { return (Vec2(x, y) + 0.5f) / Vec2(width, height); }

template <class Read>
Vec4 Bilinear(Vec2 uv, int width, int height, Read read) {
    // Texel centres lie half a texel in, hence the subtraction: at width 4, a `uv.x` of 0.5 gives
    // 1.5, an even mix of columns 1 and 2.
    const float x = Clamp(uv.x * static_cast<float>(width) - 0.5f, 0, static_cast<float>(width - 1));
    const float y = Clamp(uv.y * static_cast<float>(height) - 0.5f, 0, static_cast<float>(height - 1));
    const int left = static_cast<int>(x), bottom = static_cast<int>(y);
    const int right = std::min(left + 1, width - 1), top = std::min(bottom + 1, height - 1);
    const float across = x - static_cast<float>(left), up = y - static_cast<float>(bottom);
    return Lerp(Lerp(read(left, bottom), read(right, bottom), across), Lerp(read(left, top), read(right, top), across),
                up);
}

}  // namespace

Pixel Pixel::From(Color color) {
    // Adding a half before the cast rounds instead of cutting off: 0.5 becomes 128.
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

void Texture::ThrowOutside(int x, int y) {
    throw std::out_of_range(Format("the pixel ({}, {}) is outside its texture", x, y));
}

Color Texture::Sample(Vec2 uv) const {
    return ColorOf(Bilinear(uv, width_, height_, [this](int x, int y) { return ChannelsOf(Get(x, y)); }));
}

std::uint32_t Texture::Revision() const {
    static std::uint32_t latest = 0;
    // Zero marks pixels changed since the last call. The count is shared by all textures, and a
    // copy keeps its number along with the same pixels.
    if (revision_ == 0) revision_ = ++latest;
    return revision_;
}

Vec4 RenderTexture::Sample(Vec2 uv) const {
    return Bilinear(uv, width_, height_, [this](int x, int y) { return Get(x, y); });
}

void RenderTexture::Draw(const Material& material) {
    const Material::Pass pass = material.Prepare();
    auto texel = texels_.begin();
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x, ++texel) *texel = pass(CenterOf(x, y, width_, height_), *texel);
    }
    ++revision_;
}

Texture Material::Shade(const Texture& source) const {
    const Pass pass = Prepare();
    Texture shaded(source.Width(), source.Height());
    for (int y = 0; y < source.Height(); ++y) {
        for (int x = 0; x < source.Width(); ++x) {
            const Pixel pixel = source.Get(x, y);
            // Skipped pixels stay zero, so colour under zero alpha is not carried over.
            if (pixel.a > 0)
                shaded.Set(
                    x, y,
                    Pixel::From(ColorOf(pass(CenterOf(x, y, source.Width(), source.Height()), ChannelsOf(pixel)))));
        }
    }
    return shaded;
}
