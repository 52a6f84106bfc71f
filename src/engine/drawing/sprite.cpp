/*
 * Loads SVG pictures by key, checks them and rasterises them at the sizes asked for. A table of
 * weak pointers lets sprites with the same key share one Picture while any of them lives; after
 * that the file is read again. Newly loaded pictures are also listed as fresh, and
 * RasteriseNewOnes starts a job for those still alive and not yet uploaded, leaving the result in
 * ahead_ for the renderer to collect.
 */
#include "engine/drawing/sprite.h"

#include <SDL_image.h>

#include "engine/content/files.h"
#include "engine/core/run.h"
#include "engine/core/text.h"
#include "engine/drawing/renderer.h"

namespace {

struct Pictures {
    std::map<std::string, std::weak_ptr<const Picture>> byKey;
    List<std::weak_ptr<const Picture>> fresh;
};

/// The numbers of an attribute of the root element; none when it is missing or malformed.
List<float> RootNumbers(std::string_view svg, std::string_view attribute) {
    const auto open = svg.find("<svg");
    if (open == svg.npos) return {};
    std::string_view root = svg.substr(open, svg.find('>', open) - open);
    // The leading space keeps `width` from matching the end of a longer name such as
    // `stroke-width`.
    const std::string opening = Format(" {}=\"", attribute);
    const auto start = root.find(opening);
    if (start == root.npos) return {};
    root.remove_prefix(start + opening.size());
    List<float> numbers;
    for (const std::string& word : Split(root.substr(0, root.find('"')), ' ')) {
        const auto number = TryParseNumber(word);
        if (!number) return {};
        numbers.push_back(static_cast<float>(*number));
    }
    return numbers;
}

Texture RasteriseSvg(const std::string& key, const std::string& svg, Vec2 size) {
    // Neither side falls below one pixel: a size of 10×0.3 is rasterised as 10×1.
    const int width = std::max(1, static_cast<int>(std::lround(size.x))),
              height = std::max(1, static_cast<int>(std::lround(size.y)));
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), SDL_RWclose);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        IMG_LoadSizedSVG_RW(stream.get(), width, height), SDL_FreeSurface);
    if (!surface) throw ContentError(Format("{}.svg:1: {}", key, IMG_GetError()));
    Texture texture(width, height);
    // The surface need not have the size asked for, so only the part common to both is copied,
    // while the row length stays that of the texture.
    SDL_ConvertPixels(std::min(width, surface->w), std::min(height, surface->h), surface->format->format,
                      surface->pixels, surface->pitch, SDL_PIXELFORMAT_RGBA32, texture.RowsToChange(),
                      width * static_cast<int>(sizeof(Pixel)));
    return texture;
}

}  // namespace

Picture::Picture(std::string key, std::string svg)
    : key_(std::move(key)), svg_(std::make_shared<std::string>(std::move(svg))) {
    constexpr float kLargest = 4096;
    const List<float> width = RootNumbers(*svg_, "width"), height = RootNumbers(*svg_, "height");
    if (width.Count() == 1 && height.Count() == 1) size_ = {width[0], height[0]};
    if (std::min(size_.x, size_.y) < 1 || std::max(size_.x, size_.y) > kLargest) {
        throw ContentError(
            Format("{}.svg:1: expected an <svg> with width and height in pixels, up to {}", key_, kLargest));
    }
    // A plain text search, so a longer name with the same beginning is refused too. The line
    // number is one more than the newlines before the match.
    for (const std::string_view element : {"<text", "<use", "<clipPath", "<mask", "<filter", "<image", "<pattern"}) {
        const auto at = svg_->find(element);
        if (at == std::string::npos) continue;
        throw ContentError(Format("{}.svg:{}: {}> cannot be drawn; use plain paths and shapes", key_,
                                  std::count(svg_->data(), svg_->data() + at, '\n') + 1, element));
    }
    if (!Contains(*svg_, "data-slice")) return;
    List<float> slices = RootNumbers(*svg_, "data-slice");
    // One number stands for all four sides: `12` means 12, 12, 12, 12. Any other count but four is
    // refused.
    if (slices.Count() == 1) slices.resize(4, slices[0]);
    if (slices.Count() != 4)
        throw ContentError(Format("{}.svg:1: expected data-slice=\"left top right bottom\"", key_));
    border_ = {slices[0], slices[1], slices[2], slices[3]};
}

Texture Picture::Rasterise(float scale) const { return RasteriseSvg(key_, *svg_, size_ * scale); }

const Texture& Picture::Pixels() const {
    // Rasterised at the picture's own size on first use and then kept; the reference is good as
    // long as the picture lives.
    if (!pixels_) pixels_ = Rasterise(1);
    return *pixels_;
}

List<Job> Picture::RasteriseNewOnes() {
    List<Job> jobs;
    // Taking the list empties it, so each picture is considered once. One skipped for want of a
    // renderer is rasterised when it is first drawn.
    for (const auto& weak : std::exchange(PerRun<Pictures>().fresh, {})) {
        const auto picture = weak.lock();
        if (!picture || !Renderer::Active() || !picture->uploaded_.empty()) continue;
        const float scale = Renderer::Active()->RasterScale(*picture, 1);
        const auto pixels = std::make_shared<Texture>();
        // The job takes the key, the shared text and the size but not the picture, which may be
        // freed while the job runs.
        const Job job = Job::Start([pixels, key = picture->key_, svg = picture->svg_, size = picture->size_ * scale] {
            *pixels = RasteriseSvg(key, *svg, size);
        });
        picture->ahead_ = {scale, job, pixels};
        Renderer::Active()->Expect(picture);
        jobs.push_back(job);
    }
    return jobs;
}

Sprite Sprite::Load(const std::string& key) {
    auto& pictures = PerRun<Pictures>();
    Sprite sprite;
    // An unknown key gets an empty entry here, which counts as not loaded. If reading the file
    // throws, that entry remains and the next call tries again.
    sprite.picture_ = pictures.byKey[key].lock();
    if (!sprite) {
        pictures.byKey[key] = sprite.picture_ = std::make_shared<Picture>(key, content::ReadFile(key + ".svg"));
        pictures.fresh.push_back(sprite.picture_);
    }
    return sprite;
}

Sprite Sprite::FromContent(const ContentNode& node) {
    const std::string key = node.AsKey();
    // The file is looked for only when no living picture has this key. Checking before Load lets
    // the error name the place in the content that asked for it.
    if (PerRun<Pictures>().byKey[key].expired() && !content::Locate(key + ".svg"))
        node.Fail(Format("there is no picture '{}'", key));
    return Load(key);
}

const Picture& Sprite::operator*() const {
    // An empty sprite may exist and be passed about; test it before use, as Painter::Draw does.
    if (!picture_) throw std::runtime_error("used a missing picture");
    return *picture_;
}
