#pragma once

#include "engine/engine.h"

/// What a rewarded video is watched for.
enum class RewardCallType {
    RewardCallTypeNone,
    RewardCallTypeShowBrainTip,
    RewardCallTypeShowDetectiveTip,
    RewardCallTypeAddBrainKey,
    RewardCallTypeAddDetectiveKey,
    RewardCallTypeAddThemeKey,
    RewardCallTypeAddDoubleKey,
    RewardCallTypeAddIAPKey,
    RewardCallTypeSkipBrainLevel,
    RewardCallTypeUnlockDetectiveVedioLevel,
    RewardCallTypeRestoreDetectivehealth,
    RewardCallTypeDetectiveOverReward,
    RewardCallTypeSignUp,
    RewardCallTypeZhujueUpdate,
    RewardCallTypeZhuanPan,
};

/// A video has paid out. Published before the built-in reward is granted.
struct AdRewardMes {
    RewardCallType type = RewardCallType::RewardCallTypeNone;
};

/// The game's one front for ads, alive for the whole run. It also holds the level tables.
class AdvertiseMgr : public Component {
public:
    /// What the player is told when `showRewardAd` answers false.
    static constexpr const char* kVideoNotReady = "视频还没有准备好呢";

    static inline Ref<AdvertiseMgr> current;

    TextAsset levelTxtAsset;
    TextAsset themeTxtAsset;
    TextAsset iqTxtAsset;
    /// Of the video asked for last, until it pays out.
    RewardCallType rewardCallType = RewardCallType::RewardCallTypeNone;
    /// Grants the built-in rewards. The game hands it over at start-up.
    Callback<RewardCallType> grantReward;

    bool hasNetwork() const;
    void showBanner();
    void hiddenBanner();
    /// The banner stands in for a native ad.
    void showNative();
    void hiddenNative();
    /// Always answers false, shown or not.
    bool showInterstitialAd(const std::string& playPlace);
    /// False when no video is loaded. One that is watched to its end pays out when it is closed.
    bool showRewardAd(const std::string& playPlace, RewardCallType type);
    /// Announces and grants the reward of `rewardCallType`.
    void onAdReward();
    /// Holds interstitials back for half a minute.
    void rewardPlayFinish();
    void OnInitComplete();
    bool isShowMediation() const { return true; }

private:
    void OnCreate() override;
    void OnStart() override { current = this; }

    double rewardPlayTime = -1;
};
