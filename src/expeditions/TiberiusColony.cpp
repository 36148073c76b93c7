/*
 * Prices and carries out the colony's purchases, and works out what its emblems, upgrades and
 * milestones give. A purchase takes its price from a curve and the current level, pays, raises the
 * level or sets the flag, and ends in a batcher. Particles buy emblems, and emblems raise outputs
 * while they are held but can be spent on milestones. Upgrade levels turn into multipliers
 * whenever they are read, whereas six milestone bonuses are kept in stored and must be worked out
 * again when ownership or the count changes. AddLines ties the purchases to their buttons and
 * automations.
 */
#include "expeditions/TiberiusColony.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "automation/Automation.h"
#include "core/BuyMax.h"
#include "core/CostFormulas.h"
#include "core/Factors.h"
#include "core/GeneralFunctionManager.h"
#include "core/LevelUpLines.h"
#include "core/MaxBuyCircle.h"
#include "core/Payment.h"
#include "engine/Saturate.h"
#include "facilities/Research.h"
#include "gcorp/Companions.h"
#include "infinity/DCUInfinite.h"
#include "ouroboros/OuroborosLoopTech.h"
#include "ouroboros/OuroborosZagreus.h"
#include "progression/PlayerManager.h"
#include "progression/TalentTrees.h"
#include "reset/DCU.h"
#include "shops/CrystalShop.h"
#include "singularity/PerksSingularity.h"
#include "singularity/SingularityItemHandler.h"
#include "ui/BuyLines.h"
#include "ui/Customization.h"

namespace orvak {
namespace {

using enum Particle;

constexpr double LargestDouble = std::numeric_limits<double>::max();

// The level-up box of each row, by the place of its particle among the five.
int RowNumber(Particle row) {
    // Ixion has no case of its own and gets 5 from the default. The number is both the index into
    // TIBLevelFX and the row's place in the automation, so renumbering moves both.
    switch (row) {
        case Ceti: return 1;
        case Epsilon: return 2;
        case Fenix: return 3;
        case Helion: return 4;
        default: return 5;
    }
}

}  // namespace

// Both structs are copied into const members, so the widgets must be bound before the colony is
// made: a pointer filled in later would not reach this copy.
TiberiusColony::TiberiusColony(MM& mm, const TiberiusWidgets& widgets, const TiberiusTuning& tuning)
    : Manager(mm), widgets(widgets), tuning(tuning) {
    mm.Computed.Keep(stored);
}

// The emblem rows.

BD TiberiusColony::EmblemCostReduxCommon() const {
    return Product({mm.PS->EmblemCostBonus(), mm.Rsch->AUBonus(103), mm.TT->ICBonus(5, 2),
                    mm.CU->TotalEmblemsCostDivider(), mm.Rsch->AUBonus(123)});
}

BD TiberiusColony::EmblemCostRedux(Particle row) const {
    switch (row) {
        case Ceti: return EmblemCostReduxCommon() * mm.DCUI->TiberiusCostDivider1();
        case Fenix: return EmblemCostReduxCommon() * mm.PS->FSolutionsEmblemsCost();
        case Ixion: return EmblemCostReduxCommon() * mm.DCUI->TiberiusCostDivider2();
        default: return EmblemCostReduxCommon();
    }
}

// The cost redux divides the first level's price, and the growth per level carries it on: a
// StartCost of 100 and a redux of 4 start the curve at 25. BuyEmblemsMax builds the same curve,
// and the two must stay equal or single and maximum purchases would be priced differently.
BD TiberiusColony::TIB_EMB(Particle row, int count) const {
    const GeometricCurve curve{BD(tuning.Rows[row].StartCost) / EmblemCostRedux(row), tuning.Rows[row].CostMulti};
    return GeneralFinalCost(curve, count, mm.TEmbL[row]);
}

bool TiberiusColony::Offered(Particle row) const {
    switch (row) {
        case Epsilon: return mm.Perk_T[5];
        case Fenix: return mm.Perk_T[6];
        case Helion: return false;
        default: return true;
    }
}

BD TiberiusColony::BonusToEmblems() const {
    // The first factor is turned into BD before the multiplication. Each factor may be as large as
    // a double can hold, so a product in plain doubles could overflow to infinity.
    return Max(BD(EUBonus(1)) * EUBonus(6), BD::One);
}

BD TiberiusColony::CommonEmblemsBonus() const {
    const PlayerManager& player = *mm.PM;
    const PerksSingularity& perks = *mm.PS;
    // Values wrapped in AsPercent are percentages. The others, such as BonusToEmblems and LTBonus,
    // enter as plain multipliers, so a 0 from one of them would wipe out the product. EMBonus(4)
    // is only as fresh as the last SetAllEmblemMilestoneBonuses.
    return Product(mm.CU->TotalEmblemsBonus(), {
                                                   BonusToEmblems(),
                                                   AsPercent(EMBonus(4)),
                                                   AsPercent(mm.PU->TEBonus()),
                                                   AsPercent(mm.PU->OTTOOutput()),
                                                   AsPercent(perks.EmblemsBonus()),
                                                   AsPercent(perks.EmblemsBonus2()),
                                                   AsPercent(perks.WhiteEmblemsBonus()),
                                                   AsPercent(mm.DCUI->EMUltimaOutput()),
                                                   AsPercent(mm.DCU->DCUBonus(45)),
                                                   AsPercent(mm.DCU->DCUBonus(63)),
                                                   AsPercent(mm.TT->IC5_2Bonus2()),
                                                   2,  // always
                                                   AsPercent(player.RewardBonus(Boost::Emblems, 175)),
                                                   AsPercent(player.RewardBonus(Boost::Emblems, 185)),
                                                   AsPercent(player.RewardBonus(Boost::Emblems, 199)),
                                                   AsPercent(player.RewardBonus(Boost::Emblems, 235)),
                                                   AsPercent(mm.SIHandler->Si020EmblemsBonus()),
                                                   AsPercent(mm.SIHandler->Si100EmblemsBonus()),
                                                   mm.OLT->LTBonus(12, 2),
                                                   mm.OZ->ZATBonus(16),
                                                   player.RewardBonus(Boost::Emblems, 480),
                                               });
}

BD TiberiusColony::EmblemsPerPurchase(Particle row) const {
    const double baseEmblems = mm.PM->RewardBonus(Boost::BaseEmblems, 113).ToDouble();
    BD base;
    switch (row) {
        // The base reward counts for Ceti and Epsilon alone. With a reward of 3 and a Ceti bonus
        // of 2, Ceti starts from 2 + 1 + 3 = 6 and Epsilon from 3 + 1 = 4 before its percentage.
        case Ceti: base = mm.DCUI->TotalCEmblemBonus() + 1 + baseEmblems; break;
        case Epsilon: base = Product(baseEmblems + 1, {AsPercent(mm.PS->EEmblemsBonus())}); break;
        case Fenix:
            base =
                Product(2, {AsPercent(mm.PS->FSolutionsEmblemsAmount()), AsPercent(mm.PS->FSolutionsEmblemsAmount2())});
            break;
        case Helion: base = 2; break;
        default: base = mm.DCUI->TotalIEmblemBonus() + 2; break;
    }
    return base * CommonEmblemsBonus();
}

// The level rises inside the payment, and emblems are credited only after Pay reports success, so
// a refused purchase changes nothing and skips the effects and the batcher.
void TiberiusColony::Emblem(Particle row, int count) {
    if (mm.MBC->MBCDelay()) return;
    const BD cost = TIB_EMB(row, count);
    if (!Pay({.Currency = &mm.Amt[row], .Price = cost}, [&] { mm.TEmbL[row] += count; })) return;
    Credit(row, EmblemsPerPurchase(row) * count);
    mm.GFM->LevelFX(TIBLevelFX[RowNumber(row)], count);
    TiberiusGeneralUpgradeBatcher();
}

// The same amount goes to three tallies. Milestones are paid out of Emb_Amt alone, so the two
// gained tallies do not fall when emblems are spent.
void TiberiusColony::Credit(Particle row, const BD& emblems) {
    mm.Emb_Amt += emblems;
    mm.Emb_Gained.Add(emblems);
    mm.Emb_GainedWith[row].Add(emblems);
}

void TiberiusColony::BuyEmblemsMax(Particle row) {
    if (mm.Amt[row] < TIB_EMB(row, 1)) return;
    const GeometricCurve curve{BD(tuning.Rows[row].StartCost) / EmblemCostRedux(row), tuning.Rows[row].CostMulti};
    // BuyMax works on the amount and the level themselves and returns the levels bought. The
    // emblems are credited from that count: 10 levels at 6 emblems each give 60.
    const int bought = BuyMax(mm.Amt[row], mm.TEmbL[row], curve);
    if (bought == 0) return;
    Credit(row, EmblemsPerPurchase(row) * bought);
    TiberiusGeneralUpgradeBatcher();
}

// What the emblems held raise.

BD TiberiusColony::EmblemBonusCommon() const {
    return Product(mm.CU->TotalEmblemsOutputBonus().ToDouble(),
                   {AsPercent(mm.Rsch->AUBonus(73)), AsPercent(mm.PU->OTTOOutput())});
}

// EU2 to EU5 each raise one particle, EU7 raises Epsilon and Fenix, EU8 Gamma and Helion, and EU9
// all four. Multipliers of 2, 3 and 1.5 give 9. Other particles keep 1.
BD TiberiusColony::BonusTo(Particle particle) const {
    double upgrades = 1;
    switch (particle) {
        case Epsilon: upgrades = EUBonus(2) * EUBonus(7) * EUBonus(9); break;
        case Fenix: upgrades = EUBonus(3) * EUBonus(7) * EUBonus(9); break;
        case Gamma: upgrades = EUBonus(4) * EUBonus(8) * EUBonus(9); break;
        case Helion: upgrades = EUBonus(5) * EUBonus(8) * EUBonus(9); break;
        default: break;
    }
    // Three factors that are each finite can still multiply to infinity, which the inner min
    // brings back to the largest double.
    return std::max(std::min(upgrades, LargestDouble), 1.0);
}

BD TiberiusColony::EmblemBonus(Particle particle) const {
    // The tuning table is kept only for the particles that emblems raise, so this test must come
    // before it is indexed.
    if (!PerEmblemRaised<int>::Has(particle)) return 0;
    return BD(tuning.BonusPerEmblem[particle]) * EmblemBonusCommon() * BonusTo(particle);
}

BD TiberiusColony::OutputBonus(Particle particle) const {
    if (!PerEmblemRaised<int>::Has(particle)) return 0;
    // This reads the emblems held now, so spending them on a milestone lowers the output bonus at
    // once. At 24 percent an emblem, 10 emblems give 240, and 4 left give 96.
    return mm.Emb_Amt * EmblemBonus(particle);
}

// The emblem upgrades.

Particle TiberiusColony::PaidWith(int upgrade) const {
    return UpgradePaidWith[upgrade - 1];
}

BD TiberiusColony::TIB_UPG_EU(int upgrade, int count) const {
    const TiberiusCurve& curve = tuning.Upgrades[upgrade];
    return GeneralFinalCost({BD(curve.StartCost), curve.CostMulti}, count, mm.EULevel[upgrade]);
}

// Level 0 gives 1, so an upgrade not yet bought changes nothing. A BonusMulti of 2 gives 1024 at
// level 10, and at level 1024 pow returns infinity, which the min turns into the largest double.
double TiberiusColony::EUBonus(int upgrade) const {
    return std::min(std::pow(tuning.Upgrades[upgrade].BonusMulti, mm.EULevel[upgrade]), LargestDouble);
}

void TiberiusColony::PurchaseEU(int upgrade, int count) {
    if (mm.MBC->MBCDelay()) return;
    if (!Pay({.Currency = &mm.Amt[PaidWith(upgrade)], .Price = TIB_UPG_EU(upgrade, count)},
             [&] { mm.EULevel[upgrade] += count; }))
        return;
    mm.GFM->LevelFX(EULevelFX[upgrade], count);
    TiberiusGeneralUpgradeBatcher();
}

void TiberiusColony::BuyEUMax(int upgrade) {
    BD& currency = mm.Amt[PaidWith(upgrade)];
    if (currency < TIB_UPG_EU(upgrade, 1)) return;
    const TiberiusCurve& curve = tuning.Upgrades[upgrade];
    if (BuyMax(currency, mm.EULevel[upgrade], {BD(curve.StartCost), curve.CostMulti}) > 0)
        TiberiusGeneralUpgradeBatcher();
}

// The milestones.

void TiberiusColony::MilestonePurchased(int milestone) {
    // Allowed refuses a milestone already owned, so it cannot be paid for twice.
    if (!Pay({.Currency = &mm.Emb_Amt, .Price = tuning.MilestoneCost[milestone], .Allowed = !mm.EM[milestone]},
             [&] { mm.EM[milestone] = true; }))
        return;
    PurchaseEMBatcher();
}

// EM11 works out this price before Pay looks at Allowed, so a count of 0 or less does reach this
// method. It is priced as 0 levels here and then refused there.
BD TiberiusColony::TIB_UPG_EM11(int count) const {
    return GeneralFinalCost({BD(tuning.EM11.StartCost), tuning.EM11.CostMulti}, std::max(count, 0), mm.EM11Level);
}

// Taps come through here, where the delay and the one-level option apply: with the option on, a
// count of 10 buys one level. Holds and BuyEM11Max call EM11 directly and pass both by.
void TiberiusColony::PurchaseEM11(int count) {
    if (mm.MBC->MBCDelay()) return;
    EM11(mm.EM11_IBB ? 1 : count);
}

void TiberiusColony::EM11(int count) {
    if (!Pay({.Currency = &mm.Emb_Amt, .Price = TIB_UPG_EM11(count), .Allowed = count > 0},
             [&] { mm.EM11Level += count; }))
        return;
    mm.GFM->LevelFX(EM11LevelFX, count);
    PurchaseEMBatcher();
}

// All that the emblems pay for, level by level, each a whole purchase with its notice, and one recomputation after.
// The notices gather into one box.
void TiberiusColony::BuyEM11Max() {
    // Leaves early so that the batcher does not run when not even one level can be paid for. The
    // loop asks for the price again on each pass, because EM11Level has risen.
    if (mm.Emb_Amt < TIB_UPG_EM11(1)) return;
    while (mm.Emb_Amt >= TIB_UPG_EM11(1)) EM11(1);
    PurchaseEMBatcher();
}

// Four milestones owned, perk T1 and EM11 at level 7 count as 4 + 1 + 7 = 12.
int TiberiusColony::BaseEMs() const {
    int owned = 0;
    for (int milestone = 1; milestone <= 10; ++milestone) owned += mm.EM[milestone] ? 1 : 0;
    return owned + (mm.Perk_T[1] ? 1 : 0) + mm.EM11Level;
}

double TiberiusColony::ActualMilestones() const {
    return ProductInDouble((1 + mm.PS->TiberiusMilestonesBonus() / 100) * BaseEMs(),
                           {AsPercent(mm.PU->RCBonus()), AsPercent(mm.DCU->DCUBonus(68).ToDouble())});
}

// The fraction is dropped only after all the multipliers, so 12.9 counts as 12. Saturate makes the
// conversion because a bare cast of a double beyond the range of int is undefined.
int TiberiusColony::CountedMilestones() const {
    return Saturate<int>(std::trunc(ActualMilestones()));
}

Bonus TiberiusColony::EMBonus(int milestone) const {
    // The zero has the same type as the owned bonus would have: a double for 2, 5 and 9, an int
    // for the rest. The cast in the default case drops fractions, so a stored 7.5 reads as 7.
    // stored ends at 9, so milestone 10 must not be asked for.
    if (!mm.EM[milestone]) return milestone == 2 || milestone == 5 || milestone == 9 ? Bonus(0.0) : Bonus(0);
    switch (milestone) {
        case 2:
        case 5:
        case 9: return stored[milestone];
        case 6: return Saturate<int>(tuning.Inspector[6] * CountedMilestones());
        default: return static_cast<int>(stored[milestone]);
    }
}

int TiberiusColony::EM7GpMultiMaxBonus() const {
    return mm.EM[7] ? Saturate<int>(tuning.Inspector[7] * CountedMilestones()) : 0;
}

void TiberiusColony::SetAllEmblemMilestoneBonuses() {
    const int counted = CountedMilestones();
    // Milestones 6 and 7 are missing because they are worked out on reading. A bonus of 2 a
    // milestone with 12 counted stores 24, and one not owned is set back to 0, which matters once
    // a reset has taken it away.
    for (const int milestone : {1, 2, 3, 4, 5, 9})
        stored[milestone] = mm.EM[milestone] ? tuning.Inspector[milestone] * counted : 0;
    mm.DCUI->CalcTotalInfinityUpgrades();
}

void TiberiusColony::PurchaseEMBatcher() {
    // The stored bonuses come first, so that the research and Data Cube bonuses worked out next
    // can already read the new values, and the general batcher runs last on all of them.
    SetAllEmblemMilestoneBonuses();
    mm.Rsch->SetAllResearchBonuses();
    mm.DCU->SetAllDCUBonuses();
    TiberiusGeneralUpgradeBatcher();
}

// The lines, and the automations that press them.

void TiberiusColony::Start() {
    AddLines();
    mm.CUST->OnChanged += [this] { CheckEM11Options(); };
    // Fills stored before the menus start, since until then it holds zeros even for milestones
    // that are owned.
    SetAllEmblemMilestoneBonuses();
    StartMenus();
}

void TiberiusColony::AddLines() {
    for (const Particle row : OfferedEmblemRows) {
        mm.Lines->Add(
            {.Group = Tints::Expeditions,
             .Button = widgets.Rows[row].Row.Buy,
             .Currency = &mm.Amt[row],
             .Price = [this, row](int count) { return TIB_EMB(row, count); },
             .Buy = [this, row](int count) { Emblem(row, count); },
             .BuyMax = [this, row] { BuyEmblemsMax(row); },
             .Automated = AutoPress{.Row = AutoRow::Tiberius1,
                                    .When = [this, row] { return mm.T_Sit[row] && mm.Unlocked[row] && Offered(row); },
                                    .Place = RowNumber(row)},
             .Pair = theme::ParticleTints[IndexOf(row)]});
    }
    for (int upgrade = 1; upgrade <= 9; ++upgrade) {
        const Particle pays = PaidWith(upgrade);
        mm.Lines->Add({.Group = Tints::Expeditions,
                       .Button = widgets.Upgrades[upgrade].Row.Buy,
                       .Currency = &mm.Amt[pays],
                       .Price = [this, upgrade](int count) { return TIB_UPG_EU(upgrade, count); },
                       .Buy = [this, upgrade](int count) { PurchaseEU(upgrade, count); },
                       .BuyMax = [this, upgrade] { BuyEUMax(upgrade); },
                       .Automated = AutoPress{.Row = AutoRow::Tiberius2,
                                              .When =
                                                  [this, upgrade, pays] {
                                                      // Alpha is tested first, so an upgrade paid in Alpha
                                                      // needs only its own switch and the unlock flag is
                                                      // not looked up for it.
                                                      return mm.EU_Sit[upgrade] && (pays == Alpha || mm.Unlocked[pays]);
                                                  },
                                              .Place = upgrade}});
    }
    for (int milestone = 1; milestone <= 10; ++milestone) {
        mm.Lines->Add({.Group = Tints::Expeditions,
                       .Button = widgets.Milestones[milestone].Row.Buy,
                       .Currency = &mm.Emb_Amt,
                       .Price = [this, milestone](int) { return BD(tuning.MilestoneCost[milestone]); },
                       .Owned = [this, milestone] { return mm.EM[milestone]; },
                       .Buy = [this, milestone](int) { MilestonePurchased(milestone); },
                       .Pair = theme::EmblemMilestoneTints});
    }
    // The price has to follow the same option as PurchaseEM11. With it on and a bulk amount of 10,
    // the button shows and buys one level, while the held pair prices and buys the full count.
    mm.Lines->Add({.Group = Tints::Expeditions,
                   .Button = widgets.EM11.Buy,
                   .Currency = &mm.Emb_Amt,
                   .Price = [this](int count) { return TIB_UPG_EM11(mm.EM11_IBB ? 1 : count); },
                   .Buy = [this](int count) { PurchaseEM11(count); },
                   .BuyMax = [this] { BuyEM11Max(); },
                   // The one-level option is the taps': a hold buys as many as the emblems pay for.
                   .HeldBuy = [this](int count) { EM11(count); },
                   .HeldPrice = [this](int count) { return TIB_UPG_EM11(count); },
                   .Pair = theme::EmblemMilestoneTints});
}

}  // namespace orvak
