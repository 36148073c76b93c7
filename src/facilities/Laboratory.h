#pragma once

#include "facilities/FacilityManager.h"

namespace orvak {

// The laboratory, where Beta's Goo hires scientists, and their equipment and morale multiply what they add to Alpha's
// Energy. Its lines are 1 scientists, 2 equipment, 3 morale.
class Laboratory : public FacilityManager {
public:
    Laboratory(MM& mm, const FacilityWidgets& widgets, const FacilityTuning& tuning);

    // What one level adds: scientists, and percent of equipment and morale.
    BD ScientistPerLevel() const;
    BD StaffPerLevel() const override { return ScientistPerLevel(); }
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
    void CalcTick() override { LabCalcTick(); }
    void LabTextUpdateTick();
    void LabGeneralUpgradeBatcher();
    void GeneralUpgradeBatcher() override { LabGeneralUpgradeBatcher(); }
    void SetAllLabBulkBuyTexts(bool all);

private:
    void Start() override;

    void OpenMenuBatcher() override;
    void CheckAccess();
    void ResourceTextUpdater();
    void LabMainTextBatcher();
    bool UnitsShown() const;

    BD bonusToEnergy;
};

}  // namespace orvak
