#pragma once

#include <string>

#include "engine/content/records.h"

/// The values that belong to whoever publishes the game: content/publisher.yaml.
class Publisher : public Record {
public:
    std::string bannerUnit;
    std::string interstitialUnit;
    std::string rewardedUnit;
    /// Is served test ads.
    std::string testDevice;
    std::string analyticsAppKey;
    /// The game's own page, where it is rated.
    std::string storeAddress;
    /// The page of the game that the home screen recommends.
    std::string promotionAddress;
    /// The product's name when empty. Changing it makes existing saves unreadable.
    std::string savePassword;

    /// Throws `ContentError` when the file is missing or faulty.
    static const Publisher& Current();
};
