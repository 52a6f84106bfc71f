#pragma once

#include "services/ads/advertise_mgr.h"

/// Starts a rewarded video, or tells the player that none is ready. Returns whether it started.
bool PlayRewardVideo(const std::string& place, RewardCallType purpose);
/// Asks `question` first. `started` runs when the player agrees and there is a video.
void OfferRewardVideo(const std::string& question, const std::string& place, RewardCallType purpose,
                      Action started = {});
