/*
 * Loads the settings record, gives its assets their entities and enters the first scene.
 * OnGameStart polls the load, stores the record in Main and only then calls initWallet and Init.
 * The current level type and its two text flags are kept for the run, apart from the record.
 */
#include "foundation/startup/game_setting.h"

#include "foundation/streaming/scene_management.h"
#include "foundation/texts/localisation.h"

namespace {

constexpr int kFramesPerSecond = 60;

struct LevelTypeState {
    GameSetting::CurrentLevelTypes current = GameSetting::CurrentLevelTypes::None;
    bool isLoadBrainTxt = false;
    bool isLoadDetectiveTxt = false;
};

// Refreshes the texts on the first entry into each type only: Brain, Detective, Brain refreshes
// twice. The type is set before the refresh, so CurrentLevelType already gives the new one while
// it runs.
void EnterLevelType(GameSetting::CurrentLevelTypes type, bool& textsLoaded) {
    PerRun<LevelTypeState>().current = type;
    if (!std::exchange(textsLoaded, true)) LocalLanguage::refreshTxt();
}

}  // namespace

void GameSetting::OnGameStart(Action initWallet) {
    Run::Current().framesPerSecond = kFramesPerSecond;
    const AssetHandle load = AssetHandle::Load("GameSetting");
    timers::When(
        Owner::Run(), [load] { return load.IsDone(); },
        [load, initWallet] {
            // As gives null when the result is no GameSetting. A failed load ends up here too, so
            // both cases stop the start before anything uses Main.
            Main = load.Result().As<GameSetting>();
            if (!Main) {
                // A load that failed has said why.
                if (!load.HasFailed()) logs::Error("GameSetting is no settings record");
                return Run::Current().CannotStart();
            }
            initWallet();
            Main->Init();
        });
}

void GameSetting::Init() {
    // Every listed scene is registered here, before the first one is entered a frame later.
    for (const Ref<ScriptableObjectEntity>& record : Assets) {
        record->InitEntity(EntityManager::Default());
        if (const Ref<SceneInfo> scene = record.As<SceneInfo>()) SceneManagementSystem::AddScene(scene);
    }
    // The systems need a frame to complete the new entities.
    timers::AfterFrames(this, 1, [this] { SceneManagementSystem::EnterScene(FirstScene); });
}

GameSetting::CurrentLevelTypes GameSetting::CurrentLevelType() { return PerRun<LevelTypeState>().current; }

void GameSetting::EnterBrainLevel() {
    EnterLevelType(CurrentLevelTypes::BrainLevel, PerRun<LevelTypeState>().isLoadBrainTxt);
}

void GameSetting::EnterDetectiveLevel() {
    EnterLevelType(CurrentLevelTypes::DetectiveLevel, PerRun<LevelTypeState>().isLoadDetectiveTxt);
}

void GameSetting::BackToHome() { SceneManagementSystem::EnterScene(Main->HomeScene); }

ENUM(GameSetting::CurrentLevelTypes, None, BrainLevel, DetectiveLevel);
STRUCT(GameSetting::SaveTitles, FIELDS(KeyCountTitle, SignUpTimeTitle, SignUpCountTitle, DetectiveHealthTitle,
                                       DetectiveHealthTimeTitle, LevelStateTitle));
RECORD(GameSetting, FIELDS(FirstScene, BrainLevelHomeScene, DetectiveLevelHomeScene, ThemeSelectionHomeScene, HomeScene,
                           SaveTitle, Assets));
