#pragma once

#include "gameflow/progress/level_records.h"

/// Opens the notice of a new IQ rank.
struct ShowLevelUpNoticeMessage {
    std::string Message;
    Action ConfirmAction;
};

/// Runs the brain levels and those of the theme chapters: content/managers/brain.yaml. Whatever acts on the current
/// level (clear, wrong, restart, skip, next) is ignored while that level is not on the screen.
class BrainLevelManager : public InfoControllerBase<BrainLevelInfo> {
public:
    /// Save keys that screens read too. The highest brain level entered: 1 at first.
    static constexpr const char* kMaxUnlockLevelKey = "brain_max_unlock_level_key";
    /// First clears since the turntable was last offered.
    static constexpr const char* kTurntableProgressKey = "zhuanpanFinishLevelCountKey";

    /// None until `Init`.
    static inline Ref<BrainLevelManager> instance;

    /// The brain levels by their numbers.
    List<Ref<BrainLevelInfo>> infoListSort;

    void Init() override;
    /// By its position in `infoList`, from 1; none outside it.
    Ref<BrainLevelInfo> getInfoLeve(int index) const;

    /// Refuses a locked level with a message. The level need not be in any list.
    static void EnterLevel(Ref<BrainLevelInfo> level);
    /// After the last level of a chapter, its selection; after the last of the main road, the main road's.
    static void EnterNextLevel();
    /// To the level selection, as it was last filled, or else the main road's.
    static void BackToHome();
    /// Whether the player has just gone on from the last level of the main road; true only once.
    static bool TakeRoadEnded();
    static void EnterLevelSelectionScene();
    static void EnterLevelSelectionScene(const List<Ref<BrainLevelInfo>>& levels);

    /// `pos` is where the mark goes, in the world. Both count only until the visit's first clear.
    static void LevelClear(Vec2 pos);
    static void LevelWrong(Vec2 pos);
    /// A cleared level restarts only by `force`.
    static void RestartLevel(bool force);
    /// The caller pays for it.
    static void SkipLevel();
    static void unlockNextLevel();
    /// Costs a key, once for each level number.
    static void ShowTip();
    static void showTipByRewardAd();
    /// Whether `ShowTip` is free.
    static bool IsTipPaid();

    /// Stays set after the level has been left.
    static Ref<BrainLevelInfo> currentLevel();
    /// False between entering a level and its appearing, and once it has been left.
    static bool IsLevelPlaced();
    static bool IsLevelFinish();
    static int CurrentLevelIndex();
    /// Of the last level entered that was no theme level.
    static int CurrentBrainLevelIndex();
    /// Translated.
    static const std::string& CurrentLevelDescription();
    static const std::string& CurrentLevelConclusion();
    /// "brain", or the theme's name.
    static std::string getLevelKind();
    static bool isTheme();
    /// What the level selection shows.
    static const List<Ref<BrainLevelInfo>>& Levels();
    static int LevelCount();

    static const List<IQLevelDes>& iqList();
    /// Throws before `Init`.
    static const IQLevelDes& currentIQDes();
    /// The clear count that the rank was last chosen by: first clears plus one.
    static int currentPassedLevels();
    /// None at the top rank.
    static std::optional<IQLevelDes> getNextIQLevel();
    /// Whether the rank changed.
    static bool refreshIQLevel();

    /// Seconds until the turntable is free again; 0 or less when it is.
    static double zhuanpanRestoreTimer();
    /// The length of that wait in seconds, which grows with use.
    static int RestoreTime();
    /// Counts a use of the turntable and starts the wait.
    static void resetZhuanpanTime();
    /// Starts the wait without saving or counting anything.
    static void refreshRestoreTime();
};
