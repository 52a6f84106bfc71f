#pragma once

#include "gameflow/progress/level_records.h"

/// Builds the theme chapters over the brain manager's records, and so starts after it: content/managers/theme.yaml.
/// The first three take their levels from the theme table; later ones list their own.
class ThemeLevelManager : public InfoControllerBase<ThemeLevelInfo> {
public:
    /// None until `Init`.
    static inline Ref<ThemeLevelManager> instance;

    void Init() override;

    static const List<Ref<ThemeLevelInfo>>& Themes();
    /// Opens the chapters that have been earned since.
    static void RefreshTheme();
    static void EnterThemeSelectionScene();
    static void EnterThemeLevelSelectionScene(Ref<ThemeLevelInfo> theme);
};
