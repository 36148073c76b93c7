/*
 * Describes Ixion as a ProducerDefinition with three stats. The shared cost list leaves out the PS
 * bonus, which comes instead as two separate factors, one on Lifetime and one on Concentration.
 * Spawn rate therefore has only the shared cost factors. Concentration also carries the one hook,
 * which asks DCU for a tier bonus.
 */
#include "particles/BonusSources.h"
#include "particles/ProducerDefinition.h"

namespace orvak {
namespace {

using enum Particle;

// DUOOTOutput(Ixion) appears in Juno's shop bonuses too, while DUOOTOutput(Helion) is the pair
// with the particle before.
Factors Output(const MM& mm) {
    return {
        mm.CU->TotalOutput(Ixion),
        AsPercent(mm.Rsch->AUBonus(72)),
        AsPercent(mm.Rsch->AUBonus(74)),
        AsPercent(mm.TC->EMBonus(6)),
        AsPercent(mm.AdMan->OutputBonus(Ixion)),
        AsPercent(mm.PU->Out_Bonus(Ixion)),
        AsPercent(mm.PU->OTOutput(Ixion)),
        AsPercent(mm.PU->DUOOTOutput(Helion)),
        AsPercent(mm.PU->DUOOTOutput(Ixion)),
        AsPercent(mm.PU->TRIOOTOutput(Gamma)),
        AsPercent(mm.PS->OutputBonus(Ixion)),
        AsPercent(mm.DCUI->OutputBonus(Ixion)),
        AsPercent(mm.DCUI->UltimaOutput(Ixion)),
        AsPercent(mm.TokenShop->OutBonus(Ixion)),
        AsPercent(mm.DCU->DCUBonus(44)),
        AsPercent(mm.DCU->DCUBonus(46)),
        AsPercent(mm.DCU->DCUBonus(51)),
        AsPercent(mm.TT->PPBonus(3, 2)),
        AsPercent(mm.TT->PPBonus(5, 3)),
        AsPercent(mm.Mods->ActualPBonus(Ixion)),
        AsPercent(mm.PM->Ixion150()),
        AsPercent(mm.SD->OutputBonus(Ixion)),
        mm.AllP->AllParticleBonus,
        mm.OLT->LTBonus(11, 4),
        mm.OZ->ZATBonus(14),
        mm.SCM->FinalBonus(Ixion),
    };
}

// Unlike the other particles' lists, this one has no TotalCostDivider entry.
Factors CostReduxCommon(const MM& mm) {
    return {
        mm.PU->CostBonus(Ixion), mm.PU->APCostBonus(),  mm.PU->OTCost(Ixion),
        mm.Rsch->AUBonus(102),   mm.Rsch->AUBonus(122),
    };
}

// It is kept apart from COCostRedux so that each perk factor cheapens its own stat and leaves the
// other's price alone.
Factors LTCostRedux(const MM& mm) {
    return {mm.PS->IxionLTCostBonus()};
}

Factors COCostRedux(const MM& mm) {
    return {mm.PS->IxionCOCostBonus()};
}

// Concentration's hook calls TierBonusSetter(16) with no DCUP test, unlike those of Epsilon, Fenix
// and Gamma.
constexpr StatDefinition Stats[] = {
    {.Title = "Spawn rate", .Icon = "grain", .Unit = "/s", .Style = {.DecimalPlaces = 1, .DecIfNeeded = 2}},
    {.Title = "Lifetime",
     .Icon = "timer",
     .Unit = " s",
     .Style = {.DecimalPlaces = 2, .DecIfNeeded = 3},
     .CostRedux = LTCostRedux},
    {.Title = "Concentration",
     .Icon = "center_focus_strong",
     .Style = {.DecIfNeeded = 1},
     .CostRedux = COCostRedux,
     .BeforeOutput = [](MM& mm) { mm.DCU->TierBonusSetter(16); }},
};

}  // namespace

const ProducerDefinition IxionDefinition{
    .Stats = Stats,
    .Output = Output,
    .CostReduxCommon = CostReduxCommon,
};

}  // namespace orvak
