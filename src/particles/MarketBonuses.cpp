/*
 * Lists the factors of the Energy price's three terms and of the two upgrade lines' cost
 * reductions. Market multiplies each list into one number: the bonuses scale what a line's level
 * gives, the reductions divide its starting cost. Since the three terms are multiplied in turn, a
 * source that stands in two lists counts twice in the final price.
 */
#include "particles/BonusSources.h"
#include "particles/Market.h"

namespace orvak {

// OTTYOutput stands here and among the price bonuses, so a factor of 1.5 from it raises the final
// price 2.25 times. The plain 2 applies without any condition.
Factors BuyersBonuses(const MM& mm) {
    return {
        mm.CU->TotalBuyersAmount(),
        AsPercent(mm.Rsch->AUBonus(32)),
        AsPercent(mm.Rsch->AUBonus(45)),
        AsPercent(mm.CF->BResult(3, 1)),
        AsPercent(mm.PU->BUBonus()),
        AsPercent(mm.PU->OTBUOutput()),
        AsPercent(mm.PU->OTTYOutput()),
        AsPercent(mm.PS->WhiteBuyersBonus()),
        AsPercent(mm.PS->BurgundyBUBonus()),
        AsPercent(mm.PS->LimeBUBonus()),
        AsPercent(mm.PS->YellowAEBUBonus1()),
        mm.PS->YellowAEBUBonus2(),
        AsPercent(mm.DCUI->BUUltimaOutput()),
        AsPercent(static_cast<double>(mm.DCU->DCUBonus(6))),
        2,
        mm.OLT->LTBonus(3, 2),
        mm.OLT->LTBonus(13, 2),
        mm.OB->Bonus3(),
    };
}

// As in the list above, AsPercent marks the sources that give percent; wrapping a multiplier, or
// leaving a percentage bare, would change the price for the whole game.
Factors EnergyPriceBonuses(const MM& mm) {
    return {
        mm.CU->TotalEnergyPrice(),
        AsPercent(mm.Rsch->AUBonus(7)),
        AsPercent(mm.Rsch->AUBonus(27)),
        AsPercent(mm.Rsch->AUBonus(30)),
        AsPercent(mm.CF->BResult(2, 1)),
        AsPercent(mm.PS->ArchiveEPFromArchbots()),
        AsPercent(mm.PS->ArchiveEPFromTrinkets()),
        AsPercent(mm.PS->ArchiveEPFromOutposts()),
        AsPercent(mm.PS->PurpleEPBonus()),
        AsPercent(mm.PS->OrangeEPFromDNAFound()),
        AsPercent(mm.TT->ICBonus(3, 1)),
        AsPercent(mm.PU->EP_Out_Bonus()),
        AsPercent(mm.PU->OTEPOutput()),
        AsPercent(mm.PU->OTTYOutput()),
        AsPercent(mm.PS->WhiteEPBonus()),
        AsPercent(mm.PS->BurgundyEPBonus()),
        AsPercent(mm.PS->LimeEPBonus()),
        AsPercent(mm.DCUI->EPUltimaOutput()),
        AsPercent(mm.DCU->DCUBonus(9)),
        AsPercent(mm.DCU->DCUBonus(29)),
        1.5,
        AsPercent(mm.TSR->TRBonus(2)),
        AsPercent(mm.TSR->TRBonus(4)),
        AsPercent(mm.TSR->TRBonus(9)),
        AsPercent(mm.TSR->TRBonus(22)),
        AsPercent(mm.SD->EPBonus()),
        mm.OLT->LTBonus(3, 1),
        mm.OLT->LTBonus(8, 1),
        mm.TT->PPBonus(6, 2),
        mm.TT->ICBonus(6, 2),
        mm.SCM->FinalCashBonus(),
    };
}

// Market doubles this product, so CashBonus is 2 when all three factors are 1.
Factors CashBonuses(const MM& mm) {
    return {mm.DR->DailyCashBonus(), AsPercent(mm.TokenShop->CashBonus()), AsPercent(mm.AdMan->CashBonus())};
}

// These are divisors: factors of 2 and 5 turn a starting cost of 1000 into 100. None may be 0, as
// the cost is divided by their product.
Factors EnergyPriceCostRedux(const MM& mm) {
    return {mm.CU->TotalEPCostDivider(), mm.PU->OTEPCost(), mm.PU->EPCostBonus(), mm.CF->BResult(3, 2)};
}

Factors BuyersCostRedux(const MM& mm) {
    return {mm.CU->TotalBuyersCostDivider(), static_cast<double>(mm.DCU->DCUBonus(70))};
}

}  // namespace orvak
