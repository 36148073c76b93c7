/*
 * Describes Juno, whose output is made in two stages. The factors in Output form the product that
 * RaiseToLoopPower raises to a power, and only then do the shop bonuses multiply it. A new bonus
 * must therefore go into the right list: Output if the power should shrink it, JunoShopBonuses if
 * it should count in full.
 */
#include "particles/BonusSources.h"
#include "particles/ProducerDefinition.h"

namespace orvak {
namespace {

using enum Particle;

Factors Output(const MM& mm) {
    return {
        AsPercent(mm.AdMan->OutputBonus(Juno)),
        AsPercent(mm.DCUI->OutputBonus(Juno)),
        AsPercent(mm.SD->OutputBonus(Juno)),
        mm.AllP->AllParticleBonus,
        mm.OZ->ZATBonus(11),
        mm.SCM->FinalBonus(Juno),
        mm.CU->TotalOutput(Juno),
    };
}

// The loop techs set a power on all that goes before the shops' bonuses. It starts as the hundredth root.
BD RaiseToLoopPower(const MM& mm, BD product) {
    // At a power of 0.01 a product of 1e300 becomes 1000. A shop factor of 2 then gives 2000,
    // where inside the power it would add about 0.7%.
    return Product(Pow(product, mm.OLT->LT0Bonus1()), JunoShopBonuses(mm));
}

Factors CostReduxCommon(const MM& mm) {
    return {mm.PU->CostBonus(Juno), mm.PU->APCostBonus(), mm.PU->OTCost(Juno), mm.Rsch->AUBonus(122)};
}

constexpr StatDefinition Stats[] = {
    {.Title = "Spawn rate", .Icon = "grain", .Unit = "/s", .Style = TwoDecimals},
    {.Title = "Horizon size", .Icon = "trip_origin", .Style = TwoDecimals},
    {.Title = "Attraction", .Icon = "compress", .Style = TwoDecimals},
    {.Title = "Stability", .Icon = "anchor", .Style = TwoDecimals},
};

}  // namespace

Factors JunoShopBonuses(const MM& mm) {
    return {
        AsPercent(mm.PU->Out_Bonus(Juno)),
        AsPercent(mm.PU->OTOutput(Juno)),
        AsPercent(mm.PU->DUOOTOutput(Ixion)),
        AsPercent(mm.TokenShop->OutBonus(Juno)),
    };
}

const ProducerDefinition JunoDefinition{
    .Stats = Stats,
    .Output = Output,
    .CostReduxCommon = CostReduxCommon,
    .IdleWhileLocked = true,
    .Finish = RaiseToLoopPower,
    .AfterOutput =
        [](MM& mm) {
            for (int tier : {27, 28, 29}) mm.DCU->TierBonusSetter(tier);
        },
};

}  // namespace orvak
