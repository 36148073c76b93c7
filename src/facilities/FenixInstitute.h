#pragma once

#include "core/Manager.h"

namespace orvak {

// The Fenix institute, with its rebirthologists, DNA and foundations.
class FenixInstitute : public Manager {
public:
    using Manager::Manager;

    // Not built yet
    BD RebirthologistCostRedux() const { return 1; }
    BD DNAInfuseCostRedux() const { return 1; }
    BD FoundationsCostRedux() const { return 1; }
    int RG_Quantity = 0;  // active ReGenesists
    void CheckEverything(bool /*force*/) {}
    void FenixInstCalcTick() {}
    void FenixInstTextUpdateTick() {}
    BD FenixInstBonusToCeti() const { return 0; }
    BD FenixInstToDC() const { return 0; }
};

}  // namespace orvak
