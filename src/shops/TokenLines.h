#pragma once

#include <string_view>

#include "core/Family.h"
#include "core/Particle.h"
#include "core/state/TokenShopState.h"

namespace orvak {

struct MM;

// The token shop's four tabs. The growth tab leads to the hauler mine and has no lines of its own.
enum class TokenTab { Output, Supplies, BBBot, Growth };

// The eleven output lines: Cash, then each particle.
enum class TokenOutput { Cash, Alpha, Beta, Ceti, Delta, Epsilon, Fenix, Gamma, Helion, Ixion, Juno };

template <class T>
using PerTokenOutput = Numbered<T, TokenOutput::Cash, TokenOutput::Juno>;

constexpr TokenOutput OutputOf(Particle particle) {
    return static_cast<TokenOutput>(static_cast<int>(particle) + 1);
}

// The first tier of an output line ends here; the second tier's top level is tuned.
inline constexpr int TokenTier1Max = 1000;

// The 26 lines of the two bot tabs: what a supply summon brings, then what the boost bot boosts.
enum class TokenBotLineName {
    S_Crystal,
    S_Token,
    S_Cash,
    S_A,
    S_B,
    S_C,
    S_D,
    S_E,
    S_F,
    S_G,
    S_H,
    S_I,
    S_J,
    B_Duration,
    B_Token,
    B_Cash,
    B_A,
    B_B,
    B_C,
    B_D,
    B_E,
    B_F,
    B_G,
    B_H,
    B_I,
    B_J,
};

template <class T>
using PerTokenBotLine = Numbered<T, TokenBotLineName::S_Crystal, TokenBotLineName::B_J>;

constexpr TokenBotLineName SupplyLine(Particle particle) {
    return static_cast<TokenBotLineName>(static_cast<int>(TokenBotLineName::S_A) + static_cast<int>(particle));
}
constexpr TokenBotLineName BoostLine(Particle particle) {
    return static_cast<TokenBotLineName>(static_cast<int>(TokenBotLineName::B_A) + static_cast<int>(particle));
}

// What level k of a line costs: Start + Step × k tokens.
struct TokenPrice {
    int Start = 0;
    double Step = 0;
};

// The balance numbers of the token shop.
struct TokenShopTuning {
    int TokenOutputPer = 1;         // the first tier's percent a level
    double TokenOutputPer2 = 1.01;  // what a second-tier level multiplies the first tier's bonus by
    int TokenOutBaseMax = 1;        // the second tier's top level
    // The prices of the two tiers: every output line's but Juno's, then Juno's.
    TokenPrice TokenOutputCost, TokenOutputCost2;
    TokenPrice TokenOutputCostJ, TokenOutputCost2J;
    // The bot lines' top levels. The supply bot's particle lines rise with two singularity items.
    int MaxLevelSuppliesCrystalBase = 1;
    int MaxLevelSuppliesTokensBase = 1;
    int MaxLevelSuppliesCashBase = 1;
    int MaxLevelSuppliesParticlesBase = 1;
    int MaxLevelBBBOTDurationBase = 1;
    int MaxLevelBBBOTTokensBase = 1;
    int MaxLevelBBBOTCashBase = 1;
    int MaxLevelBBBOTParticlesBase = 1;
};

// Where a line keeps its level: a field of its own, or a particle's member of a family.
struct TokenLevelField {
    int TokenUpgradeState::*Field = nullptr;
    PerParticle<int> TokenUpgradeState::*Particles = nullptr;
    Particle Member = Particle::Alpha;

    int& In(TokenUpgradeState& state) const { return Field ? state.*Field : (state.*Particles)[Member]; }
    int In(const TokenUpgradeState& state) const { return In(const_cast<TokenUpgradeState&>(state)); }
};

// One output line: its row code, its two levels, the prices of both tiers and what opens its row.
struct TokenOutputLine {
    std::string_view Code;  // Cash, A … J
    TokenLevelField Tier1, Tier2;
    TokenPrice First, Second;
    bool (*Opens)(const MM& mm) = nullptr;
};

// A bot line's top level.
enum class TokenCap {
    SuppliesCrystal,
    SuppliesTokens,
    SuppliesCash,
    SuppliesParticles,  // with the singularity items' levels
    BBBOTDuration,
    BBBOTTokens,
    BBBOTCash,
    BBBOTParticles,
};

// How a bot line's level L becomes what the bot reads.
enum class TokenBonusForm {
    Count,              // L × PerLevel, cut to a whole number: crystals, seconds
    Amount,             // L × PerLevel: tokens
    Percent,            // (L × 100) × PerLevel: percents of a boost
    TokensAndDuration,  // L × PerLevel, and a twentieth of a token for each duration level
};

// When a bot line's row is covered. The purchase itself doesn't ask: a covered row can't be pressed.
enum class TokenLock {
    None,
    UntilUnlocked,          // until the particle has been unlocked once
    UntilUnlockedWithPerk,  // until then, and while the perk that lets the bot pay it is missing
    Always,                 // Ixion and Juno: the bots don't bring them yet
};

// One bot line: its tab and row code, its level, top level and price, what it gives and when its row is covered.
struct TokenBotLine {
    TokenTab Tab;
    std::string_view Code;  // Crystal, Tokens, Duration, Cash, A … J
    TokenLevelField Level;
    TokenCap Cap;
    TokenPrice Price;
    bool WholePrice = true;  // the price is shown as a whole number; Ceti's, Epsilon's, Fenix's and Cash's aren't
    TokenBonusForm Bonus;
    double PerLevel = 0;  // what one level adds, in the form's unit
    TokenLock Lock = TokenLock::None;
    // The perk without which the bot pays the line nothing: Gamma's and Helion's. None for the others.
    bool (*Perk)(const MM& mm) = nullptr;
    Particle Member = Particle::Alpha;  // the particle of a particle line
};

PerTokenOutput<TokenOutputLine> TokenOutputLines(const TokenShopTuning& tuning);
PerTokenBotLine<TokenBotLine> TokenBotLines();

// What bb levels of a line cost from a level on, at Start + Multi × k for level k, to the hundredth.
double TokenScalingCost(int level, int startCost, double multi, int bb);

// What the first `levels` levels of a line cost together.
double TokenSeriesTotal(const TokenPrice& price, int levels);

}  // namespace orvak
