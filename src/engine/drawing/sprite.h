#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/content/node.h"
#include "engine/core/list.h"
#include "engine/drawing/texture.h"
#include "engine/time/threads.h"

/// An SVG file, shared by all who show it and freed with the last of them.
class Picture {
public:
    /// Pixels from each edge that keep their size when the picture is stretched.
    struct Border {
        float left = 0, top = 0, right = 0, bottom = 0;
    };

    /// Throws `ContentError`. The root element gives `width` and `height`, and for a nine-slice picture
    /// `data-slice="left top right bottom"` (or one number for all).
    Picture(std::string key, std::string svg);

    const std::string& Key() const { return key_; }
    /// No two pictures ever have the same.
    std::size_t Serial() const { return serial_; }
    Vec2 Size() const { return size_; }
    const std::optional<Border>& Slices() const { return border_; }
    /// At its own size, whatever the window's.
    const Texture& Pixels() const;
    /// Any thread.
    Texture Rasterise(float scale) const;

    /// Starts workers on the pictures loaded since the last call, if there is a renderer to show them.
    static List<Job> RasteriseNewOnes();

private:
    friend class Renderer;
    /// A raster that a worker makes ahead of the first drawing.
    struct Ahead {
        float scale;
        Job job;
        std::shared_ptr<Texture> pixels;
    };

    static inline std::size_t made_ = 0;
    std::size_t serial_ = ++made_;
    std::string key_;
    std::shared_ptr<const std::string> svg_;
    Vec2 size_;
    std::optional<Border> border_;
    mutable std::optional<Texture> pixels_;
    mutable std::optional<Ahead> ahead_;
    /// By scale.
    mutable std::map<float, std::shared_ptr<Uploaded>> uploaded_;
};

/// A picture as a value. Content names it without ".svg": `animals/sheep`, or `./grass` beside the file.
class Sprite {
public:
    Sprite() = default;
    /// Throws `ContentError`.
    static Sprite Load(const std::string& key);
    static Sprite FromContent(const ContentNode& node);

    explicit operator bool() const { return picture_ != nullptr; }
    /// Throws when empty.
    const Picture& operator*() const;
    const Picture* operator->() const { return &**this; }
    bool operator==(const Sprite&) const = default;

private:
    std::shared_ptr<const Picture> picture_;
};
