#pragma once

#include <memory>

#include "core/Manager.h"
#include "effects/kappa/GearRotate.h"
#include "effects/kappa/HandCode.h"
#include "effects/kappa/KappaOrganismFarm.h"
#include "effects/kappa/KappaTest.h"
#include "effects/kappa/OrganismSpawner.h"
#include "effects/kappa/OrganismUpgrades.h"

namespace orvak {

// A small scene of its own around the Kappa plasm: the flask, the organisms, the hand and the gear. Nothing in play
// opens it, reads it or saves it; it is opened by name, and its parts live only while it shows.
class KappaScene : public Manager {
public:
    KappaScene(MM& mm, const KappaWidgets& widgets, const KappaTuning& tuning);

    void Open();
    void Close();
    bool IsOpen() const;

    KappaOrganismFarm& Farm() { return farm; }
    OrganismSpawner& Spawner() { return spawner; }
    OrganismUpgrades& Upgrades() { return upgrades; }
    HandCode& Hand() { return hand; }
    GearRotate& Gear() { return gear; }

private:
    const KappaWidgets widgets;
    KappaOrganismFarm farm;
    OrganismSpawner spawner;
    OrganismUpgrades upgrades;
    KappaTest swap;
    HandCode hand;
    GearRotate gear;
};

}  // namespace orvak
