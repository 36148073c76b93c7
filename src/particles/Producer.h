#pragma once

#include <array>

#include "core/Manager.h"
#include "kit/Rows.h"

namespace orvak {

struct BulkBuyWidgets;

struct ProducerWidgets {
    ChipWidgets Resource;
    std::array<UpgradeWidgets, MaxStatCount> Stats;
    Button* EnergyTap = nullptr;  // Alpha's alone: a tap on it gives a little Energy
};

// Named after the particle: "alpha".
View ParticleSheet(Particle particle, ProducerWidgets& widgets, BulkBuyWidgets& bulk);

// The name of a stat, as on its row.
std::string_view StatTitle(Particle particle, int stat);

// Makes one particle's resource, at a rate that follows the stats bought for it with Cash and the bonuses of the rest
// of the station.
class Producer : public Manager {
public:
    Producer(MM& mm, Particle /*particle*/, const ProducerWidgets& /*widgets*/) : Manager(mm) {}

    // As of the last OutputTick.
    BD OutputPerSec;

    void CheckEverything() {}
    void OutputTick() {}
    void TextUpdater(bool /*force*/) {}

    // Brings everything up to date after a level was bought, or a bonus to this particle.
    void UpgBatcher() {}
};

}  // namespace orvak
