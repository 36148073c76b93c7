#pragma once

#include "core/Manager.h"
#include "facilities/FacilityLine.h"
#include "facilities/FacilityWidgets.h"

namespace orvak {

struct BuyLine;

// The laboratory, where Beta's Goo hires scientists, and their equipment and morale multiply what they add to Alpha's
// Energy. Its lines are 1 scientists, 2 equipment, 3 morale.
class Laboratory : public Manager {
public:
    Laboratory(MM& mm, const FacilityWidgets& widgets, const FacilityTuning& tuning);

    // Buying.
    const FacilityLine& Line(int line) const { return lines[line]; }
    BD Cost(int line, int count) const;
    void Buy(int line, int count);  // the bulk amount from the button, or what a hold or the automation asks
    // Pays `cost` for `count` levels: a purchase as the button makes it, and with a cost of 0 and the old level the
    // rebuild of the scientists from today's amount a level.
    void Purchase(int line, const BD& cost, int count);
    void RebuildScientists();

    // What one level adds: scientists, and percent of equipment and morale.
    BD ScientistPerLevel() const;
    double EquipmentPerLevel() const;
    double MoralePerLevel() const;

    // The bonuses, in percent.
    double CurrentEquipmentBonus() const { return EquipmentPerLevel() * mm.EquipL + 5; }
    double CurrentMoraleBonus() const { return MoralePerLevel() * mm.MoraleL; }
    double CSBonusPerLevel() const;  // for each cool scientist
    double CurrentCSbonus() const { return CSBonusPerLevel() * CS_Quantity; }
    BD EtcLabBonus() const;  // a factor
    BD LabBonusToEnergy() const { return bonusToEnergy; }
    BD LabBonusToDC() const;

    // Dividers of the start costs.
    BD ScientistCostRedux() const;
    BD EquipmentCostRedux() const;
    BD MoraleCostRedux() const;

    // Cool scientists: one for every 10,000 scientists up to 20, and with perk B5 one more for every 200,000 after.
    int CS_Quantity = 0;
    double CurrentCoolScientists() const;
    double MaxCoolScientistsAvailable() const;
    void SetCoolScientists(bool force, bool skipRschRecalc);

    void LabBonusToEnergyCalc();
    void ClearBonus();  // on a reset, until the next recomputation
    void CheckEverything(bool force);
    void LabCalcTick();
    void LabTextUpdateTick();
    void LabGeneralUpgradeBatcher();
    void SetAllLabBulkBuyTexts(bool all);

private:
    void Start() override;

    bool MenuIsOpen() const;
    void OpenLabMenuBatcher();
    void CheckAccess();
    void ResourceTextUpdater();
    void LabMainTextBatcher();
    bool UnitsShown() const;

    const FacilityWidgets widgets;
    const FacilityTuning tuning;
    Numbered<FacilityLine, 1, 3> lines;
    BD bonusToEnergy;
};

}  // namespace orvak
