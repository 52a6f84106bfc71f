#include "playtest/case_check.h"

#include "levels/cases/detective/case_controller.h"

namespace {

constexpr std::string_view kLevelFile = "/level.yaml";
constexpr float kSmallestArea = 80;
/// Pixels at least this opaque are seen, and colours that differ by more than this are told apart.
constexpr int kSeen = 128, kTold = 24;

/// Where a clue is drawn: in the pixels of `image`, from its bottom left, within `box`.
struct Drawing {
    Ref<Image> image;
    Rect box;
};

/// The box around the pixels of `one` that are seen, or that differ from those of `other` when there is one.
std::optional<Rect> BoxOf(const Texture& one, const Texture* other = nullptr) {
    const auto differs = [](Pixel a, Pixel b) {
        return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)}) > kTold;
    };
    std::optional<Rect> box;
    for (int y = 0; y < one.Height(); ++y) {
        for (int x = 0; x < one.Width(); ++x) {
            const Pixel pixel = one.Get(x, y);
            if (other ? !differs(pixel, other->Get(x, y)) : pixel.a < kSeen) continue;
            const Vec2 corner(static_cast<float>(x), static_cast<float>(y));
            box = box ? box->Including(corner).Including(corner + 1.0f) : Rect{corner, corner + 1.0f};
        }
    }
    return box;
}

/// The group of an SVG that opens with `<g data-clue="name"`, closing tag and all; empty when there is none.
std::string_view ClueGroup(std::string_view svg, std::string_view name) {
    const std::size_t start = svg.find(Format("<g data-clue=\"{}\"", name));
    if (start == svg.npos) return {};
    int depth = 0;
    for (std::size_t at = start; (at = svg.find('<', at)) != svg.npos; ++at) {
        if (svg.substr(at, 4) == "</g>") {
            if (--depth == 0) return svg.substr(start, at + 4 - start);
        } else if (svg.substr(at, 3) == "<g " || svg.substr(at, 3) == "<g>") {
            ++depth;
        }
    }
    return {};
}

bool MarksClueOf(const Ref<Image>& image, Ref<SceneObject> area) {
    return !ClueGroup(content::ReadFile(image->sprite->Key() + ".svg"), area->Name()).empty();
}

/// Where the pictures of the area and of its children are seen, or else the group of a scene picture that is marked
/// as the area's clue: what is drawn there, for its absence leaves a gap. A picture drawn on top of the area's own may
/// mark its part of the clue too.
std::optional<Drawing> FindClue(Ref<SceneObject> area, const List<Ref<Image>>& images, std::string& fault) {
    for (const Ref<Image>& image : images) {
        if (!image->Object()->IsChildOf(area)) continue;
        if (const auto box = BoxOf(image->sprite->Pixels())) return Drawing{image, *box};
    }
    std::optional<Drawing> found;
    for (const Ref<Image>& image : images) {
        const std::string svg = content::ReadFile(image->sprite->Key() + ".svg");
        const std::string_view group = ClueGroup(svg, area->Name());
        if (group.empty()) continue;
        if (found) return fault = "has its clue drawn twice", std::nullopt;
        const std::size_t at = static_cast<std::size_t>(group.data() - svg.data());
        const Picture without(image->sprite->Key(), svg.substr(0, at) + svg.substr(at + group.size()));
        if (const auto box = BoxOf(image->sprite->Pixels(), &without.Pixels())) found = Drawing{image, *box};
    }
    if (!found) fault = "has no clue drawn for it: neither a picture of its own nor a group marked data-clue";
    return found;
}

/// Where a point of a picture's pixels lies in the world.
Vec2 WorldOf(const Ref<Image>& image, Vec2 pixel) {
    const Rect rect = image->Object()->LocalRect();
    return image->Object()->LocalToWorld(rect.At(pixel / image->sprite->Size()));
}

/// Whether a picture is seen at a point of the world.
bool IsSeenAt(const Ref<Image>& image, Vec2 point) {
    const Rect rect = image->Object()->LocalRect();
    const Vec2 share = (Vec2(image->Object()->WorldToLocal(Vec3(point, 0))) - rect.min) / rect.Size();
    if (share.x < 0 || share.y < 0 || share.x >= 1 || share.y >= 1) return false;
    const Texture& pixels = image->sprite->Pixels();
    return pixels
               .Get(static_cast<int>(share.x * static_cast<float>(pixels.Width())),
                    static_cast<int>(share.y * static_cast<float>(pixels.Height())))
               .a >= kSeen;
}

/// Whether the picture is shown whenever its case is: the case is built without being shown.
bool IsShown(const Ref<Image>& image) {
    for (Ref<SceneObject> object = image->Object(); object; object = object->Parent()) {
        if (!object->IsActive()) return false;
    }
    return image->color.a > 0 && image->Object()->WorldScale().x != 0 && image->Object()->WorldScale().y != 0;
}

/// Empty for an area that has its clue in its middle, drawn, shown and not covered.
std::string LieOf(Ref<SceneObject> area, const List<Ref<Image>>& images) {
    std::string fault;
    const std::optional<Drawing> clue = FindClue(area, images, fault);
    if (!clue) return fault;
    if (!IsShown(clue->image)) return Format("has its clue in {}, which is not shown", clue->image->sprite->Key());
    const Vec2 middle = WorldOf(clue->image, clue->box.Center());
    const Rect reach = area->LocalRect();
    if (!reach.Contains(Vec2(area->WorldToLocal(Vec3(middle, 0)))))
        return Format("misses its clue, drawn around ({:.0f}, {:.0f}) of {}", clue->box.Center().x,
                      clue->image->sprite->Size().y - clue->box.Center().y, clue->image->sprite->Key());
    for (auto later = std::ranges::find(images, clue->image) + 1; later != images.end(); ++later) {
        const Ref<SceneObject> over = (*later)->Object();
        if (!over->IsChildOf(area) && !MarksClueOf(*later, area) && IsShown(*later) && IsSeenAt(*later, middle))
            return Format("has its clue covered by {}", over->Name().empty() ? (*later)->sprite->Key() : over->Name());
    }
    return {};
}

/// Null for an area that can be circled where it is seen.
const char* FaultOf(Ref<SceneObject> area) {
    const Ref<SceneObject> picture = area->Parent();
    if (!picture || picture->Name() != "CaseScene") return "does not stand directly in the scene";
    if (glm::abs(area->LocalScale()) != Vec3(1) || area->LocalAngle() != 0) return "is scaled or turned";
    if (std::min(area->Size().x, area->Size().y) < kSmallestArea) return "is too small to touch";
    const Vec2 reach = glm::abs(Vec2(area->LocalPosition())) + area->Size() / 2.0f;
    return reach.x > picture->Size().x / 2 || reach.y > picture->Size().y / 2 ? "lies off the picture" : nullptr;
}

void CheckCase(const std::string& key, List<std::string>& faults) {
    const ContentNode file = content::ParseKey(key);
    const Template objects = Template::Build(file, key);
    const auto controllers = objects.Root()->GetComponentsInChildren<ZhenTanController>();
    if (controllers.Count() != 1) return faults.push_back(Format("{}: a case uses screens/case/frame once", key));

    const List<Ref<SceneObject>>& areas = controllers[0]->AnswerPoints;
    for (const char* texts : {"questions", "answers", "tips"}) {
        const ContentNode* list = file.Find(texts);
        const std::size_t count = list ? list->items.size() : 0;
        if (count != areas.size())
            faults.push_back(Format("{}: {} {} for {} answer areas", key, count, texts, areas.size()));
    }
    List<Ref<Image>> images;
    if (!areas.empty() && areas[0]->Parent()) images = areas[0]->Parent()->GetComponentsInChildren<Image>();
    std::erase_if(images, [](const Ref<Image>& image) { return !image->sprite; });
    for (const Ref<SceneObject>& area : areas) {
        if (const char* fault = FaultOf(area)) {
            faults.push_back(Format("{}: the answer area {} {}", key, area->Name(), fault));
        } else if (const std::string lie = LieOf(area, images); !lie.empty()) {
            faults.push_back(Format("{}: the answer area {} {}", key, area->Name(), lie));
        }
    }
}

}  // namespace

List<std::string> FindCaseFaults() {
    List<std::string> faults;
    for (const std::string& file : content::ListFiles("cases", ".yaml")) {
        if (!file.ends_with(kLevelFile)) continue;
        try {
            CheckCase(file.substr(0, file.size() - kLevelFile.size()), faults);
        } catch (const ContentError& error) {
            faults.push_back(error.what());
        }
    }
    return faults;
}
