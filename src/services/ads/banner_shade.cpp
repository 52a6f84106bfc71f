/*
 * Enabled backdrops line up in a list kept for the run, and every late update paints the shade
 * from its last entry.
 */
#include "services/ads/banner_shade.h"

namespace {

struct State {
    /// Newest last.
    List<Ref<DimsBanner>> shown;
};

}  // namespace

void DimsBanner::OnEnable() {
    const Ref<Image> image = GetComponent<Image>();
    // A backdrop whose image is opaque, with an alpha of 1, is left out.
    if (image && image->color.a < 1) PerRun<State>().shown.push_back(this);
}

void DimsBanner::OnDisable() { std::erase(PerRun<State>().shown, Ref<DimsBanner>(this)); }

void BannerShade::OnLateUpdate() {
    List<Ref<DimsBanner>>& shown = PerRun<State>().shown;
    std::erase_if(shown, [](const Ref<DimsBanner>& backdrop) { return !backdrop; });
    const Ref<Image> shade = Object()->Require<Image>();
    shade->SetEnabled(!shown.empty());
    if (!shown.empty()) shade->color = shown.back()->Object()->Require<Image>()->color;
}

COMPONENT(DimsBanner);
COMPONENT(BannerShade);
