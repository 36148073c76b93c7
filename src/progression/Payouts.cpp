/*
 * Adds each payment to the balance and to its all-time total in one loop; whole amounts are summed
 * in 64 bits before Saturate brings them back to int.
 */
#include "progression/Payouts.h"

#include <cmath>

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

double RoundTokens(double amount) {
    // 0.125 becomes 12.5, which nearbyint takes to 12 in the default rounding mode, giving 0.12.
    return std::nearbyint(amount * 100) / 100;
}

void AddTokens(MM& mm, double amount) {
    AddFinalTokens(mm, mm.PU->TKBonus() * amount);
}

void AddFinalTokens(MM& mm, double amount) {
    for (double* total : {&mm.Tokens, &mm.AllTimeTokensGained}) *total = RoundTokens(*total + amount);
}

}  // namespace orvak
