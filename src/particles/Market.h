#pragma once

#include "core/Factors.h"
#include "core/Manager.h"
#include "core/ResourceTexts.h"
#include "kit/Rows.h"
#include "particles/LineTuning.h"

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

struct MarketTuning {
    LineTuning EnergyPrice;
    LineTuning Buyers;  // its price is plainly geometric: the exponent isn't used
};

Factors BuyersBonuses(const MM& mm);
Factors EnergyPriceBonuses(const MM& mm);
Factors CashBonuses(const MM& mm);
Factors EnergyPriceCostRedux(const MM& mm);
Factors BuyersCostRedux(const MM& mm);

// Buys all the player's Energy for Cash and experience, at a price that two upgrade lines raise.
class Market : public Manager {
public:
    Market(MM& mm, const MarketWidgets& widgets, const MarketTuning& tuning);

    // The three terms of the price, as of the last MarketOutputTick.
    BD EnergyPrice, Buyers, CashBonus;

    void CheckEverything() { MarketOutputTick(); }
    void MarketOutputTick();
    void BuyersTick();
    void ResetCashVariables();

    // After each production tick.
    void MarketTick() { SellEnergyAmt = FinalSellEnergyValue(); }

    // The Cash for one Energy, for all that is banked and for a second of Alpha's output.
    BD FinalEnergyPrice() const { return EnergyPrice * Buyers * CashBonus; }
    BD FinalSellEnergyValue() const { return FinalEnergyPrice() * mm.A_Amt(); }
    BD CashPerSecCalculation() const;

    void SellBankedEnergy();

    void CashBankedTextUpdater(bool force);
    void MarketTextUpdater(bool force);

    // Brings everything up to date after a level was bought, or a bonus to the market.
    void Market_UpgBatcher();

    // What follows any purchase in the market's or a particle's sheet.
    void CommonParticleMarketUpgradeBatcher();

private:
    void Start() override;

    BD MARKET_EP(int count) const;
    BD MARKET_BU(int count) const;
    void EnergyPriceBatcher(int upCount);
    void BuyersBatcher(int upCount);

    void ManuallySellBankedEnergy();
    void AdjustResourceAndStats(BD amount);

    void SetSellText();
    void SetSheetTexts();
    std::string CashRateText() const;

    const MarketWidgets widgets;
    const MarketTuning tuning;
    BD SellEnergyAmt;  // on the sell button
};

}  // namespace orvak
