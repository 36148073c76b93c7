/*
 * Builds the particle, market and Juno visual tunings anew on each call.
 */
#pragma once

#include "particles/Juno.h"
#include "particles/Market.h"
#include "particles/Producer.h"

namespace orvak::tuning {

ProducerTuning ProducerOf(Particle particle);
MarketTuning EnergyMarket();
JunoVisualTuning JunoVisuals();

}  // namespace orvak::tuning
