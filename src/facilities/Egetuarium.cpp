/*
 * Lets particles buy artifact levels and artifacts buy two kinds of trade, keeping all the
 * balances and levels in the shared `mm` so that nothing of the economy lives in the object
 * itself. Start hooks the menu, the buttons and the automation up to the same few buying methods.
 * A purchase is priced from the current level, paid through Pay, and then followed by one refresh
 * of the texts and button colours through EgeGeneralUpgBatcher. Held trade buttons take a
 * closed-form route instead, which works out the whole batch at once. Texts are mostly written
 * only while the menu is open, so opening it refreshes everything.
 */
#include "facilities/Egetuarium.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "automation/Automation.h"
#include "automation/HoldToBuy.h"
#include "core/BuyMax.h"
#include "core/Factors.h"
#include "core/GeneralFunctionManager.h"
#include "core/MaxBuyCircle.h"
#include "core/Payment.h"
#include "expeditions/Corvus.h"
#include "facilities/Research.h"
#include "gcorp/Companions.h"
#include "infinity/DCUInfinite.h"
#include "kit/Buttons.h"
#include "kit/Theme.h"
#include "ouroboros/OuroborosLoopTech.h"
#include "ouroboros/OuroborosZagreus.h"
#include "particles/BulkBuy.h"
#include "progression/PlayerManager.h"
#include "progression/TalentTrees.h"
#include "records/LogRules.h"
#include "reset/DCU.h"
#include "shops/CrystalShop.h"
#include "singularity/PerksSingularity.h"
#include "singularity/SingularityItemHandler.h"
#include "tasks/TaskSelectorAndRewards.h"
#include "ui/ButtonRecoloring.h"
#include "ui/BuyLines.h"
#include "ui/MenuNavigator.h"
#include "ui/QuickNav.h"
#include "ui/options/OptionsMenu.h"

namespace orvak {
namespace {

// What a level of a line adds besides its bonuses: the single-precision 1e-9 that keeps a share from rounding away.
constexpr double Nudge = static_cast<float>(1e-9);

// Clicks on the market's keeper after which she stays in view.
constexpr int CharacterNoticed = 25;

// Turns a big count into one that LevelFX can take. The negated test also sends NaN to 0. As a
// double the 64-bit maximum rounds up to 2^63, so the comparison must be >=: a value of exactly
// 2^63 would not fit, and casting it would be undefined.
std::int64_t Saturated(const BD& count) {
    constexpr double most = static_cast<double>(std::numeric_limits<std::int64_t>::max());
    const double value = count.ToDouble();
    if (!(value > 0)) return 0;
    return value >= most ? std::numeric_limits<std::int64_t>::max() : static_cast<std::int64_t>(value);
}

// Works by position: the artifact lines must stand in GeometricLineName at the same indices as
// their particles in Particle. Reordering either enum alone would hand a particle another line's
// price and level.
GeometricLineName LineOf(Particle particle) {
    return static_cast<GeometricLineName>(IndexOf(particle));
}

// How many levels a line may still add without running past what its level can hold.
int RoomAbove(int level) {
    // A negative level counts as 0 here, since subtracting it from the maximum would itself
    // overflow.
    return std::numeric_limits<int>::max() - std::max(level, 0);
}

}  // namespace

// The sum of an arithmetic series as its average price times the count. With next 10, step 2 and
// count 3 it is (10 + 2 × 2 / 2) × 3 = 36, which is 10 + 12 + 14. A count of 0 costs 0.
BD PriceOfTrades(const BD& next, const BD& step, const BD& count) {
    return (next + step * (count - 1) / 2) * count;
}

// Step must not be zero, as it divides the result. With next 10, step 2 and budget 36 the root is
// sqrt(18² + 576) = 30, giving (30 - 20 + 2) / 4 = 3 trades. A budget of 35 comes out just below 3
// and is floored to 2. The Max keeps a negative budget from yielding a negative count, which would
// lower the level.
BD AffordableTrades(const BD& next, const BD& step, const BD& budget) {
    const BD root = Pow(Pow(next * 2 - step, 2) + step * budget * 8, 0.5);
    return Max(Floor((root - next * 2 + step) / (step * 2)), BD::Zero);
}

// The next price is read from the level before it is raised, and the same next and step feed both
// the count and its price, so the two agree. When nothing is affordable the count is 0 and neither
// balance nor level moves.
void BuyTradesMax(BD& artifacts, BD& level, const BD& base, const BD& step) {
    const BD next = base + step * level;
    const BD count = AffordableTrades(next, step, artifacts);
    artifacts -= PriceOfTrades(next, step, count);
    level += count;
}

// The first flag set wins. For 3:2 the squares are 9 and 4, hence thirteenths; for 4:3 they are 16
// and 9 over 25, hence 0.64 and 0.36.
TradeShares SharesOf(const MM& mm) {
    if (mm.FBRatio1_1Bool) return {};
    if (mm.FBRatio2_1Bool) return {0.8, 0.2};
    if (mm.FBRatio3_2Bool) return {9.0 / 13, 4.0 / 13};
    if (mm.FBRatio4_3Bool) return {0.64, 0.36};
    return {};
}

// The budgets are copies, so only what was really spent is taken from `artifacts` before the
// leftovers are pooled. With 100 artifacts, even shares, base 10, both steps 2 and no trades yet,
// each half of 50 buys 3 trades for 36. The 28 left pay for a fourth AP trade at 16, and the last
// 12 are too few for a DC trade.
void SplitTradesMax(BD& artifacts, BD& apLevel, BD& dcLevel, const BD& base, const BD& apStep, const BD& dcStep,
                    TradeShares shares) {
    BD apBudget = artifacts * shares.AP, dcBudget = artifacts * shares.DC;
    const BD apBefore = apBudget, dcBefore = dcBudget;
    BuyTradesMax(apBudget, apLevel, base, apStep);
    BuyTradesMax(dcBudget, dcLevel, base, dcStep);
    artifacts -= (apBefore - apBudget) + (dcBefore - dcBudget);
    BuyTradesMax(artifacts, apLevel, base, apStep);
    BuyTradesMax(artifacts, dcLevel, base, dcStep);
}

// The widgets are copied into the object, so the screen must have bound them before this runs;
// anything bound later would not be seen here.
Egetuarium::Egetuarium(MM& mm, const EgetuariumWidgets& widgets, const EgetuariumTuning& tuning)
    : Manager(mm), widgets(widgets), tuning(tuning), lines(GeometricLines(tuning.Lines)) {}

// Registers callbacks that capture `this` and look up prices, levels and unlocks when they are
// called. Nothing is fixed at start except the order of the lines, which `place` numbers for the
// automation.
void Egetuarium::Start() {
    mm.MN->Attach(Menu::Ege, {.Widgets = widgets.Panel,
                              .Opened = [this] { OpenEgeMenuBatcher(); },
                              .Closed = [this] { CloseEgeMenuBatcher(); }});
    mm.Ring->Attach(widgets.Ring);
    int place = 0;
    for (const Particle particle : ArtifactLineParticles) {
        // The automation buys with a particle unlocked in this run only; Beta's line is shown before it is.
        const auto automated = [this, particle] {
            return mm.Art_Sit[particle] && Shown(particle) && mm.Unlocked[particle];
        };
        mm.Lines->Add({.Group = Tints::Facilities,
                       .Button = widgets.Lines[particle].Row.Buy,
                       .Currency = &mm.Amt[particle],
                       .Price = [this, particle](int count) { return EGE_ART(particle, count); },
                       .Buy = [this, particle](int count) { BuyArtifacts(particle, count); },
                       .BuyMax = [this, particle] { BuyMaxArtifacts(particle); },
                       .PriceStyle = TwoDecimalsIfNeeded,
                       .Automated = AutoPress{.Row = AutoRow::Ege, .When = automated, .Place = place++},
                       .Pair = theme::ParticleTints[IndexOf(particle)]});
    }
    for (const Trade trade : {Trade::AP, Trade::DC}) {
        // A reference to the widget itself, not to a loop variable's copy, so the closures below
        // that capture it by reference still point at the button after the loop has ended.
        SolidButton& button = *widgets.Trades[static_cast<int>(trade)].Row.Buy;
        mm.BR->Add(Tints::Facilities,
                   TintRow{.Target = &button,
                           .Affordable = [this, trade] { return mm.Art_Amt >= BD(EGE_TRADE(trade, mm.BB->BBval)); },
                           .Gate = [&button] { return button.IsVisible(); }});
        // Releasing a held button also raises a click. TakeEndingTradeClick tells such a click
        // apart, so that a hold is not followed by one more bulk purchase.
        button.OnClick += [this, trade] {
            if (!mm.holdToBuy->TakeEndingTradeClick()) MakeTrades(trade, mm.BB->BBval, true);
        };
        button.OnPress += [this, trade] { mm.holdToBuy->StartAPDCHoldBuy(trade == Trade::AP); };
        button.OnRelease += [this] { mm.holdToBuy->StopAPDCHoldBuy(); };
    }
    mm.UMU->AddCover(*widgets.DCCover, Tints::Facilities);

    widgets.FastBuy->OnClick += [this] { StartAutoEgeRoutine(); };
    // The pending press is stopped before the options open, so that one long press opens the panel
    // once.
    mm.MBC->FB.Bind(*widgets.FastBuy, [this] {
        StopOpenFBQuickOptionsPanel();
        mm.Options->OpenFBQuickOptionsPanel();
    });
    widgets.FastBuyStop->OnClick += [this] { StopAutoEgeRoutine(); };
    widgets.TradeRatio->OnClick += [this] { OpenTradeRatioSetting(); };
    mm.MN->Leads(*widgets.TradeRatio, Menu::Options);
    widgets.Character->OnClick += [this] { ClickCharacter(); };

    mm.Auto->AddToggleBar(AutoRow::Ege, Menu::Ege, widgets.Automation);
    mm.Auto->SetRowRule(AutoRow::Ege, [this](auto, int count) { Automate(count); });
}

bool Egetuarium::EgeIsOpen() const {
    return mm.MN->IsOpen(Menu::Ege);
}

// The artifact lines.

const GeometricLine& Egetuarium::Line(Particle particle) const {
    return lines[LineOf(particle)];
}

BD Egetuarium::EGE_ART(Particle particle, int count) const {
    return Price(mm, Line(particle), count);
}

bool Egetuarium::Shown(Particle particle) const {
    switch (particle) {
        case Particle::Ceti: return mm.Unlocked[Particle::Ceti];
        case Particle::Delta: return mm.Unlocked[Particle::Delta] && mm.Perk_L[1];
        default: return true;
    }
}

// The effects and the refresh come only after a purchase that went through. Unlike a trade's
// click, a call during the delay returns without ending it.
void Egetuarium::BuyArtifacts(Particle particle, int count) {
    if (mm.MBC->MBCDelay()) return;
    const BD cost = EGE_ART(particle, count);
    if (!BuyAA(particle, cost, count, false)) return;
    mm.GFM->LevelFX(Line(particle).LevelUp, count);
    EgeGeneralUpgBatcher(false, false);
}

// The room check comes first and binds free purchases too, since the level is a plain int that
// must not overflow. A negative level is lifted to 0 before adding, so -3 plus 5 levels gives 5.
// The free path returns before Pay, which is why it credits no artifacts.
bool Egetuarium::BuyAA(Particle particle, const BD& cost, int count, bool free) {
    int& level = Line(particle).Level(mm);
    if (count > RoomAbove(level)) return false;
    BD& currency = mm.Amt[particle];
    const Quote quote{.Currency = free ? nullptr : &currency, .Price = cost};
    if (!free && !quote.Affordable()) return false;
    if (free) {
        level = std::max(level, 0) + count;
        return true;
    }
    // Worked out before paying, from the bonuses as they stand, and then added in equal measure to
    // the balance, the overall gain and the gain by particle. The three have to be raised together
    // or the totals drift apart.
    const BD artifacts = PerLevel(particle) * count;
    return Pay(quote, [&] {
        level = std::max(level, 0) + count;
        mm.Art_Amt += artifacts;
        mm.Art_Gained.Add(artifacts);
        mm.Art_GainedWith[particle].Add(artifacts);
    });
}

// Each round asks for the price again because it depends on the level just raised. The loop ends
// at the first level that can't be paid for or doesn't fit, and the texts are refreshed once for
// the whole run.
void Egetuarium::BuyMaxArtifacts(Particle particle) {
    int bought = 0;
    while (bought < MaxLevelsAtOnce && BuyAA(particle, EGE_ART(particle, 1), 1, false)) ++bought;
    if (bought > 0) EgeGeneralUpgBatcher(false, false);
}

// The line's base counts twice: once inside the bracket, next to the flat bonuses, and once as a
// factor. With base 2, flat bonuses of 3 in all and a bonus of 1 a level gives (3 + 2) × 2 = 10,
// plus the nudge. Beta has no extra of its own.
BD Egetuarium::PerLevel(Particle particle) const {
    const int base = Line(particle).Tuning.Base;
    double extra = 0;
    if (particle == Particle::Alpha) extra = mm.PS->RedAlphaArtifactBaseBonus();
    if (particle == Particle::Ceti) extra = mm.PS->CetiSolArtBaseBonus();
    if (particle == Particle::Delta) extra = mm.PS->DeltaArtifactBase();
    const double bracket = mm.DCU->DCUBonus(19).ToDouble() + base + mm.DCUI->TotalEgeOutput() + extra;
    return BD(bracket) * base * ArtifactBonus() + Nudge;
}

// Everything here multiplies, so a source that returned 0 as a plain factor would wipe out the
// gain. Entries in percent go through AsPercent, while the last three are used as factors
// directly; a new source has to be entered in the form that fits its unit.
BD Egetuarium::ArtifactBonus() const {
    return Product(mm.CU->TotalArtifactsBonus(), {
                                                     AsPercent(mm.CF->BResult(11, 1)),
                                                     AsPercent(mm.PU->EGEOutputBonus()),
                                                     AsPercent(mm.PS->ArtifactsAmount()),
                                                     AsPercent(mm.DCU->DCUBonus(41)),
                                                     AsPercent(mm.TSR->TRBonus(16)),
                                                     AsPercent(mm.TT->ICBonus(1, 1)),
                                                     mm.OLT->LTBonus(6, 3),
                                                     mm.OLT->LTBonus(12, 1),
                                                     mm.OZ->ZATBonus(12),
                                                 });
}

BD Egetuarium::CommonACostRedux() const {
    return Product({mm.CU->TotalArtifactsCostDivider(), mm.PS->AllArtifactCost(), mm.Rsch->AUBonus(53),
                    mm.CF->BResult(10, 2), mm.Rsch->AUBonus(26)});
}

// The shared factors times those of one line. A particle without a case keeps 1 and gets only the
// shared ones.
BD Egetuarium::ArtifactCostRedux(Particle particle) const {
    const PerksSingularity& perks = *mm.PS;
    BD line = 1;
    switch (particle) {
        case Particle::Alpha:
            line = Product({mm.DCUI->EgeCostDivider1(), perks.AB_ArtifactCost(), perks.RedAlphaArtifactCostBonus()});
            break;
        case Particle::Beta: line = Product({perks.AB_ArtifactCost(), mm.DCUI->EgeCostDivider2()}); break;
        case Particle::Ceti:
            line = Product({mm.DCUI->EgeCostDivider3(), perks.CetiArtifactAndSolutionCostBonus()});
            break;
        case Particle::Delta:
            line = Product({perks.DeltaArtifactsAndSolutionsCost(), perks.DeltaArtifactsCost()});
            break;
        default: break;
    }
    return CommonACostRedux() * line;
}

// Trades.

int Egetuarium::Tier() const {
    // Tested from the highest item down, so owning both 20 and 60 gives 3. The result stays within
    // 0 to 3, the valid indices of the four tuning tiers.
    if (mm.PItem[60]) return 3;
    if (mm.PItem[40]) return 2;
    if (mm.PItem[20]) return 1;
    return 0;
}

// Hands out a reference into `mm`, so callers raise the level through it even though the method is
// const.
BD& Egetuarium::TradeLevel(Trade trade) const {
    return trade == Trade::AP ? mm.EgeAPTradesLevel : mm.EgeDCTradesLevel;
}

// Computed in plain doubles, with the level converted from BD, whereas the closed-form buying
// stays in BD. Callers wrap the result in BD to compare it with the artifacts.
double Egetuarium::EGE_TRADE(Trade trade, int count) const {
    return TradesFinalCost(SiEgeBaseTradesCost(), SiEgeTradesCostMulti(), count, TradeLevel(trade).ToDouble());
}

// With regBuy false the trade is made without effects or refresh. Automate relies on that: it may
// press both trades in one pass and refreshes once at the end.
void Egetuarium::MakeTrades(Trade trade, int count, bool regBuy) {
    // The click that ends a long press only clears its delay.
    if (mm.MBC->MBCDelay()) return mm.MBC->MBC.EndDelay();
    if (!BuyTrades(trade, EGE_TRADE(trade, count), count) || !regBuy) return;
    mm.GFM->LevelFX(EGELevelFX[trade == Trade::AP ? 6 : 7], count);
    EgeGeneralUpgBatcher(false, false);
}

// A batch is one payment at one price, all or nothing, and the level is raised inside the
// payment's callback.
bool Egetuarium::BuyTrades(Trade trade, double cost, int count) {
    return Pay({.Currency = &mm.Art_Amt, .Price = cost}, [&] { TradeLevel(trade) += count; });
}

double Egetuarium::BonusCommon() const {
    return ProductInDouble(SiEgeBaseTradesValue(), {
                                                       AsPercent(mm.Rsch->AUBonus(57)),
                                                       AsPercent(mm.Rsch->AUBonus(67)),
                                                       AsPercent(mm.Rsch->AUBonus(77)),
                                                       AsPercent(mm.PU->OTEAOutput()),
                                                       AsPercent(mm.PM->RewardBonus(Boost::Egetuarium, 34)),
                                                       mm.Rsch->AUBonus(121),
                                                   });
}

// The percent that one trade adds: the common multiplier times a sum with a fixed 4 in it, so with
// a multiplier of 1 and no other bonus a trade is worth 4. The two researches are added before the
// cast cuts the fraction off: 1.5 and 1.7 count as 3, not as 2.
double Egetuarium::PerTrade(Trade trade) const {
    const int researches = static_cast<int>(mm.Rsch->AUBonus(51).ToDouble() + mm.Rsch->AUBonus(101).ToDouble());
    const int own = trade == Trade::AP
                        ? mm.PS->EgeBonusAPO()
                        : mm.PS->EgeBonusDCO() + mm.SIHandler->Si007EgeDCBonus() + mm.SIHandler->Si025EgeDCBonus();
    return BonusCommon() * (own + researches + 4);
}

// Worked out from the current worth of a trade, so a better bonus also raises what the trades
// already made give.
BD Egetuarium::APBonus() const {
    return mm.EgeAPTradesLevel * PerTrade(Trade::AP);
}

BD Egetuarium::DCBonus() const {
    return mm.EgeDCTradesLevel * PerTrade(Trade::DC);
}

// A trade button held.

void Egetuarium::BuyMaxTrades(Trade trade) {
    // The levels before the purchase are kept so that the effects can be told how many trades were
    // made. Only the chosen trade's level moves, so the other difference is 0 and sets off
    // nothing.
    const BD apBefore = mm.EgeAPTradesLevel, dcBefore = mm.EgeDCTradesLevel;
    if (mm.Art_Amt >= BD(EGE_TRADE(trade, 1)))
        BuyTradesMax(mm.Art_Amt, TradeLevel(trade), SiEgeBaseTradesCost(),
                     BD(SiEgeTradesCostMulti()) * CostReduxMulti(trade));
    APDCUpgradeBatcher(Saturated(mm.EgeAPTradesLevel - apBefore), Saturated(mm.EgeDCTradesLevel - dcBefore));
    if (mm.Art_Amt >= BD(EGE_TRADE(trade, 1))) MakeTrades(trade, 1, false);
}

// Both trades start from the same base cost; only the steps carry a factor of their own, and that
// is where a discount for one trade would enter.
void Egetuarium::BuyMaxBothTrades() {
    const BD step = SiEgeTradesCostMulti();
    SplitTradesMax(mm.Art_Amt, mm.EgeAPTradesLevel, mm.EgeDCTradesLevel, SiEgeBaseTradesCost(),
                   step * CostReduxMulti(Trade::AP), step * CostReduxMulti(Trade::DC), SharesOf(mm));
    EgeGeneralUpgBatcher(false, false);
}

void Egetuarium::APDCUpgradeBatcher(std::int64_t apCount, std::int64_t dcCount) {
    if (apCount > 0) mm.GFM->LevelFX(EGELevelFX[6], apCount);
    if (dcCount > 0) mm.GFM->LevelFX(EGELevelFX[7], dcCount);
    EgeGeneralUpgBatcher(false, false);
}

// One-shot multiple buys.

void Egetuarium::FB_EgeArt(Particle particle, int multi) {
    if (mm.MBC->MBCDelay()) return;
    // One price for the whole batch: a multi of 10 at a bulk amount of 25 buys 250 levels or none.
    const int count = multi * mm.BB->BBval;
    (void)BuyAA(particle, EGE_ART(particle, count), count, false);
}

void Egetuarium::FB_EgeTrade(Trade trade, int count) {
    if (mm.MBC->MBCDelay()) return mm.MBC->MBC.EndDelay();
    const int trades = count * mm.BB->BBval;
    (void)BuyTrades(trade, EGE_TRADE(trade, trades), trades);
}

// Buys equal batches of both trades and lowers the batch whenever the pair can't be paid for. A
// count of 3 at bulk 10 buys 30 of each while it can, then 20, then 10, and stops at 0. Failed
// tries count towards the limit of 10,000 as well.
void Egetuarium::FB_EgeAPDC(int count) {
    if (mm.MBC->MBCDelay()) return mm.MBC->MBC.EndDelay();
    for (int attempt = 0; count >= 1 && attempt < 10'000; ++attempt) {
        const int trades = count * mm.BB->BBval;
        // Both prices are taken before either purchase. That holds because an AP trade doesn't
        // move the DC level, and testing the sum means the second payment is covered too.
        const double ap = EGE_TRADE(Trade::AP, trades), dc = EGE_TRADE(Trade::DC, trades);
        if (mm.Art_Amt >= BD(ap) + BD(dc)) {
            (void)BuyTrades(Trade::AP, ap, trades);
            (void)BuyTrades(Trade::DC, dc, trades);
        } else {
            --count;
        }
    }
}

// The automation row: the artifact lines, the trades in the order the options choose, and the Data Cube trades'
// cover opened again after a Singularity Event.

void Egetuarium::Automate(int count) {
    // The fast buy spends the same artifacts, so the automation stands back while it is on.
    if (FastBuyOn) return;
    for (const BuyLine* line : mm.Lines->PressedBy(AutoRow::Ege))
        if (line->Automated->When()) line->Buy(count);
    const bool dc = mm.DCTradeSit && mm.EgeDCTradesP;
    const bool ap = mm.APTradeSit;
    const auto press = [this, count](Trade trade) { MakeTrades(trade, count, false); };
    const bool byRatio =
        mm.PItem[6] && ap && dc && mm.FBTradesBool && mm.FBAPBool && mm.FBDCBool && mm.EgeFBRatioAutoOn;
    if (byRatio) {
        const double ratio = mm.EgeDCTradesLevel > 0 ? (mm.EgeAPTradesLevel / mm.EgeDCTradesLevel).ToDouble() : 999.9;
        const double target = ChosenRatio(mm);
        // The ratio is measured once, before either press. With a target of 2, 150 AP to 100 DC is
        // 1.5 and buys AP only; exactly 2 buys both, so that a balanced state doesn't stall.
        if (ratio <= target) press(Trade::AP);
        if (ratio >= target) press(Trade::DC);
    } else if (ap && dc) {
        // The trade that lags gets the artifacts first: 40 AP to 50 DC is 0.8, so AP leads. On a
        // tie AP leads too, and without any DC trades DC does.
        const bool apFirst = mm.EgeDCTradesLevel > 0 && (mm.EgeAPTradesLevel / mm.EgeDCTradesLevel).ToDouble() <= 1;
        press(apFirst ? Trade::AP : Trade::DC);
        press(apFirst ? Trade::DC : Trade::AP);
    } else {
        if (dc) press(Trade::DC);
        if (ap) press(Trade::AP);
    }
    // Comes after the trades, and `dc` was read above, so Data Cube trades unlocked here are first
    // made in the next pass.
    if (mm.EgeDCTradesPAT && !mm.EgeDCTradesP) mm.UMU->Buy(Unlock::EgeDCTrades);
    EgeGeneralUpgBatcher(false, false);
}

// The beats and the texts.

void Egetuarium::EgetuariumTextUpdateTick() {
    if (!EgeIsOpen()) return;
    ResourceTextUpdater();
    mm.BR->SetColoredButtons(Tints::Facilities);
}

// A caller with fastBuy set passes the gate below and skips the particle amounts and the log.
// Other callers during a fast buy only leave a mark that the texts are due.
void Egetuarium::EgeGeneralUpgBatcher(bool all, bool fastBuy) {
    // While the fast buy runs, its passes leave the texts to the end of the frame.
    if (running && !fastBuy) {
        textsDue = true;
        return;
    }
    if (!fastBuy) {
        ResourceTextUpdater();
        LogUpdate(mm, LogGroup::Ege);
    }
    EgeMainTextBatcher();
    SetAllEgeBulkBuyTexts(all);
}

void Egetuarium::ResourceTextUpdater() {
    if (!EgeIsOpen()) return;
    for (const Particle particle : ArtifactLineParticles) {
        // Delta's amount is kept written from perk L1 on, so that it is current the moment Delta's chip shows.
        widgets.Lines[particle].Chip->SetActive(Shown(particle));
        const bool written = particle != Particle::Delta ? Shown(particle) : mm.Perk_L[1];
        if (written) widgets.Lines[particle].Amount->SetText(mm.Numbers.NumberToString(mm.Amt[particle], TwoDecimals));
    }
}

void Egetuarium::EgeMainTextBatcher() {
    // Done before the check for an open menu, so that a balance pushed just below zero by rounding
    // is mended even while the market is closed.
    if (mm.Art_Amt < 0) mm.Art_Amt = 0;
    if (!EgeIsOpen()) return;
    const Converter& numbers = mm.Numbers;
    for (const Particle particle : ArtifactLineParticles) {
        if (!Shown(particle)) continue;
        widgets.Lines[particle].Row.Level->SetText(numbers.NumberToString(Line(particle).LevelOf(mm)));
    }
    widgets.Trades[0].Row.Level->SetText(numbers.NumberToString(mm.EgeAPTradesLevel, {.DecimalPlaces = 0}));
    widgets.Trades[1].Row.Level->SetText(numbers.NumberToString(mm.EgeDCTradesLevel, {.DecimalPlaces = 0}));
    widgets.Trades[0].Row.Value->SetText("+" + numbers.NumberToString(APBonus(), TwoDecimalsIfNeeded) + "%");
    widgets.Trades[1].Row.Value->SetText("+" + numbers.NumberToString(DCBonus(), TwoDecimalsIfNeeded) + "%");
    widgets.Artifacts->SetText(numbers.NumberToString(mm.Art_Amt, TwoDecimals));
}

// With `all` set the texts are written even when the menu is closed. The figures are for the whole
// bulk amount, not for a single level or trade.
void Egetuarium::SetAllEgeBulkBuyTexts(bool all) {
    if (!all && !EgeIsOpen()) return;
    const Converter& numbers = mm.Numbers;
    const int count = mm.BB->BBval;
    for (const Particle particle : ArtifactLineParticles)
        widgets.Lines[particle].Gain->SetText(
            "+" + numbers.NumberToString(PerLevel(particle) * count, TwoDecimalsIfNeeded));
    for (const Trade trade : {Trade::AP, Trade::DC}) {
        const TradeWidgets& row = widgets.Trades[static_cast<int>(trade)];
        row.Gain->SetText("+" + numbers.NumberToString(PerTrade(trade) * count, TwoDecimalsIfNeeded) + "%");
        // The trade buttons were never added to `mm.Lines`, so the Refresh below doesn't reach
        // them and their price has to be written here.
        row.Row.Buy->SetCaption(numbers.NumberToString(EGE_TRADE(trade, count), TwoDecimalsIfNeeded));
    }
    mm.Lines->Refresh(Tints::Facilities);
    mm.BR->SetColoredButtons(Tints::Facilities);
}

// The menu.

void Egetuarium::OpenEgeMenuBatcher() {
    // Settles what is visible first, so that the texts are then written for the rows the player
    // will see.
    CheckEgeUnlocks();
    EgeGeneralUpgBatcher(false, false);
}

void Egetuarium::CheckEgeUnlocks() {
    mm.UMU->CheckEverything();
    for (const Particle particle : ArtifactLineParticles) widgets.Lines[particle].Box->SetActive(Shown(particle));
    widgets.Boost->SetActive(mm.OTB_Ege);
    // The market's keeper shows herself to a player who owns singularity item 3, and pulses until she has been
    // clicked enough to feel noticed.
    widgets.Character->SetActive(mm.PItem[3] || mm.EgetuarianJilClicks >= CharacterNoticed);
    widgets.Character->Play(mm.EgetuarianJilClicks < CharacterNoticed ? &theme::Pulse : nullptr);
    // The start and stop buttons take turns by `running`, so the right one shows whenever this
    // check is made.
    widgets.FastBuy->SetActive(!running);
    widgets.FastBuyStop->SetActive(running);
    widgets.FastBuyRunning->SetActive(running);
    mm.Auto->MenuToggleBarChecker(ToggleBarNumber(AutoRow::Ege));
}

// Leaving the market ends the fast buy and takes along the options page, if that was opened from
// here.
void Egetuarium::CloseEgeMenuBatcher() {
    StopAutoEgeRoutine();
    ExitSettingsFromEge();
}

void Egetuarium::ClickCharacter() {
    // Equality rather than >= makes the pulse stop once, on the 25th click; later clicks are still
    // counted.
    if (++mm.EgetuarianJilClicks == CharacterNoticed) widgets.Character->Play(nullptr);
}

void Egetuarium::StartOpenFBQuickOptionsPanel() {
    mm.MBC->FB.Start([this] { mm.Options->OpenFBQuickOptionsPanel(); });
}

void Egetuarium::StopOpenFBQuickOptionsPanel() {
    mm.MBC->FB.Stop();
}

void Egetuarium::OpenTradeRatioSetting() {
    settingsOpenenedFromEge = true;
    mm.Options->OpenFBQuickOptionsPanel();
}

// The flag is cleared in the same step that reads it, so Close runs once for each opening from the
// market, and options opened some other way are left alone.
void Egetuarium::ExitSettingsFromEge() {
    if (!std::exchange(settingsOpenenedFromEge, false)) return;
    mm.MN->Close(Menu::Options);
}

}  // namespace orvak
