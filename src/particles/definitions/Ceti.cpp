/*
 * Describes Ceti to the Producer class: four stats, each with bonuses to its value, and one list
 * of dividers that all their prices share. It is plain data with no hooks, so a purchase here
 * leads straight to a new output. Producer calls the factor lists when it needs them, and nothing
 * in them is stored between calls.
 */
#include "particles/BonusSources.h"
#include "particles/ProducerDefinition.h"

namespace orvak {
namespace {

using enum Particle;

// Bonuses of neighbours count here too: DUOOTOutput(Beta) is shared with Beta, DUOOTOutput(Ceti)
// with Delta, and FenixInstBonusToCeti comes from Fenix's side. A change to one of them has to be
// followed by Ceti's own OutputTick, not only by the neighbour's.
Factors Output(const MM& mm) {
    return {
        mm.CU->TotalOutput(Ceti),
        AsPercent(mm.Rsch->AUBonus(14)),
        AsPercent(mm.Rsch->AUBonus(28)),
        AsPercent(mm.Rsch->AUBonus(37)),
        AsPercent(mm.Rsch->AUBonus(62)),
        AsPercent(mm.Rsch->AUBonus(65)),
        AsPercent(mm.Rsch->AUBonus(71)),
        AsPercent(mm.Rsch->AUBonus(74)),
        AsPercent(mm.CF->BResult(4, 1)),
        AsPercent(mm.CF->BResult(6, 1)),
        AsPercent(mm.Inst->FenixInstBonusToCeti()),
        AsPercent(mm.CoT->OutputBonus(Ceti)),
        AsPercent(mm.TC->EMBonus(2)),
        AsPercent(mm.AdMan->OutputBonus(Ceti)),
        AsPercent(mm.PU->Out_Bonus(Ceti)),
        AsPercent(mm.PU->OTOutput(Ceti)),
        AsPercent(mm.PU->DUOOTOutput(Beta)),
        AsPercent(mm.PU->DUOOTOutput(Ceti)),
        AsPercent(mm.PU->TRIOOTOutput(Alpha)),
        AsPercent(mm.PS->OutputBonus(Ceti)),
        AsPercent(mm.DCUI->OutputBonus(Ceti)),
        AsPercent(mm.DCUI->UltimaOutput(Ceti)),
        AsPercent(mm.TokenShop->OutBonus(Ceti)),
        AsPercent(mm.DCU->DCUBonus(5)),
        AsPercent(mm.DCU->DCUBonus(7)),
        AsPercent(mm.DCU->DCUBonus(27)),
        AsPercent(mm.DCU->DCUBonus(47)),
        AsPercent(mm.DCU->DCUBonus(49)),
        AsPercent(mm.TT->PPBonus(1, 2)),
        AsPercent(mm.TT->PPBonus(5, 2)),
        AsPercent(mm.TSR->TRBonus(8)),
        AsPercent(mm.Mods->ActualPBonus(Ceti)),
        AsPercent(mm.SD->OutputBonus(Ceti)),
        mm.AllP->AllParticleBonus,
        mm.OLT->LTBonus(5, 1),
        mm.OLT->LTBonus(15, 1),
        mm.OZ->ZATBonus(6),
        mm.SCM->FinalBonus(Ceti),
        mm.PS->InfOutputBonus(Ceti),
    };
}

// No Ceti stat has a CostRedux, so apart from the CostBonus that Producer adds for each stat, this
// list is the whole divider.
Factors CostReduxCommon(const MM& mm) {
    return {
        mm.CU->TotalCostDivider(Ceti), mm.PU->CostBonus(Ceti), mm.PU->APCostBonus(), mm.PU->OTCost(Ceti),
        mm.PS->CostBonus(Ceti),        mm.Rsch->AUBonus(13),   mm.Rsch->AUBonus(61), mm.DCU->DCUBonus(79),
    };
}

Factors SpawnRate(const MM& mm) {
    return {AsPercent(mm.Rsch->AUBonus(17)), AsPercent(mm.Rsch->AUBonus(108))};
}

Factors Lifetime(const MM& mm) {
    return {AsPercent(mm.Rsch->AUBonus(19)), AsPercent(mm.Rsch->AUBonus(109))};
}

Factors Intensity(const MM& mm) {
    return {AsPercent(mm.Rsch->AUBonus(15))};
}

// AUBonus(15) lifts Intensity too, so the output feels it squared: a factor of 1.5 gives 2.25.
// AUBonus(107) lifts Trail life alone.
Factors TrailLife(const MM& mm) {
    return {AsPercent(mm.Rsch->AUBonus(15)), AsPercent(mm.Rsch->AUBonus(107))};
}

// Producer multiplies all four values, so doubling any one of them doubles the output.
constexpr StatDefinition Stats[] = {
    {.Title = "Spawn rate",
     .Icon = "grain",
     .Unit = "/s",
     .Style = {.DecimalPlaces = 1, .DecIfNeeded = 2},
     .Bonuses = SpawnRate},
    {.Title = "Lifetime", .Icon = "timer", .Unit = " s", .Style = TwoDecimals, .Bonuses = Lifetime},
    {.Title = "Intensity", .Icon = "flare", .Style = {.DecimalPlaces = 2, .DecIfNeeded = 3}, .Bonuses = Intensity},
    {.Title = "Trail life",
     .Icon = "gesture",
     .Unit = " s",
     .Style = {.DecimalPlaces = 1, .DecIfNeeded = 2},
     .Bonuses = TrailLife},
};

}  // namespace

// The fields left out keep their defaults: without Finish, the plain product is the output.
const ProducerDefinition CetiDefinition{
    .Stats = Stats,
    .Output = Output,
    .CostReduxCommon = CostReduxCommon,
};

}  // namespace orvak
