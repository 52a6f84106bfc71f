#pragma once

#include "services/ads/advertise_mgr.h"

/// Gives the player what a video of that purpose pays by itself. Screens add the rest on `AdRewardMes`.
void GrantReward(RewardCallType type);
