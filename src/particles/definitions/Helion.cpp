/*
 * Describes Helion as a ProducerDefinition from two factor lists and two stats. It is the plainest
 * kind: neither stat has bonuses or cost factors of its own, and there are no hooks, so what acts
 * on Helion here goes through Output or CostReduxCommon. Both read their managers through a const
 * MM each time they are called.
 */
#include "particles/BonusSources.h"
#include "particles/ProducerDefinition.h"

namespace orvak {
namespace {

using enum Particle;

// HelionBonus is asked three times, with 110, 125 and 145, and each answer is a factor of its own
// rather than part of one sum. Two bonuses of 1.5 multiplied together give 2.25, not 2.
Factors Output(const MM& mm) {
    return {
        mm.CU->TotalOutput(Helion),
        AsPercent(mm.Rsch->AUBonus(66)),
        AsPercent(mm.Rsch->AUBonus(69)),
        AsPercent(mm.TC->EMBonus(6)),
        AsPercent(mm.TC->OutputBonus(Helion)),
        AsPercent(mm.AdMan->OutputBonus(Helion)),
        AsPercent(mm.PU->Out_Bonus(Helion)),
        AsPercent(mm.PU->OTOutput(Helion)),
        AsPercent(mm.PU->DUOOTOutput(Gamma)),
        AsPercent(mm.PU->DUOOTOutput(Helion)),
        AsPercent(mm.PU->TRIOOTOutput(Gamma)),
        AsPercent(mm.PS->OutputBonus(Helion)),
        AsPercent(mm.DCUI->OutputBonus(Helion)),
        AsPercent(mm.DCUI->UltimaOutput(Helion)),
        AsPercent(mm.TokenShop->OutBonus(Helion)),
        AsPercent(mm.DCU->DCUBonus(34)),
        AsPercent(mm.DCU->DCUBonus(46)),
        AsPercent(mm.DCU->DCUBonus(51)),
        AsPercent(mm.TT->PPBonus(3, 2)),
        AsPercent(mm.TT->PPBonus(5, 2)),
        AsPercent(mm.PM->HelionBonus(110)),
        AsPercent(mm.PM->HelionBonus(125)),
        AsPercent(mm.PM->HelionBonus(145)),
        AsPercent(mm.SIHandler->Si009HelionBonus()),
        AsPercent(mm.SD->OutputBonus(Helion)),
        mm.AllP->AllParticleBonus,
        mm.OLT->LTBonus(10, 1),
        mm.OLT->LTBonus(15, 2),
        mm.OZ->ZATBonus(10),
        mm.SCM->FinalBonus(Helion),
    };
}

// AUBonus(102) is shared with Ixion, and AUBonus(122) with Gamma, Ixion and Juno.
Factors CostReduxCommon(const MM& mm) {
    return {
        mm.CU->TotalCostDivider(Helion), mm.PU->CostBonus(Helion), mm.PU->APCostBonus(),  mm.PU->OTCost(Helion),
        mm.PS->CostBonus(Helion),        mm.Rsch->AUBonus(102),    mm.Rsch->AUBonus(122),
    };
}

constexpr StatDefinition Stats[] = {
    {.Title = "Spawn rate", .Icon = "grain", .Unit = "/s", .Style = {.DecimalPlaces = 2, .DecIfNeeded = 3}},
    {.Title = "Lifetime", .Icon = "timer", .Unit = " s", .Style = {.DecimalPlaces = 2, .DecIfNeeded = 3}},
};

}  // namespace

const ProducerDefinition HelionDefinition{
    .Stats = Stats,
    .Output = Output,
    .CostReduxCommon = CostReduxCommon,
};

}  // namespace orvak
