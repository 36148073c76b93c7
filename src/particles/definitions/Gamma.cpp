/*
 * Describes Gamma as a ProducerDefinition with two stats. Its costs draw on two levels:
 * CostReduxCommon goes on the definition and serves both stats, while SRCostRedux and VOCostRedux
 * each hang on one stat. Output feeds the production side, and the AfterOutput hook asks DCU for a
 * tier bonus once its flag is set.
 */
#include "particles/BonusSources.h"
#include "particles/ProducerDefinition.h"

namespace orvak {
namespace {

using enum Particle;

// TRIOOTOutput(Gamma) is read by Helion and Ixion as well, being keyed by the first of three
// neighbours. DUOOTOutput(Fenix) likewise belongs to the pair of Fenix and Gamma.
Factors Output(const MM& mm) {
    return {
        mm.CU->TotalOutput(Gamma),
        AsPercent(mm.Rsch->AUBonus(46)),
        AsPercent(mm.Rsch->AUBonus(47)),
        AsPercent(mm.CF->BResult(7, 1)),
        AsPercent(mm.TC->EMBonus(6)),
        AsPercent(mm.TC->OutputBonus(Gamma)),
        AsPercent(mm.AdMan->OutputBonus(Gamma)),
        AsPercent(mm.PU->Out_Bonus(Gamma)),
        AsPercent(mm.PU->OTOutput(Gamma)),
        AsPercent(mm.PU->DUOOTOutput(Fenix)),
        AsPercent(mm.PU->DUOOTOutput(Gamma)),
        AsPercent(mm.PU->TRIOOTOutput(Gamma)),
        AsPercent(mm.PS->OutputBonus(Gamma)),
        AsPercent(mm.DCUI->OutputBonus(Gamma)),
        AsPercent(mm.DCUI->UltimaOutput(Gamma)),
        AsPercent(mm.TokenShop->OutBonus(Gamma)),
        AsPercent(mm.DCU->DCUBonus(31)),
        AsPercent(mm.DCU->DCUBonus(33)),
        AsPercent(mm.DCU->DCUBonus(47)),
        AsPercent(mm.DCU->DCUBonus(50)),
        AsPercent(mm.TT->PPBonus(1, 1)),
        AsPercent(mm.TT->PPBonus(2, 1)),
        AsPercent(mm.TT->PPBonus(2, 2)),
        AsPercent(mm.TT->PPBonus(5, 2)),
        AsPercent(mm.TT->ICBonus(2, 2)),
        2,
        AsPercent(mm.SD->OutputBonus(Gamma)),
        mm.AllP->AllParticleBonus,
        mm.OLT->LTBonus(8, 2),
        mm.OLT->LTBonus(11, 3),
        mm.OZ->ZATBonus(5),
        mm.SCM->FinalBonus(Gamma),
    };
}

// Both AUBonus numbers differ from those in Output. AUBonus(122) is shared with Helion, Ixion and
// Juno, so it can't be retuned for Gamma alone.
Factors CostReduxCommon(const MM& mm) {
    return {
        mm.CU->TotalCostDivider(Gamma), mm.PU->CostBonus(Gamma), mm.PU->APCostBonus(), mm.PS->CostBonus(Gamma),
        mm.PU->OTCost(Gamma),           mm.Rsch->AUBonus(50),    mm.CF->BResult(7, 2), mm.Rsch->AUBonus(122),
    };
}

Factors SpawnRate(const MM& mm) {
    return {AsPercent(mm.Rsch->AUBonus(110))};
}

// This factor is for the spawn rate only; in CostReduxCommon it would reach Volatility too.
Factors SRCostRedux(const MM& mm) {
    return {mm.PS->GammaSRCostBonus()};
}

Factors VOCostRedux(const MM& mm) {
    return {mm.PS->GammaVOCostBonus()};
}

// Designated initialisers must keep the order in which StatDefinition declares its fields, so
// CostRedux has to follow Bonuses.
constexpr StatDefinition Stats[] = {
    {.Title = "Spawn rate",
     .Icon = "grain",
     .Unit = "/s",
     .Style = {.DecIfNeeded = 1},
     .Bonuses = SpawnRate,
     .CostRedux = SRCostRedux},
    {.Title = "Volatility",
     .Icon = "waves",
     .Unit = " s",
     .Style = {.DecimalPlaces = 2, .DecIfNeeded = 3},
     .CostRedux = VOCostRedux},
};

}  // namespace

const ProducerDefinition GammaDefinition{
    .Stats = Stats,
    .Output = Output,
    .CostReduxCommon = CostReduxCommon,
    .AfterOutput =
        [](MM& mm) {
            // Flag 31 is also the number of a DCUBonus that Output reads.
            if (mm.DCUP[31]) mm.DCU->TierBonusSetter(11);
        },
};

}  // namespace orvak
