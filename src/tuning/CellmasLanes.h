/*
 * Declares the call that yields the December event's reward lane tuning.
 */
#pragma once

#include "events/december/RewardLaneTuning.h"

namespace orvak::tuning {

RewardLaneTuning CellmasLanes();

}  // namespace orvak::tuning
