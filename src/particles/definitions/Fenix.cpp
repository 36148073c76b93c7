/*
 * Describes Fenix as a ProducerDefinition: the factors of its output, the cost factors that its
 * stats share, and three stats. Bonuses that act on a single stat stay out of the shared lists and
 * hang on that stat's own entry, as SpawnRate and Lifetime do. Each list is read anew from MM on
 * every call, so it holds no state between calls.
 */
#include "particles/BonusSources.h"
#include "particles/ProducerDefinition.h"

namespace orvak {
namespace {

using enum Particle;

// The bare 2 comes from no manager, so it is in the list whatever the player owns. A new
// percentage bonus needs AsPercent, as its neighbours have; a ready factor such as
// AllParticleBonus doesn't.
Factors Output(const MM& mm) {
    return {
        mm.CU->TotalOutput(Fenix),
        AsPercent(mm.Rsch->AUBonus(40)),
        AsPercent(mm.Rsch->AUBonus(56)),
        AsPercent(mm.TC->EMBonus(5)),
        AsPercent(mm.TC->OutputBonus(Fenix)),
        AsPercent(mm.AdMan->OutputBonus(Fenix)),
        AsPercent(mm.PU->Out_Bonus(Fenix)),
        AsPercent(mm.PU->OTOutput(Fenix)),
        AsPercent(mm.PU->DUOOTOutput(Epsilon)),
        AsPercent(mm.PU->DUOOTOutput(Fenix)),
        AsPercent(mm.PU->TRIOOTOutput(Delta)),
        AsPercent(mm.PS->OutputBonus(Fenix)),
        AsPercent(mm.DCUI->OutputBonus(Fenix)),
        AsPercent(mm.DCUI->UltimaOutput(Fenix)),
        AsPercent(mm.TokenShop->OutBonus(Fenix)),
        AsPercent(mm.DCU->DCUBonus(22)),
        AsPercent(mm.DCU->DCUBonus(47)),
        AsPercent(mm.DCU->DCUBonus(50)),
        AsPercent(mm.DCU->DCUBonus(55)),
        AsPercent(mm.TT->PPBonus(2, 2)),
        AsPercent(mm.TT->PPBonus(5, 1)),
        2,
        AsPercent(mm.TSR->TRBonus(20)),
        AsPercent(mm.Mods->ActualPBonus(Fenix)),
        AsPercent(mm.SD->OutputBonus(Fenix)),
        mm.AllP->AllParticleBonus,
        mm.OLT->LTBonus(5, 3),
        mm.OLT->LTBonus(14, 2),
        mm.OZ->ZATBonus(3),
        mm.SCM->FinalBonus(Fenix),
    };
}

// AUBonus(52) and DCUBonus(80) also stand in Epsilon's list, so a change to either source moves
// the costs of both particles.
Factors CostReduxCommon(const MM& mm) {
    return {
        mm.CU->TotalCostDivider(Fenix), mm.PU->CostBonus(Fenix), mm.PU->APCostBonus(),
        mm.PU->OTCost(Fenix),           mm.PS->CostBonus(Fenix), mm.Rsch->AUBonus(52),
        mm.Rsch->AUBonus(54),           mm.CF->BResult(2, 2),    mm.DCU->DCUBonus(80),
    };
}

Factors SpawnRate(const MM& mm) {
    return {AsPercent(mm.Rsch->AUBonus(59)), AsPercent(mm.Rsch->AUBonus(108))};
}

Factors Lifetime(const MM& mm) {
    return {AsPercent(mm.Rsch->AUBonus(109))};
}

constexpr StatDefinition Stats[] = {
    {.Title = "Spawn rate",
     .Icon = "grain",
     .Unit = "/s",
     .Style = {.DecimalPlaces = 1, .DecIfNeeded = 2},
     .Bonuses = SpawnRate},
    {.Title = "Lifetime",
     .Icon = "timer",
     .Unit = " s",
     .Style = {.DecimalPlaces = 1, .DecIfNeeded = 2},
     .Bonuses = Lifetime},
    {.Title = "Horizon",
     .Icon = "wb_twilight",
     .Style = {.DecimalPlaces = 2, .DecIfNeeded = 3},
     .BeforeOutput =
         [](MM& mm) {
             // Horizon has no bonus list, only this hook. It takes MM by non-const reference,
             // where the lists take it const.
             if (mm.DCUP[27]) mm.DCU->TierBonusSetter(9);
         }},
};

}  // namespace

const ProducerDefinition FenixDefinition{
    .Stats = Stats,
    .Output = Output,
    .CostReduxCommon = CostReduxCommon,
};

}  // namespace orvak
