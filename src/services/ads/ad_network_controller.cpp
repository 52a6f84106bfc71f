/*
 * Loads, shows and replaces a banner, an interstitial and a rewarded ad, each held in a slot of
 * the per-run state. A filled slot means that an ad is loading, loaded or on show, and a request
 * does nothing until the slot is emptied. The event handlers therefore empty the slot first and
 * then request the next ad, which keeps one in stock. Callers' actions wait in the same state from
 * the show call until the ad's closing event.
 */
#include "services/ads/ad_network_controller.h"

#include "host/publisher/publisher.h"
#include "services/analytics/analytics.h"

namespace {

using ad_network::AdEvent;

/// How often a failed load is repeated at once.
constexpr int kRetries = 3;

struct State {
    std::unique_ptr<ad_network::BannerView> bannerView;
    std::unique_ptr<ad_network::InterstitialAd> interstitialAd;
    std::unique_ptr<ad_network::RewardedAd> rewardedAd;
    // Set when a rewarded ad is shown and taken out when it closes.
    std::function<void(bool)> rewardAction;
    Action interAction;
    int InterstitialRetryTimes = 0;
    // Carries the reward from its own event to the closing event, where the waiting action is
    // told.
    bool hasGetReward = false;
    int RewardRetryTimes = 0;
};

State& Own() { return PerRun<State>(); }

List<std::string> TestDevices() { return {"SIMULATOR", Publisher::Current().testDevice}; }

/// Makes and loads an ad unless there is one. Its events reach `handle` on the main thread.
template <class Ad>
void Request(std::unique_ptr<Ad>& ad, const std::string& unit, void (*handle)(AdEvent, const std::string&)) {
    // An ad that is still loading also stops here, so repeated calls don't start a second load. To
    // get a new ad, reset the slot before calling.
    if (ad) return;
    // The run is captured when the ad is made, so its events are posted for that run and not for
    // whichever is current when they arrive.
    ad = std::make_unique<Ad>(unit, [run = Owner::Run(), handle](AdEvent event, const std::string& message) {
        main_thread::Post(run, [=] { handle(event, message); });
    });
    ad->Load(AdNetworkController::CreateAdRequest());
}

void OnBannerEvent(AdEvent event, const std::string& message) {
    if (event == AdEvent::Loaded) {
        logs::Debug("HandleOnBannerAdLoaded event received");
        Tongji::startTongjiDualEvent("Banner_show");
    } else if (event == AdEvent::FailedToLoad) {
        logs::Debug("HandleOnBannerAdFailedToLoad event received with message: {}", message);
        // A failed banner is not retried here. The empty slot makes the next `ShowBannerAd`
        // request a new one.
        Own().bannerView.reset();
    }
}

void OnInterstitialEvent(AdEvent event, const std::string& message) {
    State& state = Own();
    switch (event) {
        case AdEvent::Loaded:
            logs::Debug("HandleAdLoaded event received");
            state.InterstitialRetryTimes = 0;
            break;
        case AdEvent::FailedToLoad:
            logs::Debug("HandleFailedToReceiveAd event received with message: {}", message);
            state.interstitialAd.reset();
            // The count is compared before it is raised: failures one to three find 0, 1 and 2 and
            // load again, the fourth finds 3 and stops. That makes four attempts in a row. After
            // that, a failed load asked for by a show call is not repeated, as only a load that
            // succeeds or an ad that closes sets the count back to 0.
            if (state.InterstitialRetryTimes++ < kRetries) AdNetworkController::RequestAndLoadInterstitialAd();
            break;
        case AdEvent::Opening: logs::Debug("HandleAdOpened event received"); break;
        case AdEvent::LeavingApplication: logs::Debug("HandleAdLeavingApplication event received"); break;
        case AdEvent::Closed:
            logs::Debug("HandleAdClosed event received");
            if (state.interAction) Guarded(state.interAction);
            state.InterstitialRetryTimes = 0;
            // A shown ad is used up. Without the reset the request below would find the slot
            // filled and load nothing.
            state.interstitialAd.reset();
            AdNetworkController::RequestAndLoadInterstitialAd();
            AdNetworkController::ShowBannerAd();
            break;
        case AdEvent::FailedToShow:
        case AdEvent::EarnedReward: break;
    }
}

void OnRewardedEvent(AdEvent event, const std::string& message) {
    State& state = Own();
    switch (event) {
        case AdEvent::Loaded:
            logs::Debug("HandleRewardedAdLoaded event received");
            state.RewardRetryTimes = 0;
            break;
        case AdEvent::FailedToLoad:
            logs::Debug("HandleRewardedAdFailedToLoad event received with message: {}", message);
            // Must come before the retry, because `Request` returns at once while the slot is
            // filled. The retries are counted as for the interstitial, but separately.
            state.rewardedAd.reset();
            if (state.RewardRetryTimes++ < kRetries) AdNetworkController::RequestAndLoadRewardedAd();
            break;
        case AdEvent::Opening: logs::Debug("HandleRewardedAdOpening event received"); break;
        case AdEvent::FailedToShow:
            logs::Debug("HandleRewardedAdFailedToShow event received with message: {}", message);
            // The ad had loaded but could not be shown, so it is replaced without touching the
            // retry count.
            state.rewardedAd.reset();
            AdNetworkController::RequestAndLoadRewardedAd();
            break;
        case AdEvent::EarnedReward:
            logs::Debug("HandleUserEarnedReward event received");
            // Only noted here; the caller hears of it once the ad is closed.
            state.hasGetReward = true;
            break;
        case AdEvent::Closed:
            // Taking the action out of the state while running it means that one show gives at
            // most one answer. A player who closes the ad early gets false, since the flag was
            // cleared at the show.
            if (const auto action = std::exchange(state.rewardAction, nullptr)) {
                Guarded([&] { action(state.hasGetReward); });
            }
            logs::Debug("HandleRewardedAdClosed hasGetReward = {}", state.hasGetReward);
            state.RewardRetryTimes = 0;
            state.rewardedAd.reset();
            AdNetworkController::RequestAndLoadRewardedAd();
            // Brings back the banner that `ShowRewardedAd` hid.
            AdNetworkController::ShowBannerAd();
            break;
        case AdEvent::LeavingApplication: break;
    }
}

}  // namespace

void AdNetworkController::Start() {
    ad_network::Configure({.pauseWhileCovered = true, .childDirected = std::nullopt, .testDevices = TestDevices()});
    ad_network::Initialize(HandleInitCompleteAction);
}

void AdNetworkController::HandleInitCompleteAction(const ad_network::AdapterStates& status) {
    // The status is captured by value because the posted work may run after this call has returned
    // and its reference is gone.
    main_thread::Post(Owner::Run(), [status] {
        for (const auto& [name, isReady] : status) {
            logs::Debug("AdNetwork.Adapter: {}{}", name, isReady ? " is initialized." : " not ready.");
        }
        RequestBannerAd();
        RequestAndLoadInterstitialAd();
        RequestAndLoadRewardedAd();
    });
}

ad_network::AdRequest AdNetworkController::CreateAdRequest() { return {TestDevices()}; }

void AdNetworkController::ShowBannerAd() {
    // Covers the time before the first request as well as a banner dropped after a failed load.
    if (!Own().bannerView) return RequestBannerAd();
    Tongji::startTongjiDualEvent("Banner_show");
    Own().bannerView->Hide();
    Own().bannerView->Show();
}

void AdNetworkController::HiddenBannerAd() {
    if (Own().bannerView) Own().bannerView->Hide();
}

void AdNetworkController::RequestBannerAd() {
    Request(Own().bannerView, Publisher::Current().bannerUnit, OnBannerEvent);
}

bool AdNetworkController::isInterstitialReady() { return Own().interstitialAd && Own().interstitialAd->IsLoaded(); }

void AdNetworkController::ShowInterstitialAd(Action aa) {
    // Stored before the check, so a call that finds no ad ready still replaces the earlier action.
    Own().interAction = std::move(aa);
    if (!isInterstitialReady()) return RequestAndLoadInterstitialAd();
    Tongji::startTongjiDualEvent("It_show");
    Own().interstitialAd->Show();
}

void AdNetworkController::RequestAndLoadInterstitialAd() {
    Request(Own().interstitialAd, Publisher::Current().interstitialUnit, OnInterstitialEvent);
}

// Starts no new load. The slot stays empty until the next request, or until a show call finds no
// ad and makes one.
void AdNetworkController::DestroyInterstitialAd() { Own().interstitialAd.reset(); }

// A filled slot is not enough, as the ad may still be loading.
bool AdNetworkController::isRewardVideoReady() { return Own().rewardedAd && Own().rewardedAd->IsLoaded(); }

void AdNetworkController::ShowRewardedAd(std::function<void(bool)> a) {
    if (!isRewardVideoReady()) return RequestAndLoadRewardedAd();
    // Clears what an earlier ad left behind, or closing this one early would still report a
    // reward.
    Own().hasGetReward = false;
    HiddenBannerAd();
    Tongji::startTongjiDualEvent("Rv_show");
    Own().rewardAction = std::move(a);
    Own().rewardedAd->Show();
}

void AdNetworkController::RequestAndLoadRewardedAd() {
    Request(Own().rewardedAd, Publisher::Current().rewardedUnit, OnRewardedEvent);
}
