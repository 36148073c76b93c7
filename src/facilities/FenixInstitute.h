#pragma once

#include "facilities/FacilityManager.h"

namespace orvak {

// The Fenix institute, whose rebirthologists, DNA infusion and foundations, all bought with Fenix, multiply Ceti. Its
// lines are 1 rebirthologists, 2 DNA infusion, 3 foundations. Held with singularity item 15, a line buys all it can.
class FenixInstitute : public FacilityManager {
public:
    FenixInstitute(MM& mm, const FacilityWidgets& widgets, const FacilityTuning& tuning);

    // What one level adds: rebirthologists, and percent of DNA infusion and foundations.
    BD RebirthologistsPerLevel() const;
    BD StaffPerLevel() const override { return RebirthologistsPerLevel(); }
    double DNAInfusePerLevel() const;
    double FoundationsPerLevel() const;

    // The bonuses, in percent.
    double CurrentDNAInfuseBonus() const { return DNAInfusePerLevel() * mm.DnaL + 5; }
    double CurrentFoundationsBonus() const { return FoundationsPerLevel() * mm.FoundL; }
    double ReGenesistBonusPer() const;  // for each ReGenesist
    BD EtcFenixInstBonus() const;       // a factor
    BD FenixInstBonusToCeti() const { return bonusToCeti; }
    BD FenixInstToDC() const;

    // Dividers of the start costs.
    BD RebirthologistCostRedux() const;
    BD DNAInfuseCostRedux() const;
    BD FoundationsCostRedux() const;

    // ReGenesists: one for every 50,000 rebirthologists up to 20; with perk O4 one more for every 10 million after, up
    // to 25; with O6 as well one more for every 100 million after, up to 30.
    int RG_Quantity = 0;
    double CurrentReGenesists() const;
    double MaxRegenesistsAvailable() const;
    void SetReGenesists(bool force, bool skipRschRecalc);

    // As many levels as the Fenix pays for, up to where the line's buy-max stops.
    void BuyMax(int line) override;

    void FenixInstBonusToCetiCalc();
    void CalcBonus() override { FenixInstBonusToCetiCalc(); }
    void ClearBonus() override;
    BD Bonus() const override { return bonusToCeti; }
    BD BonusToDC() const override { return FenixInstToDC(); }

private:
    // Rebirthologists join one level at a time, each at the amount of its moment, and the ReGenesists that every fifth
    // brings raise the rest.
    void Hire(int levels, const BD& perLevel) override;
    void SetUnits(bool force, bool skipRschRecalc) override { SetReGenesists(force, skipRschRecalc); }
    int Units() const override { return RG_Quantity; }
    double MaxUnits() const override { return MaxRegenesistsAvailable(); }
    double UnitsBonus() const override { return RG_Quantity * ReGenesistBonusPer(); }
    bool UnitsShown() const override { return mm.Perk_O[1]; }
    bool UnitsCounted() const override { return mm.Perk_O[1]; }
    LineTexts TextsOfLines(int count) const override;

    BD bonusToCeti;
};

}  // namespace orvak
