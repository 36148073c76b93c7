#pragma once

#include "facilities/Egetuarium.h"
#include "facilities/FacilityLine.h"

namespace orvak::tuning {

FacilityTuning Facilities();
// The artifact lines and the City of Tomorrow's investments, one geometric line each.
PerGeometricLine<GeometricTuning> GeometricLines();
EgetuariumTuning Egetuarium();

}  // namespace orvak::tuning
