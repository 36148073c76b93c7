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
    void CalcBonus() override { LabBonusToEnergyCalc(); }
    void ClearBonus() override;
    BD Bonus() const override { return bonusToEnergy; }
    BD BonusToDC() const override { return LabBonusToDC(); }

private:
    void SetUnits(bool force, bool skipRschRecalc) override { SetCoolScientists(force, skipRschRecalc); }
    int Units() const override { return CS_Quantity; }
    double MaxUnits() const override { return MaxCoolScientistsAvailable(); }
    double UnitsBonus() const override { return CurrentCSbonus(); }
    bool UnitsShown() const override;
    bool UnitsCounted() const override;
    LineTexts TextsOfLines(int count) const override;

    BD bonusToEnergy;
};

}  // namespace orvak
