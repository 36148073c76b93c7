/*
 * Supplies the hunt's limits, rewards and hiding places by value.
 */
#pragma once

#include "events/december/PresentHuntTuning.h"

namespace orvak::tuning {

PresentHuntTuning PresentHunt();

}  // namespace orvak::tuning
