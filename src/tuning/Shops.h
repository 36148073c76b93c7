/*
 * Supplies bot hub and daily reward numbers, the hub's being its type's defaults.
 */
#pragma once

#include "shops/BotHubTuning.h"
#include "shops/DailyRewardTuning.h"

namespace orvak::tuning {

BotHubTuning BotHub();
DailyRewardTuning DailyRewards();

}  // namespace orvak::tuning
