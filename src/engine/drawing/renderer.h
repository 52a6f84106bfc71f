#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <tuple>

#include "engine/drawing/painter.h"

struct SDL_Renderer;
struct SDL_Window;

/// Puts draw lists into a window, letterboxed and rasterised for its size. There is one at a time.
class Renderer {
public:
    /// `meanwhile` runs on a second thread while the driver makes its drawing context, the longest wait of opening a
    /// window. The renderer is already active and fitted to the window, so pictures can be rasterised for it then;
    /// nothing is uploaded or drawn until both are done. What `meanwhile` throws comes out here.
    explicit Renderer(SDL_Window* window, const std::function<void()>& meanwhile = {});
    Renderer(const Renderer&) = delete;
    ~Renderer();

    /// Null without a window.
    static Renderer* Active();

    /// A picture that a worker is rasterising ahead of its first showing.
    void Expect(std::weak_ptr<const Picture> picture);
    /// Once a frame: uploads a few of those, so that a new screen does not pay for all of them at once.
    void UploadExpected();

    /// `brightness` (0..1) dims the whole picture.
    void Draw(const DrawList& list, float brightness);
    /// Rasterises and uploads what drawing the list would.
    void Prepare(const DrawList& list);
    void Present();
    /// What was drawn and not yet presented.
    void SavePng(const std::string& path) const;
    /// From pixels of the window, counted from its top left, to the game's screen.
    Vec2 ToScreen(Vec2 pixel) const;
    Vec2 OutputSize() const;
    /// Raster pixels to one of the picture's own when it is shown this much enlarged.
    float RasterScale(const Picture& picture, float enlargement) const;

    /// A picture wanted at a new size is shown from a raster it already has, while a worker makes the right one,
    /// and a flood of new glyphs is spread over frames.
    bool mayStandIn = true;
    /// Whether the last drawing did so, and should be repeated.
    bool UsedStandIn() const { return usedStandIn_; }

private:
    /// A part of an uploaded texture, or of a page of glyphs.
    struct Patch {
        std::shared_ptr<Uploaded> texture;
        /// Glyphs are written to their page while a frame's list is read, and the page is uploaded once before any
        /// of it is drawn: changing a texture that the frame has already drawn from stalls the graphics driver.
        std::shared_ptr<Texture> page;
        /// y up, like a quad's.
        Rect uv{Vec2(0), Vec2(1)};
        /// For a glyph: where it lies from the pen, in ems.
        Rect box;
    };

    void FitToWindow();
    void FitTo(Vec2 output);
    std::shared_ptr<Uploaded> NewTexture(int width, int height) const;
    void Upload(const Uploaded& target, const Texture& pixels) const;
    Patch PatchFor(const Quad& quad);
    std::shared_ptr<Uploaded> TextureFor(const Picture& picture, float enlargement);
    std::shared_ptr<Uploaded> TextureFor(const Texture& texture) const;
    /// Without a texture when it has to wait for the next frame.
    Patch GlyphFor(const Quad& quad);
    void BeginFrame();

    std::shared_ptr<SDL_Renderer> renderer_;
    /// Window pixels to a screen pixel, and where the screen's top left lies in the window.
    float scale_ = 1;
    Vec2 corner_;
    bool usedStandIn_ = false;
    std::chrono::steady_clock::duration spentOnGlyphs_{};
    std::deque<std::weak_ptr<const Picture>> expected_;

    /// By character, size and outline; packed in rows on pages.
    std::map<std::tuple<std::size_t, int, int>, Patch> glyphs_;
    /// Each page with the last frame that drew from it: when all are full, the one unused longest is written anew.
    std::map<const Texture*, std::uint64_t> pageUse_;
    std::shared_ptr<Texture> page_;
    std::uint64_t frame_ = 0;
    int penX_ = 0, penY_ = 0, rowHeight_ = 0;

    void DropLeastUsedPage();
};
