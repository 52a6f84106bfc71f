/*
 * Gives the chapters their levels and numbers, and opens those that the save marks as earned. Init
 * walks the chapters in order: the early ones are filled from the theme table with the brain
 * manager's records, the later ones keep their own lists. The brain manager's instance and the
 * table in AdvertiseMgr must therefore be there before Init. A level of a table chapter carries
 * the save key of the following chapter, and RefreshTheme reads those keys again later.
 */
#include "gameflow/progress/theme_level_manager.h"

#include "foundation/save/save_handler.h"
#include "foundation/startup/game_setting.h"
#include "foundation/streaming/scene_management.h"
#include "gameflow/progress/brain_level_manager.h"
#include "gameflow/progress/level_tables.h"
#include "gameflow/progress/level_visit.h"
#include "services/ads/advertise_mgr.h"

namespace {

constexpr int kTableChapters = 3;
/// In place of a save key, for levels that open no chapter.
constexpr const char* kNoNextTheme = "010_abc";

struct State {
    List<Ref<ThemeLevelInfo>> themes;
};

std::string UnlockKey(const ThemeLevelInfo& theme) { return "theme_levels_unlock_key" + theme.themeName; }

// This can open a chapter but not close one: a chapter that is already open stays so whatever the
// save says.
void OpenIfEarned(ThemeLevelInfo& theme) {
    theme.isUnlock = theme.isUnlock || SaveHandler::GetSystemData<bool>(UnlockKey(theme), false);
}

void BuildFromTable(ThemeLevelInfo& theme, int chapter, const ThemeLevelInfo& next) {
    theme.levels =
        level_tables::ReadChapter(AdvertiseMgr::current->themeTxtAsset, chapter, BrainLevelManager::instance->infoList);
    // Chaining sets LevelIndex from 1 to 10, which the loop below relies on, and leaves the
    // chapter's last level without a next one.
    level_visit::Chain(theme.levels);
    for (const Ref<BrainLevelInfo>& level : theme.levels) {
        // The first level of a chapter starts unlocked. This has to happen before the level's
        // state is first asked for, because the default is fixed then.
        level->UnlockOnDefault = level->LevelIndex == 1;
        level->isThemeLevel = true;
        level->nextThemeName = UnlockKey(next);
        level->themeName = theme.Name();
    }
    OpenIfEarned(theme);
}

/// Its levels keep the links that their files give them, and play as brain levels.
void NumberOwnLevels(ThemeLevelInfo& theme) {
    // A longer list is accepted, but just its first ten levels are numbered.
    if (theme.levels.Count() < ThemeLevelInfo::kLevels) {
        throw ContentError(Format("{}: expected {} levels", theme.Name(), ThemeLevelInfo::kLevels));
    }
    for (int i = 0; i < ThemeLevelInfo::kLevels; ++i) {
        BrainLevelInfo& level = *theme.levels[i];
        level.LevelIndex = i + 1;
        level.isThemeLevel = false;
        level.nextThemeName = kNoNextTheme;
        level.themeName = theme.Name();
    }
}

}  // namespace

void ThemeLevelManager::Init() {
    instance = this;
    logs::Debug("ThemeLevelManager.init...");
    List<Ref<ThemeLevelInfo>>& themes = PerRun<State>().themes;
    // Emptied first, so that a second Init does not list the chapters twice.
    themes.clear();
    for (int chapter = 0; chapter < infoList.Count(); ++chapter) {
        ThemeLevelInfo& theme = *infoList[chapter];
        // Chapters 0 to 2 use the table and 3 onwards do not. As chapter 2 needs a successor, a
        // list that is not empty must hold at least four chapters.
        if (chapter >= kTableChapters) {
            NumberOwnLevels(theme);
        } else if (chapter + 1 < infoList.Count()) {
            BuildFromTable(theme, chapter, *infoList[chapter + 1]);
        } else {
            throw ContentError(Format("{}: a chapter of the theme table needs a chapter after it", theme.Name()));
        }
        themes.push_back(&theme);
    }
}

const List<Ref<ThemeLevelInfo>>& ThemeLevelManager::Themes() { return PerRun<State>().themes; }

void ThemeLevelManager::RefreshTheme() {
    for (const Ref<ThemeLevelInfo>& theme : Themes()) OpenIfEarned(*theme);
}

void ThemeLevelManager::EnterThemeSelectionScene() {
    SceneManagementSystem::EnterScene(GameSetting::Main->ThemeSelectionHomeScene);
}

void ThemeLevelManager::EnterThemeLevelSelectionScene(Ref<ThemeLevelInfo> theme) {
    BrainLevelManager::EnterLevelSelectionScene(theme->levels);
}

RECORD(ThemeLevelManager, FIELDS(infoList));
