/*
 * Supplies the Data Cube milestones' prices, values and White-perk improvements together.
 */
#pragma once

#include "reset/DCU.h"

namespace orvak::tuning {

DCMilestoneTuning DCMilestones();

}  // namespace orvak::tuning
