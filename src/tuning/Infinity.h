#pragma once

#include "infinity/InfinityTable.h"

namespace orvak::tuning {

// In Data Cubes.
InfinityTuning InfinityUpgrades();

}  // namespace orvak::tuning
