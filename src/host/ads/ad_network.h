#pragma once

#include <map>
#include <optional>

#include "engine/content/templates.h"
#include "engine/events/subscription.h"

/// The desktop's ad network, which serves the house cards of content/ads. Call it on the main thread; it answers on
/// a thread of its own. Without a window its answers still come in fixed frames.
namespace ad_network {

enum class AdEvent { Loaded, FailedToLoad, Opening, FailedToShow, EarnedReward, LeavingApplication, Closed };

/// The message says why something failed.
using AdListener = std::function<void(AdEvent, const std::string& message)>;
/// Whether each mediation adapter is ready, by its name.
using AdapterStates = std::map<std::string, bool>;

/// House cards are the same for every audience and device; only the pause has an effect here.
struct Configuration {
    bool pauseWhileCovered = false;
    std::optional<bool> childDirected;
    List<std::string> testDevices;
};

struct AdRequest {
    List<std::string> testDevices;
};

void Configure(Configuration configuration);
void Initialize(std::function<void(const AdapterStates&)> done);

/// One ad of an ad unit. Destroying it takes it off the screen without a word.
class Ad : public Tracked {
public:
    ~Ad() override;

    /// Takes a moment, and fails while offline.
    void Load(const AdRequest& request);
    bool IsLoaded() const { return static_cast<bool>(loaded_); }

protected:
    Ad(std::string templateKey, std::string unit, AdListener listener);

    virtual void OnLoaded() {}
    void Report(AdEvent event, const std::string& message = "") const;

    Template loaded_;
    Ref<SceneObject> card_;

private:
    void FinishLoad();

    std::string templateKey_;
    std::string unit_;
    AdListener listener_;
};

/// The strip at the bottom of the screen. It is seen while it is both loaded and asked for.
class BannerView : public Ad {
public:
    BannerView(std::string unit, AdListener listener) : Ad("ads/banner", std::move(unit), std::move(listener)) {}

    void Show() { SetWanted(true); }
    void Hide() { SetWanted(false); }

private:
    void OnLoaded() override;
    void SetWanted(bool wanted);

    bool wanted_ = false;
};

/// Covers the game once, until it has run its time or the player closes it.
class FullScreenAd : public Ad {
public:
    ~FullScreenAd() override;

    /// Fails when it is not loaded or another one is open.
    void Show();

protected:
    using Ad::Ad;

    virtual void OnWatchedToEnd() {}

private:
    void Uncover();
};

class InterstitialAd : public FullScreenAd {
public:
    InterstitialAd(std::string unit, AdListener listener)
        : FullScreenAd("ads/interstitial", std::move(unit), std::move(listener)) {}
};

/// Earns its reward only when it is watched to the end.
class RewardedAd : public FullScreenAd {
public:
    RewardedAd(std::string unit, AdListener listener)
        : FullScreenAd("ads/rewarded", std::move(unit), std::move(listener)) {}

private:
    void OnWatchedToEnd() override { Report(AdEvent::EarnedReward); }
};

}  // namespace ad_network
