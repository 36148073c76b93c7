#pragma once

#include "core/Manager.h"

namespace orvak {

// The lasting upgrades that tokens buy.
class TokenShop : public Manager {
public:
    using Manager::Manager;

    // Not built yet
    void MainUpdateTokenText() {}
    void CheckEverything() {}
    void TokensOnhandAndButtonColorUpdater(bool /*force*/) {}
    double OutBonus(Particle) const { return 0; }
    double CashBonus() const { return 0; }
};

}  // namespace orvak
