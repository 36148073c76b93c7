#pragma once

#include "core/BD.h"
#include "core/Particle.h"

namespace orvak {

class Installer;
struct MarketTuning;
struct ProducerTuning;

// The ten producers and what lies over them all: the all-particle bonus, the Energy market, the bulk amounts and
// the particle menu.
void InstallAllParticles(Installer& in);
void InstallProducers(Installer& in, ProducerTuning (*tuningOf)(Particle));
void InstallMarket(Installer& in, const MarketTuning& tuning);
void InstallBulkBuy(Installer& in);
void InstallParticleManager(Installer& in, const PerParticle<BD>& unlockCosts);

}  // namespace orvak
