#pragma once

#include "foundation/streaming/records.h"

/// The settings record, content/GameSetting.yaml. Loading it starts the game.
class GameSetting : public Record {
public:
    enum class CurrentLevelTypes { None, BrainLevel, DetectiveLevel };

    /// Save keys.
    struct SaveTitles {
        std::string KeyCountTitle;
        std::string SignUpTimeTitle;
        std::string SignUpCountTitle;
        std::string DetectiveHealthTitle;
        std::string DetectiveHealthTimeTitle;
        /// Followed by the name of the level's scene.
        std::string LevelStateTitle;
    };

    Ref<SceneInfo> FirstScene;
    Ref<SceneInfo> BrainLevelHomeScene;
    Ref<SceneInfo> DetectiveLevelHomeScene;
    Ref<SceneInfo> ThemeSelectionHomeScene;
    Ref<SceneInfo> HomeScene;
    SaveTitles SaveTitle;
    /// Every record that gets an entity; only these can be streamed.
    List<Ref<ScriptableObjectEntity>> Assets;

    /// None until it has been loaded.
    static inline Ref<GameSetting> Main;

    /// Starts loading the record. Once it is `Main`, `initWallet` runs, the assets get their entities, and a frame
    /// later the first scene is entered.
    static void OnGameStart(Action initWallet);

    static CurrentLevelTypes CurrentLevelType();
    static void EnterBrainLevel();
    static void EnterDetectiveLevel();
    static void BackToHome();

private:
    void Init();
};
