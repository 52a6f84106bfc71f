/*
 * Draws lists of quads into a window through SDL's renderer and keeps textures and glyph pages
 * between frames. Draw first finds a patch for each quad, writing new glyphs onto pages, then
 * uploads changed pages, and last issues the geometry in list order. Prepare does the same lookups
 * and uploads without drawing. Both start with BeginFrame, which refits the scale that raster
 * sizes derive from and advances the frame number that page use is stamped with. Pictures hold
 * their own rasters by scale, some made ahead by jobs and collected in UploadExpected or on first
 * drawing.
 */
#include "engine/drawing/renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/logs.h"
#include "engine/drawing/font.h"
#include "engine/scene/camera.h"

struct Uploaded {
    SDL_Texture* texture;
    /// A renderer takes its textures with it, and pictures may outlive it.
    std::weak_ptr<SDL_Renderer> renderer;

    ~Uploaded() {
        if (!renderer.expired()) SDL_DestroyTexture(texture);
    }
};

namespace {

constexpr int kPageSize = 512;
constexpr std::size_t kMaxPages = 16;
constexpr int kLargestGlyph = 280;
constexpr float kLargestRaster = 3000;
constexpr std::size_t kMaxRastersOfAPicture = 4;
constexpr auto kUploadBudget = std::chrono::milliseconds(1);
constexpr auto kGlyphBudget = std::chrono::milliseconds(5);
constexpr Color kLetterbox = palette::kInk;

Renderer* active = nullptr;

// False for a texture never made as well as for one whose renderer is gone; the callers then make
// a new one.
bool IsUsable(const std::shared_ptr<Uploaded>& uploaded) { return uploaded && !uploaded->renderer.expired(); }

void SetDrawColor(SDL_Renderer* renderer, Color color) {
    const Pixel pixel = Pixel::From(color);
    SDL_SetRenderDrawColor(renderer, pixel.r, pixel.g, pixel.b, pixel.a);
}

/// The software rasteriser that stands in for a graphics card splits every frame among as many threads as there are
/// cores. For a screen of this game's size handing the work round costs far more than drawing it: the opening's
/// frames took about twelve times the processor time on fifteen threads as on one, and an animated level kept its
/// sixty frames a second on one. So one thread for each couple of million pixels, unless the player says otherwise.
/// The driver reads the setting when the renderer is made; it is taken back then, so that nothing the game starts,
/// such as a browser, inherits it.
class SoftwareRasteriserThreads {
public:
    explicit SoftwareRasteriserThreads(SDL_Window* window) {
        constexpr int kPixelsPerThread = 2'000'000, kMostThreads = 4;
        // A value already in the environment wins. set_ then stays false, and the destructor
        // leaves that value alone.
        if (SDL_getenv(kSetting)) return;
        int width = 0, height = 0;
        SDL_GetWindowSizeInPixels(window, &width, &height);
        // Rounds up: 2560×1440 is about 3.7 million pixels and gets 2 threads; 3840×2160 would get
        // 5 and is held to 4.
        const int threads = std::clamp((width * height + kPixelsPerThread - 1) / kPixelsPerThread, 1, kMostThreads);
        set_ = SDL_setenv(kSetting, std::to_string(threads).c_str(), 0) == 0;
    }
    SoftwareRasteriserThreads(const SoftwareRasteriserThreads&) = delete;
    ~SoftwareRasteriserThreads() {
        if (set_) unsetenv(kSetting);
    }

private:
    static constexpr const char* kSetting = "LP_NUM_THREADS";
    bool set_ = false;
};

}  // namespace

Renderer::Renderer(SDL_Window* window, const std::function<void()>& meanwhile) {
    int width = 0, height = 0;
    SDL_GetWindowSizeInPixels(window, &width, &height);
    // Comes before the thread starts, since RasterScale reads scale_ while `meanwhile` runs. A
    // size of at least one pixel keeps scale_ above zero, and ToScreen divides by it.
    FitTo(Vec2(std::max(width, 1), std::max(height, 1)));
    active = this;
    SDL_Renderer* made = nullptr;
    std::exception_ptr failed;
    {
        // Lives only in this block, so the setting is in place while the renderer is made and gone
        // before the constructor goes on.
        const SoftwareRasteriserThreads threads(window);
        std::thread side([&] {
            // An exception that left a thread's function would end the program, so it is carried
            // over and thrown again after the join.
            try {
                if (meanwhile) meanwhile();
            } catch (...) {
                failed = std::current_exception();
            }
        });
        made = SDL_CreateRenderer(window, -1, 0);
        side.join();
    }
    if (made) renderer_.reset(made, SDL_DestroyRenderer);
    if (!made || failed) {
        // The destructor does not run when a constructor throws, so the pointer has to be cleared
        // here. When both sides failed, the exception of `meanwhile` is the one reported.
        active = nullptr;
        if (failed) std::rethrow_exception(failed);
        throw std::runtime_error(Format(
            "cannot draw in the window ({}): install a graphics driver such as libgl1-mesa-dri", SDL_GetError()));
    }
    SDL_SetRenderDrawBlendMode(made, SDL_BLENDMODE_BLEND);
    // The renderer's output size may differ from the window size used above, so the fit is done
    // again with the real one.
    FitToWindow();
}

Renderer::~Renderer() { active = nullptr; }

Renderer* Renderer::Active() { return active; }

void Renderer::Expect(std::weak_ptr<const Picture> picture) {
    // Without frames drawn in between, as when pictures are only saved, nothing else would drop those of levels gone.
    std::erase_if(expected_, [](const std::weak_ptr<const Picture>& earlier) { return earlier.expired(); });
    expected_.push_back(std::move(picture));
}

void Renderer::UploadExpected() {
    const auto deadline = std::chrono::steady_clock::now() + kUploadBudget;
    // The clock is read between pictures, so a single upload may overrun the budget. Leaving the
    // loop by return keeps the front picture for the next call.
    for (; !expected_.empty() && std::chrono::steady_clock::now() < deadline; expected_.pop_front()) {
        const auto picture = expected_.front().lock();
        // The picture is gone, or drawing it has already taken its job; either way it leaves the
        // queue.
        if (!picture || !picture->ahead_) continue;
        if (!picture->ahead_->job.IsDone()) return;
        Guarded([&] { TextureFor(*picture, 1); });
    }
}

Vec2 Renderer::OutputSize() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    return {std::max(width, 1), std::max(height, 1)};
}

void Renderer::FitToWindow() { FitTo(OutputSize()); }

void Renderer::FitTo(Vec2 output) {
    // The tighter direction decides. A 1920×1080 window gives min(2.67, 0.84375), so the 720×1280
    // screen becomes 607.5×1080 and its left edge lies at 656.25, rounded to 656.
    scale_ = std::min(output.x / screen::kWidth, output.y / screen::kHeight);
    const Vec2 margin = (output - screen::Size() * scale_) / 2.0f;
    corner_ = {std::round(margin.x), std::round(margin.y)};
}

Vec2 Renderer::ToScreen(Vec2 pixel) const {
    // The inverse of toWindow in Draw: the pixel at corner_ becomes (0, 1280), since the screen's
    // y points up and the window's down.
    const Vec2 point = (pixel - corner_) / scale_;
    return {point.x, screen::kHeight - point.y};
}

float Renderer::RasterScale(const Picture& picture, float enlargement) const {
    // In steps, so that dragging the window's corner does not rasterise everything at every pixel.
    const float stepped = std::ceil(scale_ * 16 - 0.01f) / 16;
    // The longer side never exceeds 3000 raster pixels: a picture 1000 wide wanted at 4 gets 3.
    return std::min(stepped * DetailFor(enlargement), kLargestRaster / std::max(picture.Size().x, picture.Size().y));
}

std::shared_ptr<Uploaded> Renderer::NewTexture(int width, int height) const {
    SDL_Texture* const texture =
        SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) throw std::runtime_error(Format("cannot make a texture: {}", SDL_GetError()));
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return std::shared_ptr<Uploaded>(new Uploaded{texture, renderer_});
}

void Renderer::Upload(const Uploaded& target, const Texture& pixels) const {
    SDL_UpdateTexture(target.texture, nullptr, pixels.Rows(), pixels.Width() * static_cast<int>(sizeof(Pixel)));
}

std::shared_ptr<Uploaded> Renderer::TextureFor(const Picture& picture, float enlargement) {
    const float scale = RasterScale(picture, enlargement);
    auto& rasters = picture.uploaded_;
    // Dropping rasters of an earlier renderer first lets the empty() checks below mean that there
    // is nothing to show.
    std::erase_if(rasters, [](const auto& raster) { return !IsUsable(raster.second); });
    if (rasters.contains(scale)) return rasters[scale];

    const auto keep = [&](float rasterScale, const Texture& pixels) {
        // A full cache is emptied whole. Textures already picked for the current frame live on
        // through the shared pointers in its patches.
        if (rasters.size() >= kMaxRastersOfAPicture) rasters.clear();
        return rasters[rasterScale] = TextureFor(pixels);
    };
    // An unfinished job is waited for only when there is no raster to show meanwhile.
    if (picture.ahead_ && (rasters.empty() || picture.ahead_->job.IsDone())) {
        const Picture::Ahead ahead = *std::exchange(picture.ahead_, std::nullopt);
        ahead.job.Wait();
        const auto uploaded = keep(ahead.scale, *ahead.pixels);
        if (ahead.scale == scale) return uploaded;
    }
    if (rasters.empty() || !mayStandIn) return keep(scale, picture.Rasterise(scale));

    if (!picture.ahead_) {
        // The worker gets a picture of its own, since this one may be freed meanwhile.
        const auto pixels = std::make_shared<Texture>();
        const auto own = std::make_shared<Picture>(picture.key_, *picture.svg_);
        picture.ahead_ = {scale, Job::Start([pixels, own, scale] { *pixels = own->Rasterise(scale); }), pixels};
    }
    usedStandIn_ = true;
    // The smallest raster at least as fine as wanted, else the finest there is: with 0.5, 1 and 4
    // at hand, both 2 and 8 are shown from 4.
    const auto finer = rasters.lower_bound(scale);
    return finer != rasters.end() ? finer->second : rasters.rbegin()->second;
}

std::shared_ptr<Uploaded> Renderer::TextureFor(const Texture& texture) const {
    Texture::Cache& cache = texture.cache_;
    const bool isNew = !IsUsable(cache.uploaded);
    if (isNew) cache.uploaded = NewTexture(texture.Width(), texture.Height());
    // The exchange stands left of the || so that it runs for a new texture too; otherwise the
    // revision would go unrecorded and the next call would upload again.
    if (std::exchange(cache.revision, texture.Revision()) != texture.Revision() || isNew)
        Upload(*cache.uploaded, texture);
    return cache.uploaded;
}

Renderer::Patch Renderer::GlyphFor(const Quad& quad) {
    constexpr int kGap = 2;
    // The em in window pixels: 40 screen pixels at a scale of 0.84375 give 34. The upper limit
    // keeps one glyph well within a page.
    const int size = std::clamp(static_cast<int>(std::lround(quad.scale * scale_)), 1, kLargestGlyph);
    const int outline =
        quad.outline > 0
            ? std::clamp(static_cast<int>(std::lround(quad.outline * static_cast<float>(size))), 1, size / 5 + 1)
            : 0;
    const std::tuple key(quad.identity, size, outline);
    if (const auto known = glyphs_.find(key); known != glyphs_.end()) {
        pageUse_[known->second.page.get()] = frame_;
        return known->second;
    }
    // Only glyphs not yet on a page are held back. The time is checked before the work, so the
    // last one begun may overrun the budget. The empty patch makes Draw skip the glyph, and
    // usedStandIn_ asks for another drawing.
    if (mayStandIn && spentOnGlyphs_ > kGlyphBudget) {
        usedStandIn_ = true;
        return {};
    }
    const auto began = std::chrono::steady_clock::now();

    const font::Glyph glyph = font::Rasterise(static_cast<char32_t>(quad.identity), size, outline);
    const int width = glyph.pixels.Width(), height = glyph.pixels.Height();
    if (penX_ + width + kGap > kPageSize) {
        penX_ = kGap;
        // The next row starts below the tallest glyph of this one: from 2, with a height of 40,
        // the pen moves to 44.
        penY_ += std::exchange(rowHeight_, 0) + kGap;
    }
    // Comes after the row break, because that may have moved the pen past the bottom. The earlier
    // page lives on through the patches in glyphs_.
    if (!page_ || penY_ + height + kGap > kPageSize) {
        if (pageUse_.size() >= kMaxPages) DropLeastUsedPage();
        page_ = std::make_shared<Texture>(kPageSize, kPageSize);
        // Clear but white, so that linear filtering at a glyph's edge blends towards white and not
        // towards black.
        std::fill_n(page_->RowsToChange(), kPageSize * kPageSize, Pixel{255, 255, 255, 0});
        penX_ = penY_ = kGap;
        rowHeight_ = 0;
    }
    Pixel* const rows = page_->RowsToChange();
    for (int row = 0; row < height; ++row) {
        std::copy_n(glyph.pixels.Rows() + static_cast<std::ptrdiff_t>(row) * width, width,
                    rows + static_cast<std::ptrdiff_t>(penY_ + row) * kPageSize + penX_);
    }
    // Rows are stored from the top, while a patch's coordinates have y up: a glyph 40 high at row
    // 2 has its bottom at 512 - 2 - 40 = 470.
    const Vec2 extent(width, height), bottomLeft(penX_, kPageSize - penY_ - height);
    const auto em = static_cast<float>(size), page = static_cast<float>(kPageSize);
    penX_ += width + kGap;
    rowHeight_ = std::max(rowHeight_, height);
    pageUse_[page_.get()] = frame_;
    spentOnGlyphs_ += std::chrono::steady_clock::now() - began;
    // The texture stays null in the stored patch; Draw fills it in on its own copies once all
    // glyphs of the list are written.
    return glyphs_[key] = {nullptr,
                           page_,
                           {bottomLeft / page, (bottomLeft + extent) / page},
                           {glyph.offset / em, (glyph.offset + extent) / em}};
}

Renderer::Patch Renderer::PatchFor(const Quad& quad) {
    // A plain quad keeps this default, without a texture, and is filled with its colour. The kind
    // alone tells what `source` points to, so the casts below rely on it.
    Patch patch;
    if (quad.kind == Quad::Kind::Glyph) patch = GlyphFor(quad);
    if (quad.kind == Quad::Kind::Picture)
        patch.texture = TextureFor(*static_cast<const Picture*>(quad.source), quad.scale);
    if (quad.kind == Quad::Kind::Texture) patch.texture = TextureFor(*static_cast<const Texture*>(quad.source));
    return patch;
}

// Needs at least one page in pageUse_; the caller checks that the limit is reached. Glyphs of the
// dropped page must go too, as they would otherwise keep it alive and stay in use.
void Renderer::DropLeastUsedPage() {
    const auto oldest = std::ranges::min_element(pageUse_, {}, [](const auto& use) { return use.second; });
    const Texture* const page = oldest->first;
    // A frame being drawn keeps the page itself alive through its patches.
    std::erase_if(glyphs_, [page](const auto& glyph) { return glyph.second.page.get() == page; });
    pageUse_.erase(oldest);
}

void Renderer::BeginFrame() {
    FitToWindow();
    usedStandIn_ = false;
    spentOnGlyphs_ = {};
    ++frame_;
}

void Renderer::Draw(const DrawList& list, float brightness) {
    SDL_Renderer* const renderer = renderer_.get();
    BeginFrame();
    const auto toWindow = [this](Vec2 point) { return corner_ + Vec2(point.x, screen::kHeight - point.y) * scale_; };
    const auto toArea = [&](const Rect& rect) {
        const Vec2 from = toWindow({rect.min.x, rect.max.y}), to = toWindow({rect.max.x, rect.min.y});
        const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
        // Rounds the edges and not the size, so that neighbouring areas meet without a gap: edges
        // at 10.4 and 20.6 become 10 and 21, a width of 11.
        return SDL_Rect{whole(from.x), whole(from.y), whole(to.x) - whole(from.x), whole(to.y) - whole(from.y)};
    };
    const SDL_Rect wholeScreen = toArea({Vec2(0), screen::Size()});

    SDL_RenderSetClipRect(renderer, nullptr);
    const bool hasBars = corner_ != Vec2(0);
    SetDrawColor(renderer, hasBars ? kLetterbox : list.background);
    SDL_RenderClear(renderer);
    SetDrawColor(renderer, list.background);
    if (hasBars) SDL_RenderFillRect(renderer, &wholeScreen);

    // An entry still empty after the loop means that no patch was found, and its quad is skipped.
    // The others keep their textures alive until they are drawn.
    std::vector<std::optional<Patch>> patches(list.quads.size());
    for (std::size_t i = 0; i < list.quads.size(); ++i) {
        Guarded([&] { patches[i] = PatchFor(list.quads[i]); });
    }
    for (std::optional<Patch>& patch : patches) {
        // Many patches share a page; the revision check in TextureFor lets only the first of them
        // upload it.
        if (patch && patch->page) patch->texture = TextureFor(*patch->page);
    }

    for (std::size_t i = 0; i < list.quads.size(); ++i) {
        if (!patches[i]) continue;
        const Quad& quad = list.quads[i];
        const Patch& patch = *patches[i];
        Painter::Corners corners = quad.corners, uvs = quad.uvs;
        if (quad.kind == Quad::Kind::Glyph) {
            // Without its texture a glyph that has to wait would be drawn as a filled box.
            if (!patch.texture) continue;
            corners = Painter::CornersOf(patch.box);
            uvs = Painter::CornersOf(patch.uv);
            const Vec2 pen = quad.corners[0], across = quad.corners[1] - pen, up = quad.corners[3] - pen;
            // The box is in ems and the quad's sides are one em long: with the pen at (100, 200)
            // and sides of 40, the point (0.1, -0.2) lands at (104, 192).
            for (Vec2& corner : corners) corner = pen + across * corner.x + up * corner.y;
        }
        SDL_Vertex vertices[4];
        for (int i = 0; i < 4; ++i) {
            const Vec2 at = toWindow(corners[i]);
            vertices[i] = {{at.x, at.y},
                           {quad.color.r, quad.color.g, quad.color.b, quad.color.a},
                           {Clamp01(uvs[i].x), Clamp01(1 - uvs[i].y)}};
        }
        constexpr int kTriangles[] = {0, 1, 2, 0, 2, 3};
        const SDL_Rect clip = toArea(quad.clip);
        SDL_RenderSetClipRect(renderer, &clip);
        SDL_RenderGeometry(renderer, patch.texture ? patch.texture->texture : nullptr, vertices, 4, kTriangles, 6);
    }

    SDL_RenderSetClipRect(renderer, nullptr);
    if (brightness >= 1) return;
    constexpr float kDarkest = 0.7f;
    // Brightness 0 gives black at an alpha of 0.7, and 0.5 gives 0.35, so the picture never
    // vanishes entirely. The bars are left as they are.
    SetDrawColor(renderer, palette::kBlack.WithAlpha((1 - brightness) * kDarkest));
    SDL_RenderFillRect(renderer, &wholeScreen);
}

// Works under the same glyph budget as Draw, so while mayStandIn is set some glyphs may be left
// over, which UsedStandIn then tells. An exception from a lookup reaches the caller and ends the
// preparation.
void Renderer::Prepare(const DrawList& list) {
    BeginFrame();
    for (const Quad& quad : list.quads) {
        if (const Patch patch = PatchFor(quad); patch.page) TextureFor(*patch.page);
    }
}

void Renderer::Present() { SDL_RenderPresent(renderer_.get()); }

void Renderer::SavePng(const std::string& path) const {
    const Vec2 size = OutputSize();
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.x), static_cast<int>(size.y), 24,
                                       SDL_PIXELFORMAT_RGB24),
        SDL_FreeSurface);
    // The encoder does not look at how its writes went, so it writes into memory, and the file is written here: a
    // full disk must not leave a picture without an end, nor pass for a saved one.
    std::string png;
    SDL_RWops* const memory = surface ? SDL_AllocRW() : nullptr;
    if (memory) {
        memory->hidden.unknown.data1 = &png;
        // Size and seek report failure and read gives nothing: this stream can only be appended
        // to.
        memory->size = [](SDL_RWops*) -> Sint64 { return -1; };
        memory->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
        memory->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
        memory->write = [](SDL_RWops* self, const void* bytes, size_t size, size_t count) {
            static_cast<std::string*>(self->hidden.unknown.data1)
                ->append(static_cast<const char*>(bytes), size * count);
            // The number of items written, not of bytes, is what SDL expects back.
            return count;
        };
        memory->close = [](SDL_RWops* self) { return SDL_FreeRW(self), 0; };
    }
    const bool encoded =
        memory &&
        SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGB24, surface->pixels, surface->pitch) == 0 &&
        IMG_SavePNG_RW(surface.get(), memory, 0) == 0;
    // The encoder was told not to close the stream, so it is closed here whether or not encoding
    // worked; its close function frees it.
    if (memory) SDL_RWclose(memory);
    if (!encoded) throw std::runtime_error(Format("cannot save {}: {}", path, SDL_GetError()));

    std::FILE* const file = std::fopen(path.c_str(), "wb");
    // Flushing brings out errors of buffered writes while errno still tells their cause.
    bool written = file && std::fwrite(png.data(), 1, png.size(), file) == png.size() && std::fflush(file) == 0;
    int cause = errno;
    // The file is closed in any case, but a failed close only replaces the cause when everything
    // before it had worked.
    if (file && std::fclose(file) != 0 && written) written = false, cause = errno;
    if (written) return;
    std::error_code ignored;
    // Removes the unfinished picture, but only if it was opened here and is a regular file, so
    // that a path to a device is left in place.
    if (file && std::filesystem::is_regular_file(path, ignored)) std::filesystem::remove(path, ignored);
    throw std::runtime_error(Format("cannot save {}: {}", path, std::strerror(cause)));
}
