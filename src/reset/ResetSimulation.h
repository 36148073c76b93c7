#pragma once

#include "core/Manager.h"
#include "reset/DCReplicator.h"

namespace orvak {

// The Simulation Reset, which trades the run for Data Cubes, and the deeper resets built on it.
class ResetSimulation : public Manager {
public:
    using Manager::Manager;

    DCReplicator Replicator;
    void DCReplicatorCalcTick() { Replicator.DCReplicatorCalcTick(*this, mm); }

    // Not built yet
    void ResetSimMenuTextUpdater() {}
    BD DCPerSec() const { return 0; }
    void CheckEverything() {}
    BD DCToGain() const { return 0; }
    void CheckSimResetAccess() {}
    void ResetSimTextUpdateTick() {}
    void DataCubeBonusCalcTick() {}
    void SetIncredibleValues() {}
    void ResetCalculatedProductionValues() {}
    void ResetParticleAndCashOnHandAmounts() {}
};

}  // namespace orvak
