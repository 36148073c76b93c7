/*
 * Supplies the lane's tier amounts, its fifty rewards and its progress goal.
 */
#pragma once

#include "events/december/RewardLaneTuning.h"

namespace orvak::tuning {

RewardLaneTuning StarmasLanes();

}  // namespace orvak::tuning
