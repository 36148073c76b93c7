/*
 * Describes Alpha to the Producer class: which factors raise its output and its stats, which
 * divide its prices, and how its three stats are shown. The factor lists are functions, so each
 * call reads the bonuses as they stand at that moment. Producer multiplies a list into a single
 * number and finds a stat by its position in the table, which has to match the order of the tuning
 * and the saved levels.
 */
#include "particles/BonusSources.h"
#include "particles/ProducerDefinition.h"

namespace orvak {
namespace {

using enum Particle;

// Entries outside AsPercent enter the product as they are: the fixed 1.5 turns 100 into 150. A
// bare factor that has no effect must therefore be 1, since a 0 would stop the whole output.
Factors Output(const MM& mm) {
    return {
        mm.CU->TotalOutput(Alpha),
        AsPercent(mm.Rsch->AUBonus(1)),
        AsPercent(mm.Rsch->AUBonus(2)),
        AsPercent(mm.Rsch->AUBonus(10)),
        AsPercent(mm.Rsch->AUBonus(11)),
        AsPercent(mm.Rsch->AUBonus(12)),
        AsPercent(mm.Rsch->AUBonus(29)),
        AsPercent(mm.CF->BResult(1, 1)),
        AsPercent(mm.Lab->LabBonusToEnergy()),
        AsPercent(mm.CoT->OutputBonus(Alpha)),
        AsPercent(mm.AdMan->OutputBonus(Alpha)),
        AsPercent(mm.PU->Out_Bonus(Alpha)),
        AsPercent(mm.PU->OTOutput(Alpha)),
        AsPercent(mm.PU->DUOOTOutput(Alpha)),
        AsPercent(mm.PU->TRIOOTOutput(Alpha)),
        AsPercent(mm.PS->OutputBonus(Alpha)),
        mm.PS->AlphaBonus2(),
        AsPercent(mm.DCUI->OutputBonus(Alpha)),
        AsPercent(mm.TokenShop->OutBonus(Alpha)),
        AsPercent(mm.DCU->DCUBonus(1)),
        AsPercent(mm.DCU->DCUBonus(5)),
        AsPercent(mm.DCU->DCUBonus(7)),
        AsPercent(mm.DCU->DCUBonus(23)),
        AsPercent(mm.DCUI->UltimaOutput(Alpha)),
        AsPercent(mm.TT->PPBonus(5, 1)),
        1.5,
        AsPercent(mm.TSR->TRBonus(1)),
        AsPercent(mm.SD->OutputBonus(Alpha)),
        mm.AllP->AllParticleBonus,
        mm.OLT->LTBonus(4, 1),
        mm.OLT->LTBonus(7, 1),
        mm.OLT->LTBonus(11, 1),
        mm.OZ->ZATBonus(9),
        mm.Rsch->AUBonus(111),
        mm.Rsch->AUBonus(113),
        mm.DCU->DCUBonus(76),
        mm.SCM->FinalBonus(Alpha),
        mm.PS->InfOutputBonus(Alpha),
        mm.DCU->DCUBonus(81),
        mm.Mods->Module0Bonus(),
    };
}

// These are dividers, so a larger entry makes every stat cheaper: 2 and 5 together cut a price's
// base by 10.
Factors CostReduxCommon(const MM& mm) {
    return {
        mm.PU->CostBonus(Alpha), mm.PU->APCostBonus(), mm.PU->OTCost(Alpha), mm.PS->CostBonus(Alpha),
        mm.Rsch->AUBonus(4),     mm.DCU->DCUBonus(3),  mm.DCU->DCUBonus(79),
    };
}

// DCUBonus(2) is also in Lifetime, and the output multiplies the stats, so it counts twice: a
// factor of 1.2 yields 1.44.
Factors SpawnRate(const MM& mm) {
    return {AsPercent(static_cast<double>(mm.DCU->DCUBonus(2)))};
}

Factors Lifetime(const MM& mm) {
    return {
        AsPercent(mm.PS->RED1_2()),
        AsPercent(mm.Rsch->AUBonus(3)),
        AsPercent(mm.Rsch->AUBonus(19)),
        AsPercent(static_cast<double>(mm.DCU->DCUBonus(2))),
    };
}

// Applies to Velocity alone, on top of the common dividers.
Factors VECostRedux(const MM& mm) {
    return {mm.Rsch->AUBonus(5), mm.CF->BResult(1, 2)};
}

// Output reads AUBonus(29), which is why Spawn rate has a hook that runs ahead of the new output.
// Velocity has no Bonuses, so its value follows from its level alone.
constexpr StatDefinition Stats[] = {
    {.Title = "Spawn rate",
     .Icon = "grain",
     .Unit = "/s",
     .Style = {.DecimalPlaces = 1, .DecIfNeeded = 2},
     .Bonuses = SpawnRate,
     .BeforeOutput = [](MM& mm) { mm.Rsch->SetAU029Bonus(); }},
    {.Title = "Lifetime", .Icon = "timer", .Unit = " s", .Style = TwoDecimals, .Bonuses = Lifetime},
    {.Title = "Velocity", .Icon = "speed", .Style = TwoDecimals, .CostRedux = VECostRedux},
};

}  // namespace

const ProducerDefinition AlphaDefinition{
    .Stats = Stats,
    .Output = Output,
    .CostReduxCommon = CostReduxCommon,
};

}  // namespace orvak
