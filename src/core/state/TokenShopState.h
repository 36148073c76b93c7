#pragma once

#include "core/Particle.h"

namespace orvak {

// The levels bought in the token shop, which a refund clears.
struct TokenUpgradeState {
    // Output of Cash and of each particle, in two tiers.
    int TokenCash_OutLvl = 0;
    PerParticle<int> Token_OutLvl;
    int TokenCash_Out2Lvl = 0;
    PerParticle<int> Token_Out2Lvl;

    // What the supply bot brings.
    int SBot_CrystalLvl = 0;
    int SBot_TokenLvl = 0;
    int SBot_CashLvl = 0;
    PerParticle<int> SBot_Lvl;

    // What the boost bot boosts.
    int BBBot_TokenLvl = 0;
    int BBBot_DurationLvl = 0;
    int BBBot_CashLvl = 0;
    PerParticle<int> BBBot_Lvl;

    bool operator==(const TokenUpgradeState&) const = default;
};

// Tokens and their shop.
struct TokenShopState {
    double Tokens = 0;
    double AllTimeTokensGained = 0;
    double AllTimeTokensUsed = 0;
    double UnaccountedForTokensSpent = 0;  // Spending that the shop's value doesn't explain.

    bool TokenSubMenusUnlocked = false;
    bool HasSeenTokenOutputHelpPanel = false;
    bool HasSeenTokenSuppliesHelpPanel = false;
    bool HasSeenTokenBBBotHelpPanel = false;

    bool operator==(const TokenShopState&) const = default;
};

}  // namespace orvak
