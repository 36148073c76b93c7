#pragma once

#include "core/Manager.h"

namespace orvak {

// The archive, whose archbots, trinkets and outposts dig up artifacts.
class Archive : public Manager {
public:
    using Manager::Manager;

    // Not built yet
    BD ArchbotCostRedux() const { return 1; }
    BD TrinketsCostRedux() const { return 1; }
    BD OutpostCostRedux() const { return 1; }
    int AE_Quantity = 0;  // active archive experts
    void CheckEverything(bool /*force*/) {}
    void ArchiveCalcTick() {}
    void ArchiveTextUpdateTick() {}
    BD ArchiveBonusToGoo() const { return 0; }
    BD ArchiveBonusToDC() const { return 0; }
};

}  // namespace orvak
