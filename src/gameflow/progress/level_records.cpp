/*
 * Keeps a level's progress as one saved number, and links and places its scenes. Unlock and Clear
 * only ever raise the number, and the queries compare with "at least", so a cleared level also
 * counts as unlocked. The saved entry is created on first use, which needs the settings loaded and
 * LevelScene set.
 */
#include "gameflow/progress/level_records.h"

#include "foundation/startup/game_setting.h"
#include "foundation/streaming/scene_management.h"

namespace {

constexpr int kLocked = 0;
constexpr int kUnlocked = 1;
constexpr int kCleared = 2;

}  // namespace

// The default is fixed at the first call, so UnlockOnDefault must have its final value before
// anything asks for the state. The scene's name is part of the save key: renaming the scene starts
// its progress afresh.
SaveObject_System<int>& LevelInfoBase::LevelState() {
    if (!levelState) {
        levelState.emplace(GameSetting::Main->SaveTitle.LevelStateTitle + LevelScene->Name(),
                           UnlockOnDefault ? kUnlocked : kLocked);
    }
    return *levelState;
}

bool LevelInfoBase::IsUnlocked() { return LevelState().value() >= kUnlocked; }

bool LevelInfoBase::IsCleared() { return LevelState().value() >= kCleared; }

void LevelInfoBase::Unlock() {
    if (!IsUnlocked()) LevelState().SetValue(kUnlocked, true);
}

// A locked level goes straight from 0 to 2, with no need to unlock it first.
void LevelInfoBase::Clear() {
    if (!IsCleared()) LevelState().SetValue(kCleared, true);
}

void LevelInfoBase::LinkTo(Ref<LevelInfoBase> next) {
    NextLevel = next;
    LevelScene->SetRelatedScenes(next ? List<Ref<SceneInfo>>{next->LevelScene} : List<Ref<SceneInfo>>{});
}

namespace {

// Assets other than prefabs are passed over, so a scene without prefabs counts as shown.
bool IsShown(const Ref<SceneInfo>& scene) {
    return std::ranges::all_of(scene->childAssets, [](const Ref<AddressableAsset>& asset) {
        const Ref<AddressableAsset_Prefab> objects = asset.As<AddressableAsset_Prefab>();
        return !objects || objects->go;
    });
}

}  // namespace

bool LevelInfoBase::IsPlaced() const { return IsShown(LevelScene) || std::ranges::any_of(Rooms, IsShown); }

void LevelInfoBase::PlaceAfresh() {
    // In a room, its first scene is gone: entering it again places it anew.
    if (SceneManagementSystem::CurrentScene() == LevelScene) return LevelScene->Instantiate();
    SceneManagementSystem::EnterScene(LevelScene);
}

void DetectiveLevelInfo::OnLoaded() {
    const int steps = levelQuestions.Count();
    if (steps == 0 || levelAnswers.Count() != steps || levelTips.Count() != steps) {
        throw std::invalid_argument("a case needs at least one question, and an answer and a tip for each");
    }
}

RECORD_BASE(LevelInfoBase, FIELDS(UnlockOnDefault, LevelScene), OPTIONAL_FIELDS(NextLevel, RoomNames));
RECORD(BrainLevelInfo, FIELDS(LevelDescription, LevelTip, LevelConclusion));
RECORD(DetectiveLevelInfo, FIELDS(levelTitle, levelQuestions, levelAnswers, levelTips));
RECORD(ThemeLevelInfo, FIELDS(themeName, isUnlock, levels), OPTIONAL_FIELDS(themeSprite));
