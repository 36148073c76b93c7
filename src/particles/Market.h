#pragma once

#include "core/Manager.h"
#include "kit/Rows.h"

namespace orvak {

struct BulkBuyWidgets;

struct MarketWidgets {
    ChipWidgets Cash;
    UpgradeWidgets EnergyPrice, Buyers;
    Button* Sell = nullptr;
    Label* SellEnergyAmount = nullptr;
    Node* SellEnergyOverlay = nullptr;  // the flash after a sale
};

View MarketSheet(MarketWidgets& widgets, BulkBuyWidgets& bulk);  // "market"
View SellButton(MarketWidgets& widgets);                         // "sell"

// Buys all the player's Energy for Cash and experience, at a price that two upgrade lines raise.
class Market : public Manager {
public:
    Market(MM& mm, const MarketWidgets& /*widgets*/) : Manager(mm) {}

    void CheckEverything() {}
    void MarketOutputTick() {}
    void MarketTick() {}
    BD CashPerSecCalculation() const { return {}; }

    void SellBankedEnergy() {}

    void CashBankedTextUpdater(bool /*force*/) {}
    void MarketTextUpdater(bool /*force*/) {}
    void Market_UpgBatcher() {}
    void CommonParticleMarketUpgradeBatcher() {}
};

}  // namespace orvak
