/*
 * Supplies separate tunings for Corvus and Tiberius, built anew each call.
 */
#pragma once

#include "expeditions/Corvus.h"
#include "expeditions/TiberiusColony.h"

namespace orvak::tuning {

CorvusTuning Corvus();
TiberiusTuning Tiberius();

}  // namespace orvak::tuning
