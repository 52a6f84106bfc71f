/*
 * Turns the purpose of a watched video into its payout: a case hands over to the brain, detective
 * or stats manager, or pays nothing.
 */
#include "services/rewards/reward_grants.h"

#include "gameflow/progress/brain_level_manager.h"
#include "gameflow/progress/detective_level_manager.h"
#include "gameflow/progress/stats_manager.h"

void GrantReward(RewardCallType type) {
    using enum RewardCallType;
    // Every purpose is listed and there is no `default`, so a compiler that warns of unhandled
    // enumerators will point here when one is added.
    switch (type) {
        case RewardCallTypeShowBrainTip: return BrainLevelManager::showTipByRewardAd();
        case RewardCallTypeShowDetectiveTip: return DetectiveLevelManager::showTipReward();
        case RewardCallTypeAddBrainKey: return StatsManager::AddKey(1, "addBrainKey");
        case RewardCallTypeAddDetectiveKey: return StatsManager::AddKey(1, "addDetectiveKey");
        case RewardCallTypeAddThemeKey: return StatsManager::AddKey(1, "addThemeKey");
        case RewardCallTypeAddDoubleKey: return StatsManager::AddKey(2, "addDoubleKey");
        case RewardCallTypeAddIAPKey: return StatsManager::AddKey(1, "addIAPKey");
        case RewardCallTypeSkipBrainLevel: return BrainLevelManager::SkipLevel();
        case RewardCallTypeUnlockDetectiveVedioLevel: return DetectiveLevelManager::unlockVedioLevel();
        case RewardCallTypeRestoreDetectivehealth: return DetectiveLevelManager::RestoreHealth();
        case RewardCallTypeSignUp: return StatsManager::SignUp(true);
        case RewardCallTypeZhujueUpdate: return StatsManager::AddKey(3, "主角升级视频奖励");
        case RewardCallTypeNone:
        case RewardCallTypeDetectiveOverReward:
        // The turntable unlocks its spin itself when it hears `AdRewardMes`, so anything paid here
        // for `RewardCallTypeZhuanPan` would come on top of that.
        case RewardCallTypeZhuanPan: return;
    }
}
