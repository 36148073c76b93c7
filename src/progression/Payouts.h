#pragma once

// Pays the player, and keeps the all-time totals in step.

namespace orvak {

struct MM;

void AddCrystals(MM& mm, int amount);
void AddTaskTickets(MM& mm, int amount);

// Tokens keep two decimals, with halves going to the even one.
double RoundTokens(double amount);

// The crystal shop's bonus comes on top of the amount.
void AddTokens(MM& mm, double amount);
// For an amount that already holds that bonus: the bots', the chests', the boosts' and the daily gifts'.
void AddFinalTokens(MM& mm, double amount);

}  // namespace orvak
