#pragma once

#include "gameflow/progress/level_records.h"

/// Runs the detective cases and keeps the player's health: content/managers/detective.yaml. Whatever acts on the
/// current case (steps, clear, restart, next) is ignored while that case is not on the screen.
class DetectiveLevelManager : public InfoControllerBase<DetectiveLevelInfo> {
public:
    static constexpr int kMaxHealth = 3;
    /// Seconds to regain a point of health.
    static constexpr int RestoreTime = 180;
    /// The save key of the highest case entered: 1 at first.
    static constexpr const char* kMaxUnlockLevelKey = "detective_max_unlock_level_key";

    /// None until `Init`.
    static inline Ref<DetectiveLevelManager> instance;

    void Init() override;

    /// Refuses a locked case with a message, or offers a video for it. The case need not be in the list.
    static void EnterLevel(Ref<DetectiveLevelInfo> level);
    /// After the last case, the selection.
    static void EnterNextLevel();
    /// Solving a case does not do this by itself.
    static void unlockNextLevel();
    /// To the case selection.
    static void BackToHome();
    static void RestartLevel();
    /// Only while there is a further step.
    static void StepCorrect();
    /// Costs a point of health.
    static void StepError();
    static void LevelClear();
    /// Costs a key every time.
    static void ShowTip();
    static void showTipReward();
    /// In full.
    static void RestoreHealth();
    /// Unlocks and enters the case whose video has been watched.
    static void unlockVedioLevel();
    /// Whether a video unlocks the case at position `lv`, counted from 0.
    static bool isWatchVedioLevel(int lv);

    static int PlayerHealth();
    /// Seconds until the next point; meaningless at full health.
    static double HealthRestoreTimer();

    static const List<Ref<DetectiveLevelInfo>>& Levels();
    static int LevelCount();
    /// Stays set after the case has been left.
    static Ref<DetectiveLevelInfo> currentLevel();
    /// False between entering a case and its appearing, and once it has been left.
    static bool IsLevelPlaced();
    static int CurrentLevelIndex();
    /// Translated.
    static std::string CurrentLevelTitle();
    static std::string CurrentLevelQuestion();
    static std::string CurrentLevelAnswer();
    /// From 0.
    static int CurrentLevelStepIndex();
    /// The number of steps.
    static int CurrentLevelMaxStep();
};
