#pragma once

#include "core/Manager.h"

namespace orvak {

// The laboratory, whose scientists, equipment and morale turn out solutions.
class Laboratory : public Manager {
public:
    using Manager::Manager;

    // Not built yet
    BD ScientistCostRedux() const { return 1; }
    BD EquipmentCostRedux() const { return 1; }
    BD MoraleCostRedux() const { return 1; }
    int CS_Quantity = 0;  // active cool scientists
    void CheckEverything(bool /*force*/) {}
    void LabCalcTick() {}
    void LabTextUpdateTick() {}
    BD LabBonusToEnergy() const { return 0; }
    BD LabBonusToDC() const { return 0; }
};

}  // namespace orvak
