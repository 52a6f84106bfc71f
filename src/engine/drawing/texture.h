#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/geometry.h"

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(Color color);
    bool operator==(const Pixel&) const = default;
};

/// The renderer's copy of some pixels, freed with them.
struct Uploaded;

/// Pixels that can be read and painted, (0, 0) at the bottom left. Changes are uploaded when it is next drawn,
/// so at most once a frame.
class Texture {
public:
    Texture() = default;
    Texture(int width, int height)
        : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Contains(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }
    /// Throws outside the texture.
    Pixel Get(int x, int y) const { return pixels_[Index(x, y)]; }
    void Set(int x, int y, Pixel pixel) {
        pixels_[Index(x, y)] = pixel;
        revision_ = 0;
    }
    /// Bilinear; `uv` is in 0..1 and clamped.
    Color Sample(Vec2 uv) const;

    /// Rows from the top down, as pictures are stored.
    const Pixel* Rows() const { return pixels_.data(); }
    Pixel* RowsToChange() {
        revision_ = 0;
        return pixels_.data();
    }
    /// Differs whenever the pixels may, also between textures.
    std::uint32_t Revision() const;

private:
    friend class Renderer;
    /// Not shared with copies of the texture.
    struct Cache {
        Cache() = default;
        Cache(const Cache&) {}
        Cache& operator=(const Cache&) {
            uploaded.reset();
            return *this;
        }
        std::shared_ptr<Uploaded> uploaded;
        std::uint32_t revision = 0;
    };

    std::size_t Index(int x, int y) const {
        if (!Contains(x, y)) ThrowOutside(x, y);
        return static_cast<std::size_t>(height_ - 1 - y) * width_ + x;
    }
    [[noreturn]] static void ThrowOutside(int x, int y);

    int width_ = 0, height_ = 0;
    std::vector<Pixel> pixels_;
    mutable std::uint32_t revision_ = 0;
    mutable Cache cache_;
};

class Material;

/// Four floats a texel, (0, 0) at the bottom left, all zero at first.
class RenderTexture {
public:
    RenderTexture(int width, int height)
        : width_(width), height_(height), texels_(static_cast<std::size_t>(width) * height) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    Vec4 Get(int x, int y) const { return texels_.at(static_cast<std::size_t>(y) * width_ + x); }
    /// Bilinear; `uv` is in 0..1 and clamped.
    Vec4 Sample(Vec2 uv) const;
    /// Passes every texel through the material's shader.
    void Draw(const Material& material);
    /// Counts the passes.
    int Revision() const { return revision_; }

private:
    int width_, height_;
    std::vector<Vec4> texels_;
    int revision_ = 0;
};

/// A shader, run on the processor, with its named properties. One that was never set reads as zero.
class Material {
public:
    /// The new value of the texel at `uv`, from its old one.
    using Pass = std::function<Vec4(Vec2 uv, Vec4 texel)>;
    /// Reads the properties once and returns the pass.
    using Shader = std::function<Pass(const Material&)>;

    explicit Material(Shader shader) : shader_(std::move(shader)) {}

    void SetFloat(const std::string& name, float value) { vectors_[name] = Vec4(value); }
    void SetVector(const std::string& name, Vec4 value) { vectors_[name] = value; }
    void SetTexture(const std::string& name, std::shared_ptr<const RenderTexture> texture) {
        textures_[name] = std::move(texture);
    }
    float GetFloat(const std::string& name) const { return GetVector(name).x; }
    Vec4 GetVector(const std::string& name) const { return vectors_.contains(name) ? vectors_.at(name) : Vec4(0); }
    /// Throws when it was never set.
    const RenderTexture& GetTexture(const std::string& name) const { return *textures_.at(name); }

    Pass Prepare() const { return shader_(*this); }
    /// `source` as this material shows it.
    Texture Shade(const Texture& source) const;

private:
    Shader shader_;
    std::map<std::string, Vec4> vectors_;
    std::map<std::string, std::shared_ptr<const RenderTexture>> textures_;
};
