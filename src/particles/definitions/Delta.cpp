/*
 * Describes Delta to the Producer class with just two stats, so its output rests on their product
 * and on a long list of output factors. Neither stat has a hook, but the definition has an
 * AfterOutput step that runs once the new output is stored. Producer's loops stop at the
 * particle's stat count; the remaining places in its fixed arrays stay unused, and asking it for
 * Line(2) would dereference a null pointer.
 */
#include "particles/BonusSources.h"
#include "particles/ProducerDefinition.h"

namespace orvak {
namespace {

using enum Particle;

// The four DeltaBonus entries are multipliers, not percentages: 2, 2, 1 and 1 would make the
// output four times as large. Each must be 1 while it has no effect.
Factors Output(const MM& mm) {
    return {
        mm.CU->TotalOutput(Delta),
        AsPercent(mm.Rsch->AUBonus(20)),
        AsPercent(mm.Rsch->AUBonus(23)),
        AsPercent(mm.Rsch->AUBonus(28)),
        AsPercent(mm.Rsch->AUBonus(38)),
        AsPercent(mm.Rsch->AUBonus(55)),
        AsPercent(mm.Rsch->AUBonus(65)),
        AsPercent(mm.Rsch->AUBonus(69)),
        AsPercent(mm.CF->BResult(10, 1)),
        AsPercent(mm.CF->BResult(12, 1)),
        AsPercent(mm.CoT->OutputBonus(Delta)),
        AsPercent(mm.TC->EMBonus(5)),
        AsPercent(mm.AdMan->OutputBonus(Delta)),
        AsPercent(mm.PU->Out_Bonus(Delta)),
        AsPercent(mm.PU->DUOOTOutput(Ceti)),
        AsPercent(mm.PU->DUOOTOutput(Delta)),
        AsPercent(mm.PU->TRIOOTOutput(Delta)),
        AsPercent(mm.PU->OTOutput(Delta)),
        AsPercent(mm.PS->OutputBonus(Delta)),
        AsPercent(mm.DCUI->OutputBonus(Delta)),
        AsPercent(mm.DCUI->UltimaOutput(Delta)),
        AsPercent(mm.TokenShop->OutBonus(Delta)),
        AsPercent(mm.DCU->DCUBonus(25)),
        AsPercent(mm.DCU->DCUBonus(27)),
        AsPercent(mm.DCU->DCUBonus(34)),
        AsPercent(mm.DCU->DCUBonus(35)),
        AsPercent(mm.DCU->DCUBonus(47)),
        AsPercent(mm.DCU->DCUBonus(49)),
        AsPercent(mm.TT->PPBonus(1, 2)),
        AsPercent(mm.TT->PPBonus(5, 3)),
        AsPercent(mm.TSR->TRBonus(11)),
        AsPercent(mm.SD->OutputBonus(Delta)),
        mm.AllP->AllParticleBonus,
        mm.OLT->LTBonus(5, 2),
        mm.OLT->LTBonus(14, 1),
        mm.OZ->ZATBonus(13),
        mm.SCM->FinalBonus(Delta),
        AsPercent(mm.SIHandler->Si018DeltaOutputBonus()),
        mm.PM->DeltaBonus(490),
        mm.PM->DeltaBonus(590),
        mm.PM->DeltaBonus(690),
        mm.PM->DeltaBonus(790),
    };
}

// Delta reads DCUBonus(80) where Alpha, Beta and Ceti read DCUBonus(79), so a change to the latter
// leaves these prices as they are.
Factors CostReduxCommon(const MM& mm) {
    return {
        mm.CU->TotalCostDivider(Delta), mm.PU->CostBonus(Delta),  mm.PU->APCostBonus(),  mm.PU->OTCost(Delta),
        mm.PS->CostBonus(Delta),        mm.PS->DeltaCostBonus2(), mm.Rsch->AUBonus(18),  mm.Rsch->AUBonus(21),
        mm.Rsch->AUBonus(52),           mm.DCU->DCUBonus(11),     mm.CF->BResult(11, 2), mm.DCU->DCUBonus(80),
    };
}

Factors SpawnRate(const MM& mm) {
    return {AsPercent(static_cast<double>(mm.DCU->DCU11Bnus2())), AsPercent(mm.Rsch->AUBonus(108))};
}

// DCU11Bnus2 raises the spawn rate as well, so a factor of 1.3 from it lifts the output by 1.3 *
// 1.3 = 1.69.
Factors Lifetime(const MM& mm) {
    return {
        AsPercent(mm.Rsch->AUBonus(19)),
        AsPercent(mm.Rsch->AUBonus(109)),
        AsPercent(static_cast<double>(mm.DCU->DCU11Bnus2())),
    };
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
     .Style = {.DecimalPlaces = 2, .DecIfNeeded = 3},
     .Bonuses = Lifetime},
};

}  // namespace

const ProducerDefinition DeltaDefinition{
    .Stats = Stats,
    .Output = Output,
    .CostReduxCommon = CostReduxCommon,
    .AfterOutput =
        [](MM& mm) {
            // UpgBatcher runs this after a purchase of either stat, once for the whole batch
            // however many levels were bought, and also when only a bonus to Delta has changed. It
            // must therefore bear being repeated with the levels unchanged.
            if (mm.DCUP[25]) mm.DCU->TierBonusSetter(9);
        },
};

}  // namespace orvak
