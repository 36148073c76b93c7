#pragma once

#include "core/Manager.h"

namespace orvak {

// The Gamma Corporation's modules.
class Modules : public Manager {
public:
    using Manager::Manager;

    // Not built yet
    double ChestTokensBonus() const { return 1; }  // a factor of the chests' tokens
    double ActualINSTBonus() const { return 0; }   // percent
    double ActualARCHBonus() const { return 0; }   // percent
    double ActualLABBonus() const { return 0; }    // percent
    void ModulesHideMaxed_Checker() {}
    BD Module00CurrentCost(int /*levelsAhead*/) const { return BD::PositiveInfinity; }
    double Module0Bonus() const { return 1; }
    double ActualPBonus(Particle) const { return 0; }
    double ActualSCBonus() const { return 0; }  // percent
    double ActualDCBonus() const { return 0; }
};

}  // namespace orvak
