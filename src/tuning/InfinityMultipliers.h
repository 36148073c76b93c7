#pragma once

#include "reset/DCIM.h"

namespace orvak::tuning {

// In Data Cubes.
DCIMTuning InfinityMultipliers();

}  // namespace orvak::tuning
