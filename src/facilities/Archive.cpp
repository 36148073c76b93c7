/*
 * Works out what the archive's three lines give and cost: the gain of a level, the combined bonus
 * to Beta, the cost dividers and the number of archive experts. Two results are stored between
 * calls, AE_Quantity by SetArchiveExperts and bonusToGoo by ArchiveBonusToGooCalc. The second is
 * computed from the first, so the experts must be set before the bonus. The rest is computed
 * afresh from the state and the other managers at each call.
 */
#include "facilities/Archive.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "automation/Automation.h"
#include "core/Factors.h"
#include "expeditions/Corvus.h"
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
#include "records/LogRules.h"
#include "reset/DCU.h"
#include "shops/CrystalShop.h"
#include "singularity/PerksSingularity.h"
#include "singularity/SingularityItemHandler.h"
#include "tasks/TaskSelectorAndRewards.h"
#include "ui/BuyLines.h"

namespace orvak {
namespace {

using enum FacilityLineName;

}  // namespace

// The entries of Lines and Switches pair up by position. Archbots need only their own switch,
// while Trinkets and Outposts also need their purchase flag and an unlocked particle, Delta or
// Epsilon. SubLines has entries for those two alone.
Archive::Archive(MM& mm, const FacilityWidgets& widgets, const FacilityTuning& tuning)
    : FacilityManager(
        mm, widgets, tuning,
        {.Opens = Menu::Archive,
         .PressedBy = AutoRow::Archive,
         .Lines = {{Archbots, Trinkets, Outposts}},
         .Switches = {{
             [](const MM& mm) { return mm.ArchbotSit; },
             [](const MM& mm) { return mm.TrinketSit && mm.TrinketsP && mm.Unlocked[Particle::Delta]; },
             [](const MM& mm) { return mm.OutpostSit && mm.OutpostP && mm.Unlocked[Particle::Epsilon]; },
         }},
         .SubLines = {{{Unlock::Trinkets, &GameState::TrinketsPAT}, {Unlock::Outpost, &GameState::OutpostPAT}}},
         .Raises = Particle::Beta,
         .Notes = LogGroup::Arch,
         .Boost = &GameState::OTB_Arch,
         .DataCubeShown = [](const MM& mm) { return mm.Perk_Y[7]; }}) {
    // Both are results derived from other state, not progress of their own: they can be computed
    // again with SetArchiveExperts and then ArchiveBonusToGooCalc.
    mm.Computed.Keep(AE_Quantity, bonusToGoo);
}

// What a level adds.

BD Archive::ArcheologistsPerLevel() const {
    // Flat bonuses are added up first, on a base of 1, and only then multiplied. The cast drops
    // the fraction of the DCU bonus alone, so 3.9 adds 3.
    const double base = static_cast<int>(mm.DCU->DCUBonus(18)) + mm.PU->ArchBonus() + mm.DCUI->TotalArchBotBonus()
                        + mm.TT->ICBonus(3, 2).ToDouble() + mm.PS->ArchbotExtraBase() + 1;
    // The factors compound instead of adding up. Values passed through AsPercent are percents;
    // LTBonus and Bonus5 are multipliers already, and wrapping them too would change their
    // meaning.
    return Product(BD(base * mm.CU->TotalArchBotsBonus()), {
                                                               AsPercent(mm.PS->ArchbotBonusAmount()),
                                                               AsPercent(mm.TSR->TRBonus(12)),
                                                               AsPercent(mm.SIHandler->Si045SpecialistBonus()),
                                                               AsPercent(mm.SIHandler->Si055ArchBotsBonus()),
                                                               mm.OLT->LTBonus(10, 3),
                                                               mm.OB->Bonus5(),
                                                           });
}

// The result is in percent, as TextsOfLines shows it. With no other flat bonus the base is 5, or
// 30 with ElderArcheusTrinketBonus, which makes each level worth six times as much.
double Archive::TrinketsPerLevel() const {
    const double base = static_cast<int>(mm.DCU->DCUBonus(17)) + mm.PS->TrinketsExtraBase() + 5
                        + (mm.ElderArcheusTrinketBonus ? 25 : 0);
    return ProductInDouble(base * mm.CU->TotalTrinketsBonus(), {
                                                                   AsPercent(mm.Rsch->AUBonus(34)),
                                                                   AsPercent(mm.Rsch->AUBonus(63)),
                                                                   AsPercent(mm.SIHandler->Si008ArchiveBonus()),
                                                                   AsPercent(mm.CF->BResult(5, 1)),
                                                                   AsPercent(mm.TT->ICBonus(2, 3)),
                                                                   mm.OLT->LTBonus(10, 4),
                                                               });
}

double Archive::OutpostsPerLevel() const {
    // Shares DCUBonus(17) with the trinkets but starts from 10, so a change to that bonus moves
    // both lines.
    const double base = static_cast<int>(mm.DCU->DCUBonus(17)) + mm.PS->OutpostsExtraBase() + 10;
    return ProductInDouble(base * mm.CU->TotalOutpostBonus(), {
                                                                  AsPercent(mm.Rsch->AUBonus(63)),
                                                                  AsPercent(mm.SIHandler->Si008ArchiveBonus()),
                                                                  AsPercent(mm.TSR->TRBonus(23)),
                                                                  AsPercent(mm.TT->ICBonus(2, 3)),
                                                                  AsPercent(mm.TT->ICBonus(4, 1)),
                                                                  mm.OLT->LTBonus(7, 2),
                                                              });
}

// The bonuses.

double Archive::AEBonusPerLevel() const {
    // In percent for each expert, added up between experts: without the extra, one expert doubles
    // the archive's bonus and three make it four times as large.
    return 100 + mm.PS->ArchiveExpertOutputBonus();
}

// The multipliers that belong to no single line. The YIAArchiveBonus values go in as they are,
// while the others are percents.
BD Archive::EtcArchiveBonus() const {
    return Product({
        AsPercent(mm.PS->ArchiveOutputBonus()),
        AsPercent(mm.PS->O3ArchBonus()),
        AsPercent(mm.Rsch->AUBonus(78)),
        AsPercent(mm.PU->OTAOOutput()),
        AsPercent(mm.DCU->DCUBonus(40)),
        AsPercent(mm.TT->ICBonus(5, 3)),
        AsPercent(mm.Mods->ActualARCHBonus()),
        AsPercent(mm.PS->CSBonusToArchFound()),
        mm.PS->YIAArchiveBonus(1),
        mm.PS->YIAArchiveBonus(2),
        mm.PS->YIAArchiveBonus(3),
    });
}

// The result is in percent: trinkets are a percent for each archbot, and outposts and experts
// multiply it. With 10 archbots, trinkets at 5 %, outposts at 20 %, 2 experts at 100 % each and no
// other bonus, it is 10 x 5 x 1.2 x 3 = 180 %. Without archbots it is 0.
void Archive::ArchiveBonusToGooCalc() {
    bonusToGoo = mm.Archbot_Amt * CurrentTrinketsBonus() * (1 + CurrentOutpostsBonus() / 100)
                 * (1 + AE_Quantity * AEBonusPerLevel() / 100) * EtcArchiveBonus();
}

// Clears the expert count too, so a later ArchiveBonusToGooCalc counts no experts until
// SetArchiveExperts has run again.
void Archive::ClearBonus() {
    bonusToGoo = 0;
    AE_Quantity = 0;
}

// From 210.87 % for a tiny bonus to Beta, growing very slowly.
BD Archive::ArchiveBonusToDC() const {
    if (!mm.Perk_Y[7]) return 0;
    // The power of 0.082 flattens growth: a bonusToGoo of 4313 gives 0.99 x 214 = 211.86 %, and
    // ten times as much only about 212.07 %.
    return 0.99 * (213 + Pow(bonusToGoo / 4313, 0.082));
}

// Dividers.

BD Archive::ArchbotCostRedux() const {
    // Dividers multiply together, so a larger product means a lower price. None goes through
    // AsPercent here: AUBonus(42) is a plain factor, unlike the AUBonus values in the gains above.
    return Product({mm.PS->ArchbotCost(), mm.Rsch->AUBonus(42), mm.DCUI->ArchCostDivider1(), mm.CF->BResult(4, 2),
                    mm.DCU->DCUBonus(8), mm.PS->InfArchBotsTrinketsOutputCostsDivider()});
}

// OutpostAndTrinketCostY7 is shared with the outposts, and the last divider with all three lines.
BD Archive::TrinketsCostRedux() const {
    return Product({mm.CU->TotalTrinketsCostDivider(), mm.PS->TrinketCost(), mm.PS->OutpostAndTrinketCostY7(),
                    mm.DCUI->ArchCostDivider2(), mm.Rsch->AUBonus(43), mm.PS->InfArchBotsTrinketsOutputCostsDivider()});
}

BD Archive::OutpostCostRedux() const {
    return Product({mm.CU->TotalOutpostCostDivider(), mm.PS->OutpostCost1(), mm.PS->OutpostAndTrinketCostY7(),
                    mm.DCUI->ArchCostDivider3(), mm.Rsch->AUBonus(44), mm.CF->BResult(5, 2),
                    mm.PS->InfArchBotsTrinketsOutputCostsDivider()});
}

// Archive experts.

double Archive::CurrentArchiveExperts() const {
    const double bots = mm.Archbot_Amt.ToDouble();
    double count = 0;
    // One expert for each full 25,000 archbots, up to 20 at 500,000: 130,000 archbots give 5.
    if (mm.Perk_Y[1]) {
        count = std::min(20.0, std::floor(bots / 25'000));
        // The second stage opens only with the first one full, and then asks 500,000 archbots for
        // each expert: 1,700,000 give 20 + 2. Its cap is 10 plus the item's bonus.
        if (count >= 20 && mm.Perk_Y[6] && bots > 500'000)
            count += std::min<double>(mm.SIHandler->Si100ArcheologistExpertBonus() + 10,
                                      std::floor((bots - 500'000) / 500'000));
    }
    // Added outside both caps and without Perk_Y[1], so Perk_O[3] alone can bring experts. The
    // final floor drops any fraction left by this bonus or by the item's cap.
    if (mm.Perk_O[3]) count += mm.PS->OrangeBonusCSAE();
    return std::floor(count);
}

double Archive::MaxArchiveExpertsAvailable() const {
    return (mm.Perk_Y[1] ? 20 : 0) + (mm.Perk_Y[6] ? 10 : 0) + mm.PS->OrangeBonusCSAE()
           + mm.SIHandler->Si100ArcheologistExpertBonus();
}

bool Archive::UnitsShown() const {
    return mm.Perk_Y[1] || (mm.Perk_O[3] && mm.PS->OrangeBonusCSAE() > 0);
}

// Does nothing during a reset unless forced. The new count is stored before the two research
// setters run, and skipRschRecalc leaves those out for a caller that does not want them.
void Archive::SetArchiveExperts(bool force, bool skipRschRecalc) {
    if (mm.SGS->Resetting() && !force) return;
    if (mm.Perk_Y[1] || mm.PS->OrangeBonusCSAE() > 0) {
        AE_Quantity = static_cast<int>(CurrentArchiveExperts());
        if (!skipRschRecalc) {
            mm.Rsch->T10BonusSetter();
            mm.Rsch->T18BonusSetter();
        }
    } else {
        AE_Quantity = 0;
    }
    if (MenuIsOpen()) widgets.UnitBox->SetActive(UnitsShown());
}

// With Perk_Y[1] this holds even at a count of 0; without it, only once there is an expert.
bool Archive::UnitsCounted() const {
    return mm.Perk_Y[1] || AE_Quantity > 0;
}

// The gains are one level at today's bonuses times the count: outposts at 10 % a level show +50%
// for 5. They are the line's own gain, before experts and the other archive multipliers.
FacilityManager::LineTexts Archive::TextsOfLines(int count) const {
    const Converter& numbers = mm.Numbers;
    return {.Values = {{numbers.NumberToString(mm.Archbot_Amt, {.DecimalPlaces = 0}),
                        numbers.NumberToString(CurrentTrinketsBonus()) + "%",
                        numbers.NumberToString(CurrentOutpostsBonus()) + "%"}},
            .Gains = {{"+" + numbers.NumberToString(ArcheologistsPerLevel() * count),
                       "+" + numbers.NumberToString(TrinketsPerLevel() * count) + "%",
                       "+" + numbers.NumberToString(OutpostsPerLevel() * count) + "%"}}};
}

}  // namespace orvak
