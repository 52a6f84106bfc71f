#pragma once

#include "engine/engine.h"

/// A translucent backdrop that dims the screen beneath a dialog. The banner lies above everything, so while one is
/// shown the banner is dimmed with it, as if it lay beneath too.
class DimsBanner : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Lies over the banner and takes the colour of the newest backdrop shown, or none.
class BannerShade : public Component {
private:
    void OnLateUpdate() override;
};
