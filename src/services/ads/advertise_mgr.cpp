/*
 * Gives the game one set of calls for ads and passes them on to `AdNetworkController`, adding
 * analytics, a hold on interstitials after a rewarded ad, and the granting of rewards. The kind of
 * reward is kept from the request until the ad closes with its reward earned, then published and
 * cleared.
 */
#include "services/ads/advertise_mgr.h"

#include "host/network/reachability.h"
#include "services/ads/ad_network_controller.h"
#include "services/analytics/analytics.h"

namespace {

constexpr double kInterstitialHoldSeconds = 30;

}  // namespace

void AdvertiseMgr::OnCreate() {
    current = this;
    logs::Debug("AdvertiseMgr.OnCreate");
    AdNetworkController::Start();
}

void AdvertiseMgr::OnInitComplete() { logs::Debug("AdvertiseMgr.OnInitComplete"); }

bool AdvertiseMgr::hasNetwork() const { return reachability::IsOnline(); }

void AdvertiseMgr::showBanner() { AdNetworkController::ShowBannerAd(); }

void AdvertiseMgr::hiddenBanner() { AdNetworkController::HiddenBannerAd(); }

void AdvertiseMgr::showNative() {
    logs::Debug("AdvertiseMgr.showNative");
    showBanner();
}

void AdvertiseMgr::hiddenNative() {
    logs::Debug("AdvertiseMgr.hiddenNative");
    hiddenBanner();
}

bool AdvertiseMgr::showInterstitialAd(const std::string&) {
    logs::Debug("AdvertiseMgr.showInterstitialAd");
    // Zero means that no finish has been recorded, so nothing is held back. After a finish at 100
    // seconds, a call at 120 is refused and one at 130 goes through.
    if (rewardPlayTime > 0 && clocks::Time() - rewardPlayTime < kInterstitialHoldSeconds) return false;
    if (AdNetworkController::isInterstitialReady()) Tongji::startTongjiDualEvent("It_show");
    AdNetworkController::ShowInterstitialAd([] {});
    return false;
}

bool AdvertiseMgr::showRewardAd(const std::string& playPlace, RewardCallType type) {
    hiddenNative();
    logs::Debug("AdvertiseMgr.showRewardAd");
    // Stored before the show, because the callback carries only the place and `onAdReward` reads
    // the kind from here.
    rewardCallType = type;
    // Read before the show call, which starts a load when no ad is ready; the result tells whether
    // one was ready at this point.
    const bool isReady = AdNetworkController::isRewardVideoReady();
    if (isReady) Tongji::startTongjiDual("Rv_show", {{"ad_type_position", playPlace}});
    AdNetworkController::ShowRewardedAd([playPlace](bool earned) {
        if (!earned) return;
        GameAnalysis::trackerEvent("play_reward_end", {{"playPlace", playPlace}, {"play_state", "end_play"}});
        current->onAdReward();
    });
    return isReady;
}

void AdvertiseMgr::onAdReward() {
    // Copied first, so the subscribers and `grantReward` get the same kind even if the field
    // changes in between.
    const RewardCallType type = rewardCallType;
    broker::Publish(AdRewardMes{type});
    if (grantReward) grantReward(type);
    rewardCallType = RewardCallType::RewardCallTypeNone;
}

// Starts the hold that `showInterstitialAd` checks.
void AdvertiseMgr::rewardPlayFinish() { rewardPlayTime = clocks::Time(); }

COMPONENT(AdvertiseMgr, FIELDS(levelTxtAsset, themeTxtAsset, iqTxtAsset));
