#include "particles/Market.h"

#include "core/GeneralFunctionManager.h"
#include "core/MaxBuyCircle.h"
#include "core/ResourceTexts.h"
#include "core/TimedRoutines.h"
#include "loop/StartGameSetter.h"
#include "ouroboros/OuroborosBase.h"
#include "particles/ParticleManager.h"
#include "particles/Producer.h"
#include "progression/PlayerManager.h"
#include "reset/DCU.h"
#include "shops/CrystalShop.h"
#include "ui/BuyLines.h"
#include "ui/MenuNavigator.h"

namespace orvak {

Market::Market(MM& mm, const MarketWidgets& widgets, const MarketTuning& tuning)
    : Manager(mm), widgets(widgets), tuning(tuning) {
    mm.Computed.Keep(EnergyPrice, Buyers, CashBonus);
    widgets.Sell->OnClick += [this, &mm] {
        if (!mm.LockSellEnergy && !mm.MBC->LSE.IsPastDelay()) ManuallySellBankedEnergy();
    };
}

void Market::Start() {
    mm.Lines->AddLevels({
        .Group = Tints::MarketAndParticles,
        .Button = widgets.EnergyPrice.Buy,
        .Currency = &mm.Cash_Amt,
        .Level = &mm.EPLevel,
        .Price = [this](int count) { return MARKET_EP(count); },
        .Batcher = [this](int count) { EnergyPriceBatcher(count); },
        // After the buyers: a price level bought first would leave less Cash for them.
        .Automated = AutoPress{.Row = AutoRow::Market, .Place = 1},
    });
    mm.Lines->AddLevels({
        .Group = Tints::MarketAndParticles,
        .Button = widgets.Buyers.Buy,
        .Currency = &mm.Cash_Amt,
        .Level = &mm.BULevel,
        .Price = [this](int count) { return MARKET_BU(count); },
        .Batcher = [this](int count) { BuyersBatcher(count); },
        .Automated = AutoPress{.Row = AutoRow::Market},
    });
    widgets.EnergyPrice.Value->OnShown() += [this] { SetSheetTexts(); };
    CheckEverything();
}

// The price.

void Market::MarketOutputTick() {
    BuyersTick();
    EnergyPrice = Product(tuning.EnergyPrice.ValueAt(mm.EPLevel), EnergyPriceBonuses(mm));
    // In doubles, as it always was, while they hold it; a product past them, as of a great many days' bonuses, as a BD.
    const Factors bonuses = CashBonuses(mm);
    const double inDouble = ProductInDouble(2, bonuses);
    CashBonus = std::isfinite(inDouble) ? BD(inDouble) : Product(2, bonuses);
}

void Market::BuyersTick() {
    Buyers = Product(tuning.Buyers.ValueAt(mm.BULevel), BuyersBonuses(mm));
}

void Market::ResetCashVariables() {
    SellEnergyAmt = CashBonus = EnergyPrice = Buyers = 0;
}

BD Market::CashPerSecCalculation() const {
    return FinalEnergyPrice() * mm.Producers[Particle::Alpha]->OutputPerSec;
}

// Selling.

void Market::ManuallySellBankedEnergy() {
    mm.PartMan->CloseParticleQuickChangePanel();
    if (FinalSellEnergyValue() > 0) ++mm.ManualSellEnergyTimes;
    SellBankedEnergy();
}

void Market::SellBankedEnergy() {
    if (const BD value = FinalSellEnergyValue(); !mm.MBC->MBCBool() && IsFinite(value)) {
        if (mm.MN->isOnMainScreenCalc()) Run(TempEnableGameObjectWithQueue(*widgets.SellEnergyOverlay, 0.5s));
        AdjustResourceAndStats(value);
        SellEnergyAmt = 0;
        SetSellText();
    }
    if (!(mm.Cash_Amt > 0)) mm.Cash_Amt = 0;  // NaN too

    CashBankedTextUpdater(false);
    mm.BR->SetColoredButtons(Tints::MarketAndParticles);
    mm.BR->SetColoredButtons(Tints::Research);
    mm.PM->LevelTracker();
    mm.PartMan->CheckUnlockNotification();
    if (mm.OB->OuroIsOpen()) mm.OB->Initializer();
}

void Market::AdjustResourceAndStats(BD amount) {
    mm.CurrentXP += amount * 2 * Percent(mm.PU->OTLVOutput());
    mm.Cash_Amt += amount;
    mm.Cash_Gained.Add(amount);
    mm.A_Amt() = 0;
}

// Buying.

BD Market::MARKET_EP(int count) const {
    return ParticleCostCalculationNew(tuning.EnergyPrice.Curve(Product(EnergyPriceCostRedux(mm))), count, mm.EPLevel);
}

BD Market::MARKET_BU(int count) const {
    const GeometricCurve curve{tuning.Buyers.StartCost / Product(BuyersCostRedux(mm)), tuning.Buyers.Multiplier};
    return GeneralFinalCost(curve, count, mm.BULevel);
}

void Market::EnergyPriceBatcher(int upCount) {
    mm.GFM->LevelFX(EPLevelFX, upCount);
    Market_UpgBatcher();
}

void Market::BuyersBatcher(int upCount) {
    mm.GFM->LevelFX(BULevelFX, upCount);
    if (mm.DCUP[29]) mm.DCU->TierBonusSetter(10);
    Market_UpgBatcher();
}

void Market::Market_UpgBatcher() {
    MarketOutputTick();
    MarketTextUpdater(false);
    CommonParticleMarketUpgradeBatcher();
}

void Market::CommonParticleMarketUpgradeBatcher() {
    CashBankedTextUpdater(false);
    mm.Lines->Refresh(Tints::MarketAndParticles);
    mm.PartMan->ParticleUpgradeBatcher();
}

// Texts.

void Market::CashBankedTextUpdater(bool force) {
    if (force || mm.MN->isOnMainScreenCalc())
        widgets.Cash.Amount->SetTextLater(mm.Numbers.WritesLater(mm.Cash_Amt, TwoDecimals));
}

void Market::MarketTextUpdater(bool force) {
    CashBankedTextUpdater(force);
    if (force || !mm.MainScreenGainsDisabled) widgets.Cash.Rate->SetTextLater([this] { return CashRateText(); });
    SetSellText();
    if (widgets.EnergyPrice.Value->IsVisible()) SetSheetTexts();
}

// Cash comes only by sales. Its rate, that of Alpha's whole output sold, is so while Auto Sell sells it; without, Cash
// stands still between the player's sales, and a rate beside it would say it grows. Made as it is read, so that it
// follows the switch and the output at once, whichever of them a broadcast sets first.
std::string Market::CashRateText() const {
    if (mm.AutoLvl[AutoRow::Sales] == 0 || !mm.Sit[AutoRow::Sales]) return {};
    return ProductionRateText(mm, CashPerSecCalculation(), mm.SGS->NotResetting());
}

void Market::SetSellText() {
    if (SellEnergyAmt > 0) {
        widgets.SellEnergyAmount->SetTextLater(mm.Numbers.WritesLater(SellEnergyAmt, TwoDecimals));
    } else {
        widgets.SellEnergyAmount->SetText("0.00");
    }
}

void Market::SetSheetTexts() {
    // "$" is Cash's sign, as on the resource column. The price is given once, here, to two decimals.
    widgets.EnergyPrice.Value->SetText("1 Energy = " + mm.Numbers.NumberToString(FinalEnergyPrice(), TwoDecimals)
                                       + "$");
    widgets.Buyers.Value->SetText(mm.Numbers.NumberToString(Buyers, TwoDecimals) + " Buyer(s)");
    ShowLevel(mm, widgets.EnergyPrice, mm.EPLevel);
    ShowLevel(mm, widgets.Buyers, mm.BULevel);
}

}  // namespace orvak
