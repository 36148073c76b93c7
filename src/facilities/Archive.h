#pragma once

#include "facilities/FacilityManager.h"

namespace orvak {

// The archive, whose arch-bots, bought with Ceti, multiply Beta's Goo, and with them its trinkets (Delta) and outposts
// (Epsilon). Its lines are 1 arch-bots, 2 trinkets, 3 outposts, each with a level cap.
class Archive : public FacilityManager {
public:
    Archive(MM& mm, const FacilityWidgets& widgets, const FacilityTuning& tuning);

    // What one level adds: arch-bots, and percent of trinkets and outposts.
    BD ArcheologistsPerLevel() const;
    BD StaffPerLevel() const override { return ArcheologistsPerLevel(); }
    double TrinketsPerLevel() const;
    double OutpostsPerLevel() const;

    // The bonuses, in percent.
    double CurrentTrinketsBonus() const { return 5 + mm.TrinketsL * TrinketsPerLevel(); }
    double CurrentOutpostsBonus() const { return mm.OutpostsL * OutpostsPerLevel(); }
    double AEBonusPerLevel() const;  // for each archive expert
    BD EtcArchiveBonus() const;      // a factor
    BD ArchiveBonusToGoo() const { return bonusToGoo; }
    BD ArchiveBonusToDC() const;

    // Dividers of the start costs.
    BD ArchbotCostRedux() const;
    BD TrinketsCostRedux() const;
    BD OutpostCostRedux() const;

    // Archive experts: one for every 25,000 arch-bots up to 20, and with perk Y6 one more for every 500,000 after.
    int AE_Quantity = 0;
    double CurrentArchiveExperts() const;
    double MaxArchiveExpertsAvailable() const;
    void SetArchiveExperts(bool force, bool skipRschRecalc);

    void ArchiveBonusToGooCalc();
    void CalcBonus() override { ArchiveBonusToGooCalc(); }
    void ClearBonus() override;
    BD Bonus() const override { return bonusToGoo; }
    BD BonusToDC() const override { return ArchiveBonusToDC(); }

private:
    void SetUnits(bool force, bool skipRschRecalc) override { SetArchiveExperts(force, skipRschRecalc); }
    int Units() const override { return AE_Quantity; }
    double MaxUnits() const override { return MaxArchiveExpertsAvailable(); }
    double UnitsBonus() const override { return AE_Quantity * AEBonusPerLevel(); }
    bool UnitsShown() const override;
    bool UnitsCounted() const override;
    LineTexts TextsOfLines(int count) const override;

    BD bonusToGoo;
};

}  // namespace orvak
