#include "engine/engine.h"

/// Lets only the pixels of its object's picture that have some opacity take touches, or only those that have none.
class ImageRaycastFilter : public Component, public HitFilter {
public:
    bool reversed = false;

    bool IsRaycastLocationValid(Vec2 screenPoint) const override {
        if (!IsEnabled() || !image || !image->sprite) return true;
        const std::optional<Vec2> point = Object()->ScreenToLocal(screenPoint);
        if (!point) return false;
        bool hits = true;
        Guarded([&] {
            const Vec2 share = *point / Object()->Size() + Object()->Pivot();
            hits = (image->sprite->Pixels().Sample(share).a != 0) != reversed;
        });
        return hits;
    }

private:
    void OnEnable() override {
        image = Object()->Require<Image>();
        image->sliced = false;
        image->fillMethod = Image::FillMethod::None;
    }

    Ref<Image> image;
};
COMPONENT(ImageRaycastFilter, FIELDS(reversed));

/// Has pictures ignore touches on their mostly transparent pixels.
class SetImageAlpha : public Component {
public:
    List<Ref<Image>> images;

private:
    static constexpr float kLeastAlpha = 0.5f;

    void OnCreate() override {
        for (const Ref<Image>& image : images) image->alphaHitThreshold = kLeastAlpha;
    }
};
COMPONENT(SetImageAlpha, FIELDS(images));
