/*
 * Supplies the Fenix institute's formulas to FacilityManager: what a level adds, what divides the
 * prices, and how staff, DNA infusion, foundations and ReGenesists multiply into the bonus to
 * Ceti. The staff amount drives the ReGenesist count, which is stored in RG_Quantity and read from
 * there by the bonus, so SetReGenesists must run before FenixInstBonusToCetiCalc. The Data Cube
 * bonus is in turn drawn from the stored Ceti bonus. Buying goes through the shared code, except
 * that staff are hired level by level.
 */
#include "facilities/FenixInstitute.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "automation/Automation.h"
#include "core/Factors.h"
#include "facilities/Research.h"
#include "gcorp/Companions.h"
#include "gcorp/Modules.h"
#include "infinity/DCUInfinite.h"
#include "loop/StartGameSetter.h"
#include "ouroboros/OuroborosBase.h"
#include "ouroboros/OuroborosLoopTech.h"
#include "particles/BulkBuy.h"
#include "particles/ParticleManager.h"
#include "progression/TalentTrees.h"
#include "reset/DCU.h"
#include "shops/CrystalShop.h"
#include "singularity/PerksSingularity.h"
#include "singularity/SingularityItemHandler.h"
#include "ui/BuyLines.h"

namespace orvak {
namespace {

using enum FacilityLineName;

// The number of the line within this facility. The underscore keeps it apart from the enumerator
// Rebirthologists, whose value is 6.
constexpr int Rebirthologists_ = 1;
constexpr int ReGenesistsEvery = 5;  // levels, during a purchase

}  // namespace

// Notes is left unset, so purchases here update no log. The second and third switches also need
// DnaP and FoundP, so automation does not press those lines without them.
FenixInstitute::FenixInstitute(MM& mm, const FacilityWidgets& widgets, const FacilityTuning& tuning)
    : FacilityManager(
        mm, widgets, tuning,
        {.Opens = Menu::Inst,
         .PressedBy = AutoRow::Inst,
         .Lines = {{Rebirthologists, DnaInfusion, Foundations}},
         .Switches = {{
             [](const MM& mm) { return mm.RebirthologistSit; },
             [](const MM& mm) { return mm.DNAInfuseSit && mm.DnaP; },
             [](const MM& mm) { return mm.FoundationsSit && mm.FoundP; },
         }},
         .SubLines = {{{Unlock::Infuse, &GameState::DnaPAT}, {Unlock::Foundations, &GameState::FoundPAT}}},
         .BuysMax = true,
         .Raises = Particle::Ceti,
         .Boost = &GameState::OTB_FInst,
         .DataCubeShown = [](const MM& mm) { return mm.Perk_O[7]; }}) {
    mm.Computed.Keep(RG_Quantity, bonusToCeti);
}

// Buying.

void FenixInstitute::Hire(int levels, const BD& /*perLevel*/) {
    // Ignores the rate it is handed and reads it anew for each level, so a rebuild walks through
    // the whole level count. Twelve levels recount the ReGenesists after the 5th and 10th; the
    // last two are left to the update that follows. The recount is forced so that it also works
    // during a reset, and skips the researches to keep the loop short.
    for (int level = 1; level <= levels; ++level) {
        mm.Reb_Amt += RebirthologistsPerLevel();
        if (level % ReGenesistsEvery == 0) SetReGenesists(true, true);
    }
}

void FenixInstitute::BuyMax(int line) {
    // Without the price of a single level, nothing is bought and no batch update runs.
    if (Currency(line) < Cost(line, 1)) return;
    // Passes 0 staff a level, as in Pay, because Hire adds them on the next line.
    const int bought = orvak::BuyMax(mm, lines[line], 0);
    if (line == Rebirthologists_) Hire(bought, 0);
    GeneralUpgradeBatcher();
}

// What a level adds.

BD FenixInstitute::RebirthologistsPerLevel() const {
    // The closing 1 keeps the base at 1 when the four bonuses are 0.
    const double base = mm.PU->InstBonus() + mm.DCUI->TotalInstOutput() + mm.TT->ICBonus(3, 2).ToDouble()
                        + mm.PS->FRebirthologistBaseBonus() + 1;
    return Product(BD(mm.CU->TotalRebirthologistsBonus() * base),
                   {
                       AsPercent(mm.DCU->DCUBonus(28)),
                       AsPercent(mm.SIHandler->Si005RebirthologistAndInstutesBonus()),
                       AsPercent(mm.PS->RebirthologistsBonus()),
                       AsPercent(mm.SIHandler->Si045SpecialistBonus()),
                       AsPercent(mm.SIHandler->Si075RebirthDNABonus()),
                       mm.OLT->LTBonus(14, 3),
                       mm.OB->Bonus6(),
                   });
}

// Item 75 enters the base as a number.
double FenixInstitute::DNAInfusePerLevel() const {
    // With both bonuses at 0, a level starts from a base of 5.
    const double base = mm.SIHandler->Si075RebirthDNABonus() + mm.PS->DNAFoundationBase() + 5;
    return ProductInDouble(mm.CU->TotalDNAInfusionBonus() * base, {
                                                                      AsPercent(mm.PS->DNAInfusionBonus()),
                                                                      AsPercent(mm.Rsch->AUBonus(41)),
                                                                      AsPercent(mm.Rsch->AUBonus(58)),
                                                                      AsPercent(mm.TT->ICBonus(3, 3)),
                                                                      mm.OLT->LTBonus(14, 4),
                                                                  });
}

double FenixInstitute::FoundationsPerLevel() const {
    const double base = mm.PS->DNAFoundationBase() + 10;
    // Item 5 counts here in whole hundreds of percent only.
    const int item5 = 1 + mm.SIHandler->Si005RebirthologistAndInstutesBonus() / 100;
    // With item 5 at 250 the last factor is 3, and with 99 it is still 1.
    return ProductInDouble(mm.CU->TotalInstitutesBonus() * base, {
                                                                     AsPercent(mm.SIHandler->Si004FoundationsBonus()),
                                                                     AsPercent(mm.Rsch->AUBonus(60)),
                                                                     AsPercent(mm.TT->ICBonus(3, 3)),
                                                                     AsPercent(mm.TT->ICBonus(4, 1)),
                                                                     mm.OLT->LTBonus(7, 3),
                                                                     item5,
                                                                 });
}

// The bonuses.

double FenixInstitute::ReGenesistBonusPer() const {
    // In percent: with no extra output, three ReGenesists make the factor in the Ceti bonus 1 + 3
    // × 100 / 100 = 4.
    return 100 + mm.PS->ReGenesistsOutput();
}

BD FenixInstitute::EtcFenixInstBonus() const {
    return Product({
        AsPercent(mm.PU->OTIOOutput()),
        AsPercent(mm.Rsch->AUBonus(78)),
        AsPercent(mm.DCU->DCUBonus(40)),
        AsPercent(mm.TT->ICBonus(5, 3)),
        AsPercent(mm.Mods->ActualINSTBonus()),
        AsPercent(mm.PS->CSBonusToArchFound()),
    });
}

void FenixInstitute::FenixInstBonusToCetiCalc() {
    // Staff and DNA infusion multiply as they stand, so a 0 in either makes the bonus 0, while
    // foundations and ReGenesists add to a factor of 1. For example, 1,000 staff, 50 from DNA, 20
    // % from foundations, 2 ReGenesists at 100 % and no other bonus give 1,000 × 50 × 1.2 × 3 =
    // 180,000.
    bonusToCeti = mm.Reb_Amt * CurrentDNAInfuseBonus() * (1 + CurrentFoundationsBonus() / 100)
                  * (1 + RG_Quantity * ReGenesistBonusPer() / 100) * EtcFenixInstBonus();
}

void FenixInstitute::ClearBonus() {
    // The count is cleared with the bonus, or the next calculation could multiply by the old
    // ReGenesists.
    bonusToCeti = 0;
    RG_Quantity = 0;
}

// From 137.7 % for a tiny bonus to Ceti.
BD FenixInstitute::FenixInstToDC() const {
    if (!mm.Perk_O[7]) return 0;
    // The small exponent flattens growth: a Ceti bonus of 130,000,000 gives 0.9 × (153 + 1) =
    // 138.6 %.
    return 0.9 * (153 + Pow(bonusToCeti / 130'000'000, 0.13));
}

// Dividers.

BD FenixInstitute::RebirthologistCostRedux() const {
    // StartCost divides by this product, so a larger factor means a cheaper level and a factor of
    // 1 changes nothing. The three dividers share DCUBonus(30).
    return Product(
        {mm.PS->RebirthologistCost(), mm.Rsch->AUBonus(42), mm.DCUI->InstCostDivider1(), mm.DCU->DCUBonus(30)});
}

BD FenixInstitute::DNAInfuseCostRedux() const {
    return Product({mm.CU->TotalDNAInfuseCostDivider(), mm.PS->DNAInfusionCost(), mm.Rsch->AUBonus(43),
                    mm.DCUI->InstCostDivider2(), mm.DCU->DCUBonus(30)});
}

BD FenixInstitute::FoundationsCostRedux() const {
    return Product({mm.CU->TotalFoundCostDivider(), mm.PS->FoundationsCost(), mm.Rsch->AUBonus(44),
                    mm.DCUI->InstCostDivider3(), mm.DCU->DCUBonus(30)});
}

// ReGenesists.

double FenixInstitute::CurrentReGenesists() const {
    const double staff = mm.Reb_Amt.ToDouble();
    if (!mm.Perk_O[1]) return 0;
    // One for each 50,000 staff, so these first 20 are complete at 1,000,000.
    double count = std::min(20.0, std::floor(staff / 50'000));
    // The later steps open only when the one before is full. This one adds its first at 20 million
    // staff and its fifth at 60 million; the next adds its first at 200 million. With all three
    // perks, 350 million staff give 20 + 5 + 2 = 27.
    if (count >= 20 && mm.Perk_O[4] && staff > 1e7) count += std::min(5.0, std::floor((staff - 1e7) / 1e7));
    if (count >= 25 && mm.Perk_O[4] && mm.Perk_O[6] && staff > 1e8)
        count += std::min(5.0, std::floor((staff - 1e8) / 1e8));
    return std::floor(count);
}

double FenixInstitute::MaxRegenesistsAvailable() const {
    // Gives 20, 25 and 30 as perks 1, 4 and 6 are added in that order.
    return (mm.Perk_O[1] ? 20 : 0) + (mm.Perk_O[4] ? 5 : 0) + (mm.Perk_O[6] ? 5 : 0);
}

void FenixInstitute::SetReGenesists(bool force, bool skipRschRecalc) {
    // The count stays as it was during a reset unless forced, as Hire does.
    if (mm.SGS->Resetting() && !force) return;
    if (mm.Perk_O[1]) {
        RG_Quantity = static_cast<int>(CurrentReGenesists());
        if (!skipRschRecalc) {
            // Runs after RG_Quantity is set, because these researches count the ReGenesists.
            mm.Rsch->T10BonusSetter();
            mm.Rsch->T18BonusSetter();
        }
    } else {
        RG_Quantity = 0;
    }
    // While the menu is closed the box is left alone; CheckAccess sets it on opening.
    if (MenuIsOpen()) widgets.UnitBox->SetActive(mm.Perk_O[1]);
}

FacilityManager::LineTexts FenixInstitute::TextsOfLines(int count) const {
    const Converter& numbers = mm.Numbers;
    // The gains are today's rate times the amount. For staff that is an estimate, since Hire reads
    // the rate again at each level.
    return {.Values = {{numbers.NumberToString(mm.Reb_Amt, {.DecimalPlaces = 0}),
                        numbers.NumberToString(CurrentDNAInfuseBonus()) + "%",
                        numbers.NumberToString(CurrentFoundationsBonus()) + "%"}},
            .Gains = {{"+" + numbers.NumberToString(RebirthologistsPerLevel() * count),
                       "+" + numbers.NumberToString(DNAInfusePerLevel() * count) + "%",
                       "+" + numbers.NumberToString(FoundationsPerLevel() * count) + "%"}}};
}

}  // namespace orvak
