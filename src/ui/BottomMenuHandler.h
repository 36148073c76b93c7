#pragma once

#include "core/Manager.h"

namespace orvak {

// The bottom bar, and the sheets that rise from it.
class BottomMenuHandler : public Manager {
public:
    using Manager::Manager;

    // Not built yet
    bool MarketIsOpen() const { return false; }
    bool IsOpen(Particle) const { return false; }
    bool aParticleUpgradeIsOpen() const { return false; }
    void CheckEverything() {}
    void BottomMenuParticleButtonHandler() {}
    void CloseAllMarketAndParticleUpgradePanels() {}
};

}  // namespace orvak
