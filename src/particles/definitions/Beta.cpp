/*
 * Describes Beta to the Producer class through four stats, their bonuses and the dividers of their
 * prices. Producer multiplies the four stat values together and then applies the Output list, so a
 * bonus to a stat and a bonus to the output both scale the same rate. The anonymous namespace lets
 * names such as Output and Stats recur in each particle's definition without clashing at link
 * time.
 */
#include "particles/BonusSources.h"
#include "particles/ProducerDefinition.h"

namespace orvak {
namespace {

using enum Particle;

// Some entries are keyed on Alpha and not on Beta: DUOOTOutput(Alpha) is in Alpha's list too, and
// TRIOOTOutput(Alpha) in those of Alpha and Ceti. When such a bonus changes, each of these
// producers needs its own OutputTick.
Factors Output(const MM& mm) {
    return {
        mm.CU->TotalOutput(Beta),
        AsPercent(mm.Rsch->AUBonus(6)),
        AsPercent(mm.Rsch->AUBonus(11)),
        AsPercent(mm.Rsch->AUBonus(12)),
        AsPercent(mm.Rsch->AUBonus(31)),
        AsPercent(mm.Rsch->AUBonus(36)),
        AsPercent(mm.Rsch->AUBonus(56)),
        AsPercent(mm.CF->BResult(13, 1)),
        AsPercent(mm.Archive->ArchiveBonusToGoo()),
        AsPercent(mm.CoT->OutputBonus(Beta)),
        AsPercent(mm.TC->EMBonus(2)),
        AsPercent(mm.AdMan->OutputBonus(Beta)),
        AsPercent(mm.PU->Out_Bonus(Beta)),
        AsPercent(mm.PU->OTOutput(Beta)),
        AsPercent(mm.PU->DUOOTOutput(Alpha)),
        AsPercent(mm.PU->DUOOTOutput(Beta)),
        AsPercent(mm.PU->TRIOOTOutput(Alpha)),
        AsPercent(mm.PS->OutputBonus(Beta)),
        AsPercent(mm.DCUI->OutputBonus(Beta)),
        AsPercent(mm.DCUI->UltimaOutput(Beta)),
        AsPercent(mm.TokenShop->OutBonus(Beta)),
        AsPercent(mm.DCU->DCUBonus(5)),
        AsPercent(mm.DCU->DCUBonus(7)),
        AsPercent(mm.DCU->DCUBonus(27)),
        AsPercent(mm.DCU->DCUBonus(47)),
        AsPercent(mm.DCU->DCUBonus(49)),
        AsPercent(mm.DCU->DCUBonus(55)),
        AsPercent(mm.TT->PPBonus(1, 2)),
        AsPercent(mm.TT->PPBonus(3, 1)),
        AsPercent(mm.TT->PPBonus(5, 1)),
        1.5,
        AsPercent(mm.TSR->TRBonus(5)),
        AsPercent(mm.TSR->TRBonus(17)),
        AsPercent(mm.TSR->TRBonus(26)),
        AsPercent(mm.Mods->ActualPBonus(Beta)),
        AsPercent(mm.SD->OutputBonus(Beta)),
        mm.AllP->AllParticleBonus,
        mm.OLT->LTBonus(1, 1),
        mm.OLT->LTBonus(13, 1),
        mm.OZ->ZATBonus(2),
        mm.SCM->FinalBonus(Beta),
        mm.PS->InfOutputBonus(Beta),
    };
}

// Read for the price of every Beta stat, whereas SZCostRedux below reaches only one.
Factors CostReduxCommon(const MM& mm) {
    return {
        mm.CU->TotalCostDivider(Beta), mm.PU->CostBonus(Beta), mm.PU->APCostBonus(), mm.PU->OTCost(Beta),
        mm.PS->CostBonus(Beta),        mm.Rsch->AUBonus(54),   mm.DCU->DCUBonus(79),
    };
}

// AUBonus(17) also speeds up Ceti's spawn rate, and AUBonus(108) those of Ceti and Delta;
// AUBonus(59) is in this list alone of the four.
Factors SpawnRate(const MM& mm) {
    return {AsPercent(mm.Rsch->AUBonus(17)), AsPercent(mm.Rsch->AUBonus(59)), AsPercent(mm.Rsch->AUBonus(108))};
}

Factors Lifetime(const MM& mm) {
    return {AsPercent(mm.Rsch->AUBonus(19)), AsPercent(mm.Rsch->AUBonus(109))};
}

Factors Attraction(const MM& mm) {
    return {AsPercent(mm.Rsch->AUBonus(9)), AsPercent(mm.Rsch->AUBonus(16))};
}

Factors SphereSize(const MM& mm) {
    return {AsPercent(mm.Rsch->AUBonus(9)), AsPercent(mm.PS->BLUE1_2())};
}

Factors SZCostRedux(const MM& mm) {
    return {mm.Rsch->AUBonus(8), mm.CF->BResult(13, 2)};
}

// The position in this table is the stat number used for levels, tuning and widgets, so moving an
// entry would attach it to another stat's level and price. Sphere size alone has dividers of its
// own and a hook, which runs after its purchase and before the output is worked out.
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
    {.Title = "Attraction", .Icon = "compress", .Style = {.DecimalPlaces = 2, .DecIfNeeded = 3}, .Bonuses = Attraction},
    {.Title = "Sphere size",
     .Icon = "blur_circular",
     .Style = {.DecimalPlaces = 2, .DecIfNeeded = 3},
     .Bonuses = SphereSize,
     .CostRedux = SZCostRedux,
     .BeforeOutput = [](MM& mm) { mm.Rsch->SetAU030Bonus(); }},
};

}  // namespace

const ProducerDefinition BetaDefinition{
    .Stats = Stats,
    .Output = Output,
    .CostReduxCommon = CostReduxCommon,
};

}  // namespace orvak
