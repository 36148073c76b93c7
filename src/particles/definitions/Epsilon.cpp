/*
 * Gathers the bonus sources that act on Epsilon and packs them, with its four stats, into one
 * ProducerDefinition. Output and CostReduxCommon each build a fresh list of factors from the
 * managers that MM points to, and the definition stores the functions, not their results. The
 * helpers sit in an unnamed namespace because each particle's file reuses the same names for them.
 */
#include "particles/BonusSources.h"
#include "particles/ProducerDefinition.h"

namespace orvak {
namespace {

using enum Particle;

// DUOOTOutput is keyed by the first of two neighbours: the Delta entry reaches Epsilon, and the
// Epsilon entry turns up again in Fenix's list.
Factors Output(const MM& mm) {
    return {
        mm.CU->TotalOutput(Epsilon),
        AsPercent(mm.Rsch->AUBonus(22)),
        AsPercent(mm.Rsch->AUBonus(25)),
        AsPercent(mm.Rsch->AUBonus(39)),
        AsPercent(mm.Rsch->AUBonus(62)),
        AsPercent(mm.Rsch->AUBonus(65)),
        AsPercent(mm.CF->BResult(16, 1)),
        AsPercent(mm.TC->EMBonus(5)),
        AsPercent(mm.TC->OutputBonus(Epsilon)),
        AsPercent(mm.AdMan->OutputBonus(Epsilon)),
        AsPercent(mm.PU->Out_Bonus(Epsilon)),
        AsPercent(mm.PU->OTOutput(Epsilon)),
        AsPercent(mm.PU->DUOOTOutput(Delta)),
        AsPercent(mm.PU->DUOOTOutput(Epsilon)),
        AsPercent(mm.PU->TRIOOTOutput(Delta)),
        AsPercent(mm.PS->OutputBonus(Epsilon)),
        AsPercent(mm.DCUI->OutputBonus(Epsilon)),
        AsPercent(mm.DCUI->UltimaOutput(Epsilon)),
        AsPercent(mm.TokenShop->OutBonus(Epsilon)),
        AsPercent(mm.DCU->DCUBonus(26)),
        AsPercent(mm.DCU->DCUBonus(27)),
        AsPercent(mm.DCU->DCUBonus(47)),
        AsPercent(mm.DCU->DCUBonus(50)),
        AsPercent(mm.DCU->DCUBonus(55)),
        AsPercent(mm.TT->PPBonus(2, 2)),
        AsPercent(mm.TT->PPBonus(5, 3)),
        AsPercent(mm.TSR->TRBonus(14)),
        AsPercent(mm.Mods->ActualPBonus(Epsilon)),
        AsPercent(mm.SD->OutputBonus(Epsilon)),
        mm.AllP->AllParticleBonus,
        mm.OLT->LTBonus(6, 1),
        mm.OLT->LTBonus(11, 2),
        mm.OZ->ZATBonus(7),
        mm.SCM->FinalBonus(Epsilon),
    };
}

// AUBonus, BResult and DCUBonus go in bare here though Output wraps them in AsPercent, so the
// wrapper follows the use, not the source.
Factors CostReduxCommon(const MM& mm) {
    return {
        mm.CU->TotalCostDivider(Epsilon),
        mm.PU->CostBonus(Epsilon),
        mm.PU->APCostBonus(),
        mm.PU->OTCost(Epsilon),
        mm.PS->CostBonus(Epsilon),
        mm.Rsch->AUBonus(24),
        mm.Rsch->AUBonus(52),
        mm.Rsch->AUBonus(61),
        mm.CF->BResult(17, 1),
        mm.DCU->DCUBonus(80),
    };
}

Factors Attraction(const MM& mm) {
    return {AsPercent(mm.Rsch->AUBonus(106))};
}

// Position matters: StatRow in the achievement table uses one index for this array and for
// StatLevel, so moving an entry would pair its title with another stat's level.
constexpr StatDefinition Stats[] = {
    {.Title = "Burst rate", .Icon = "grain", .Unit = "/s", .Style = {.DecimalPlaces = 2, .DecIfNeeded = 3}},
    {.Title = "Duration", .Icon = "timer", .Unit = " s", .Style = {.DecIfNeeded = 1}},
    {.Title = "Burst size", .Icon = "zoom_out_map", .Style = {.DecIfNeeded = 1}},
    {.Title = "Attraction",
     .Icon = "compress",
     .Unit = " s",
     .Style = {.DecimalPlaces = 1, .DecIfNeeded = 2},
     .Bonuses = Attraction},
};

}  // namespace

const ProducerDefinition EpsilonDefinition{
    .Stats = Stats,
    .Output = Output,
    .CostReduxCommon = CostReduxCommon,
    .AfterOutput =
        [](MM& mm) {
            // Fenix asks for the same 9 under DCUP[27], so either flag is enough.
            if (mm.DCUP[26]) mm.DCU->TierBonusSetter(9);
        },
};

}  // namespace orvak
