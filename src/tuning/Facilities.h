#pragma once

#include "facilities/FacilityLine.h"

namespace orvak::tuning {

FacilityTuning Facilities();

}  // namespace orvak::tuning
