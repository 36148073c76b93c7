#include "progression/Payouts.h"

#include "engine/Saturate.h"
#include "shops/CrystalShop.h"

namespace orvak {

void AddCrystals(MM& mm, int amount) {
    for (int* total : {&mm.Premium, &mm.AllTimePremiumGained}) *total = Saturate<int>(std::int64_t{*total} + amount);
}

void AddTaskTickets(MM& mm, int amount) {
    for (int* total : {&mm.TaskTickets, &mm.AllTimeTaskTicketsGained})
        *total = Saturate<int>(std::int64_t{*total} + amount);
}

// Tokens keep two decimals, with halves going to the even one.
void AddTokens(MM& mm, double amount) {
    const double gain = mm.PU->TKBonus() * amount;
    for (double* total : {&mm.Tokens, &mm.AllTimeTokensGained}) *total = std::nearbyint((*total + gain) * 100) / 100;
}

}  // namespace orvak
