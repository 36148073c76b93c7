#pragma once

#include "core/Particle.h"

namespace orvak {

// The last level of a token output line's second tier, which the tuning ends it at and the save reads no higher than.
// The first tier ends at 1000, but an older shop sold levels past it, which a fix-up turns into second-tier levels and
// tokens; so the save reads those up to the most their bits hold.
inline constexpr int LastTokenOutput2Level = 500;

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
