#pragma once

// Pays the player, and keeps the all-time totals in step.

namespace orvak {

struct MM;

void AddCrystals(MM& mm, int amount);
void AddTaskTickets(MM& mm, int amount);

// The crystal shop's bonus comes on top of the amount.
void AddTokens(MM& mm, double amount);

}  // namespace orvak
