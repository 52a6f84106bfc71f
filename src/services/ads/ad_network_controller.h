#pragma once

#include "host/ads/ad_network.h"

/// Keeps one ad of each format loaded, for the ad manager. The network's events reach it on the main thread.
class AdNetworkController {
public:
    static void Start();
    /// Has the three first loads made on the main thread. Any thread.
    static void HandleInitCompleteAction(const ad_network::AdapterStates& status);
    static ad_network::AdRequest CreateAdRequest();

    /// Without a banner it only loads one.
    static void ShowBannerAd();
    static void HiddenBannerAd();
    static void RequestBannerAd();

    static bool isInterstitialReady();
    /// `aa` runs when it is closed. With none loaded it only loads one.
    static void ShowInterstitialAd(Action aa);
    static void RequestAndLoadInterstitialAd();
    static void DestroyInterstitialAd();

    static bool isRewardVideoReady();
    /// When it is closed, `a` learns whether the reward was earned. With none loaded it only loads one, and drops `a`.
    static void ShowRewardedAd(std::function<void(bool)> a);
    static void RequestAndLoadRewardedAd();
};
