/*
 * Works out what the laboratory gives: what a level of each line adds, how many cool scientists
 * there are, and the bonus to Energy they make together. The per-level methods gather bonuses from
 * many managers afresh at each call, while CS_Quantity and bonusToEnergy are stored.
 * SetCoolScientists() must therefore run before LabBonusToEnergyCalc() for a new count to show in
 * the bonus, and LabBonusToDC() builds on the bonus last stored. Bonuses given in percent pass
 * through AsPercent before they are multiplied; those that are factors already go in bare.
 */
#include "facilities/Laboratory.h"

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
#include "progression/PlayerManager.h"
#include "progression/TalentTrees.h"
#include "records/LogRules.h"
#include "reset/DCU.h"
#include "shops/CrystalShop.h"
#include "singularity/PerksSingularity.h"
#include "singularity/SingularityItemHandler.h"
#include "tasks/TaskSelectorAndRewards.h"
#include "ui/BuyLines.h"
#include "ui/MenuNavigator.h"
#include "ui/QuickNav.h"

namespace orvak {
namespace {

using enum FacilityLineName;

}  // namespace

// Lines and Switches share one order, so a switch belongs to the line at its position. Equipment
// and morale need their own switch and also EquipP or MoraleP; scientists need only the switch.
Laboratory::Laboratory(MM& mm, const FacilityWidgets& widgets, const FacilityTuning& tuning)
    : FacilityManager(
        mm, widgets, tuning,
        {.Opens = Menu::Lab,
         .PressedBy = AutoRow::Lab,
         .Lines = {{Scientists, Equipment, Morale}},
         .Switches = {{
             [](const MM& mm) { return mm.ScientistSit; },
             [](const MM& mm) { return mm.EquipmentSit && mm.EquipP; },
             [](const MM& mm) { return mm.MoraleSit && mm.MoraleP; },
         }},
         .SubLines = {{{Unlock::Equipment, &GameState::EquipPAT}, {Unlock::Morale, &GameState::MoralePAT}}},
         .Raises = Particle::Alpha,
         .Notes = LogGroup::Lab,
         .Boost = &GameState::OTB_Lab,
         .DataCubeShown = [](const MM& mm) { return mm.Perk_B[7]; }}) {
    // Done in the body because the base constructor runs before this class's own members are
    // initialised.
    mm.Computed.Keep(CS_Quantity, bonusToEnergy);
}

// What a level adds.

BD Laboratory::ScientistPerLevel() const {
    // The cast cuts only the DCU bonus to a whole number, before the rest is added: 2.9 counts as
    // 2, which with the closing 1 makes a base of 3. That 1 lets a level add something even when
    // every other bonus is 0.
    const double base = static_cast<int>(mm.DCU->DCUBonus(15)) + mm.PU->LabBonus() + mm.DCUI->TotalSciBonus()
                        + mm.TT->ICBonus(3, 2).ToDouble() + 1;
    return Product(BD(mm.CU->TotalScientistsBonus() * base), {
                                                                 AsPercent(mm.PS->ScientistBonus()),
                                                                 AsPercent(mm.TSR->TRBonus(15)),
                                                                 AsPercent(mm.SIHandler->Si045SpecialistBonus()),
                                                                 mm.OLT->LTBonus(1, 2),
                                                                 mm.OB->Bonus4(),
                                                             });
}

double Laboratory::EquipmentPerLevel() const {
    // With no bonuses a level adds 5 points of percent, and all that follows multiplies this base.
    const double base = static_cast<int>(mm.DCU->DCUBonus(13)) + mm.PS->BaseEquipment() + 5;
    return ProductInDouble(mm.CU->TotalEquipmentBonus() * base, {
                                                                    AsPercent(mm.PS->BLUE6_3()),
                                                                    AsPercent(mm.Rsch->AUBonus(33)),
                                                                    AsPercent(mm.Rsch->AUBonus(58)),
                                                                    AsPercent(mm.CF->BResult(14, 1)),
                                                                    AsPercent(mm.TT->ICBonus(1, 2)),
                                                                    mm.OLT->LTBonus(10, 2),
                                                                });
}

double Laboratory::MoralePerLevel() const {
    // Same build as equipment, but from a base of 10. ICBonus(1, 2) raises both lines, so a change
    // to it counts twice in the Energy.
    const double base = static_cast<int>(mm.DCU->DCUBonus(14)) + mm.PS->BaseMorale() + 10;
    return ProductInDouble(mm.CU->TotalMoraleBonus() * base, {
                                                                 AsPercent(mm.Rsch->AUBonus(60)),
                                                                 AsPercent(mm.CF->BResult(15, 1)),
                                                                 AsPercent(mm.TT->ICBonus(1, 2)),
                                                                 AsPercent(mm.TT->ICBonus(4, 1)),
                                                                 mm.OLT->LTBonus(1, 3),
                                                             });
}

// The bonuses.

double Laboratory::CSBonusPerLevel() const {
    // In percent for each cool scientist: with no bonuses one adds 100, which doubles the output.
    return 100 + mm.PS->CoolScientistsOutputBonus() + mm.PS->CoolScientistsOutputBonus2();
}

// RewardBonus is read in two units here: the reward at 30 is a percent, the one at 430 a factor.
BD Laboratory::EtcLabBonus() const {
    return Product({
        AsPercent(mm.Rsch->AUBonus(78)),
        AsPercent(mm.PU->OTLOOutput()),
        AsPercent(mm.PM->RewardBonus(Boost::Laboratory, 30)),
        AsPercent(mm.DCU->DCUBonus(40)),
        AsPercent(mm.TT->ICBonus(5, 3)),
        AsPercent(mm.Mods->ActualLABBonus()),
        AsPercent(mm.PS->O3LabBonus()),
        AsPercent(mm.SIHandler->Si003LabBonus()),
        mm.PS->TotalLabOutputBonus(),
        mm.PS->BIALabOutputBonus(1),
        mm.PS->BIALabOutputBonus(2),
        mm.PS->BIALabOutputBonus(3),
        mm.PM->RewardBonus(Boost::Laboratory, 430),
    });
}

void Laboratory::LabBonusToEnergyCalc() {
    // Equipment goes in as its plain percent number, not divided by 100, while morale and cool
    // scientists become factors. 1,000 scientists, equipment 5, morale 50 and two cool scientists
    // at 100 each give 1,000 × 5 × 1.5 × 3 = 22,500 before the other bonuses. Cool scientists add
    // up among themselves, so two make 3 times and not 4.
    bonusToEnergy = mm.Sci_Amt * CurrentEquipmentBonus() * (1 + CurrentMoraleBonus() / 100)
                    * (1 + CSBonusPerLevel() * CS_Quantity / 100) * EtcLabBonus();
}

void Laboratory::ClearBonus() {
    bonusToEnergy = 0;
    // The count is stored, so without this the next calculation would still use the cool
    // scientists from before the reset.
    CS_Quantity = 0;
}

BD Laboratory::LabBonusToDC() const {
    if (!mm.Perk_B[7]) return 0;
    // The bonus is divided before the power is taken, so a bonus equal to the divider gives
    // exactly 1.
    return Pow(bonusToEnergy / tuning.LabDCBonusDivider, tuning.LabDCBonusExponent);
}

// Dividers.

BD Laboratory::ScientistCostRedux() const {
    // These are multiplied as factors, never as percents, so a source with nothing to give must
    // return 1; a 0 would make the whole divider 0.
    return Product({mm.PS->ScientistCost(), mm.PS->ScientistCost2(), mm.DCUI->LabCostDivider1(), mm.DCU->DCUBonus(4),
                    mm.CU->TotalScientistsCostDivider(), mm.PS->InfLaboratoryCostDivider()});
}

BD Laboratory::EquipmentCostRedux() const {
    return Product({mm.CU->TotalEquipmentCostDivider(), mm.Rsch->AUBonus(42), mm.CF->BResult(14, 2),
                    mm.PS->EquipmentCost(), mm.DCUI->LabCostDivider2(), mm.PS->InfLaboratoryCostDivider()});
}

BD Laboratory::MoraleCostRedux() const {
    return Product({mm.CU->TotalMoraleCostDivider(), mm.Rsch->AUBonus(43), mm.CF->BResult(15, 2), mm.PS->MoraleCost(),
                    mm.PS->MoraleCost2(), mm.DCUI->LabCostDivider3(), mm.PS->InfLaboratoryCostDivider()});
}

// Cool scientists.

double Laboratory::CurrentCoolScientists() const {
    const double scientists = mm.Sci_Amt.ToDouble();
    double count = 0;
    if (mm.Perk_B[2]) {
        // The cap also keeps a huge number of scientists from overflowing the int that
        // SetCoolScientists() stores.
        count = std::min(20.0, std::floor(scientists / 10'000));
        // The second stage opens once the first is full and counts from 200,000 in steps of
        // 200,000, so number 21 comes at 400,000. 650,000 scientists give 20 + floor(2.25) = 22.
        if (count >= 20 && mm.Perk_B[5] && scientists > 200'000)
            count += std::min<double>(mm.SIHandler->Si100CoolScientistBonus() + 10,
                                      std::floor((scientists - 200'000) / 200'000));
    }
    // Added outside the caps and without needing Perk_B[2], so there can be cool scientists with
    // no scientists hired.
    if (mm.Perk_O[3]) count += mm.PS->OrangeBonusCSAE();
    return std::floor(count);
}

double Laboratory::MaxCoolScientistsAvailable() const {
    return (mm.Perk_B[2] ? 20 : 0) + (mm.Perk_B[5] ? 10 : 0) + mm.PS->OrangeBonusCSAE()
           + mm.SIHandler->Si100CoolScientistBonus();
}

bool Laboratory::UnitsShown() const {
    return mm.Perk_B[2] || (mm.Perk_O[3] && mm.PS->OrangeBonusCSAE() > 0);
}

void Laboratory::SetCoolScientists(bool force, bool skipRschRecalc) {
    // While a reset is under way the stored count stays as it is, unless the caller forces the
    // update.
    if (mm.SGS->Resetting() && !force) return;
    if (mm.Perk_B[2] || mm.PS->OrangeBonusCSAE() > 0) {
        // Stored before the researches are set below, since they would otherwise work with the old
        // count.
        CS_Quantity = static_cast<int>(CurrentCoolScientists());
        // Those researches count the units.
        if (!skipRschRecalc) {
            mm.Rsch->T10BonusSetter();
            mm.Rsch->T18BonusSetter();
        }
    } else {
        CS_Quantity = 0;
    }
    // The box is touched only while the menu is open.
    if (MenuIsOpen()) widgets.UnitBox->SetActive(UnitsShown());
}

bool Laboratory::UnitsCounted() const {
    // The second test covers cool scientists that come without Perk_B[2]; it relies on the count
    // last stored.
    return mm.Perk_B[2] || CS_Quantity > 0;
}

// Gains are today's gain per level times the count, so they leave out what the new levels
// themselves might raise.
FacilityManager::LineTexts Laboratory::TextsOfLines(int count) const {
    const Converter& numbers = mm.Numbers;
    return {.Values = {{numbers.NumberToString(mm.Sci_Amt, {.DecimalPlaces = 0}),
                        numbers.NumberToString(CurrentEquipmentBonus()) + "%",
                        numbers.NumberToString(CurrentMoraleBonus()) + "%"}},
            .Gains = {{"+" + numbers.NumberToString(ScientistPerLevel() * count),
                       "+" + numbers.NumberToString(EquipmentPerLevel() * count) + "%",
                       "+" + numbers.NumberToString(MoralePerLevel() * count) + "%"}}};
}

}  // namespace orvak
