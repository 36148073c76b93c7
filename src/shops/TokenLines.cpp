/*
 * Holds the token shop's lines as two tables, one for the outputs and one for the two bots, and
 * adds up what their levels cost. A row keeps no level itself: it points to the int in
 * TokenUpgradeState that does, so the tables stay fixed while the state changes. TokenShop takes
 * both tables once, in its constructor, and finds a row by its enum value, so the rows must stand
 * in the order of TokenOutput and TokenBotLineName. TokenScalingCost prices the next levels of a
 * line, and TokenSeriesTotal values a line from its first level.
 */
#include "shops/TokenLines.h"

#include <cmath>

#include "core/MM.h"
#include "progression/Payouts.h"

namespace orvak {
namespace {

using enum Particle;
using enum TokenTab;
using enum TokenBonusForm;
using enum TokenLock;
using S = TokenUpgradeState;

// Leaves Particles null: TokenLevelField::In takes Field whenever it is set and turns to the
// family only without it.
constexpr TokenLevelField Own(int S::*field) {
    return {.Field = field};
}
// Field has to stay null here, or In would read it and pass over the family.
constexpr TokenLevelField Of(PerParticle<int> S::*family, Particle particle) {
    return {.Particles = family, .Member = particle};
}

// The particle is a template argument because Opens is a plain function pointer and can't carry
// one along.
template <Particle P>
bool Everunlocked(const MM& mm) {
    return mm.UnlockedAllTime[P];
}
bool AlwaysOpen(const MM&) {
    return true;
}
// The bots pay Gamma only with the green tree's fourth perk and Helion only with the burgundy tree's fifth.
bool GammaPerk(const MM& mm) {
    return mm.Perk_G[4];
}
bool HelionPerk(const MM& mm) {
    return mm.Perk_Bu[5];
}

// A row whose lock isn't None must pass its particle: the covers look up UnlockedAllTime[Member],
// and the default would make them ask about Alpha.
TokenBotLine Row(TokenTab tab, std::string_view code, TokenLevelField level, TokenCap cap, TokenPrice price,
                 bool wholePrice, TokenBonusForm bonus, double perLevel, TokenLock lock, bool (*perk)(const MM&),
                 Particle member = Alpha) {
    // Designated initializers have to follow the order in which TokenBotLine declares its fields,
    // so a field moved there must move here too.
    return {.Tab = tab,
            .Code = code,
            .Level = level,
            .Cap = cap,
            .Price = price,
            .WholePrice = wholePrice,
            .Bonus = bonus,
            .PerLevel = perLevel,
            .Lock = lock,
            .Perk = perk,
            .Member = member};
}

}  // namespace

// Copies the prices out of the tuning, so a later change to the tuning doesn't reach a table
// already built. Cash comes first and the particles follow in their own order, which is what
// OutputOf relies on when it adds 1 to the particle's number.
PerTokenOutput<TokenOutputLine> TokenOutputLines(const TokenShopTuning& t) {
    const auto line = [&t](std::string_view code, Particle particle, bool (*opens)(const MM&)) {
        // Juno alone has prices of its own, in both tiers.
        const bool juno = particle == Juno;
        return TokenOutputLine{.Code = code,
                               .Tier1 = Of(&S::Token_OutLvl, particle),
                               .Tier2 = Of(&S::Token_Out2Lvl, particle),
                               .First = juno ? t.TokenOutputCostJ : t.TokenOutputCost,
                               .Second = juno ? t.TokenOutputCost2J : t.TokenOutputCost2,
                               .Opens = opens};
    };
    // Cash is written out because its levels are fields of their own and not members of a particle
    // family.
    return {{
        {.Code = "Cash",
         .Tier1 = Own(&S::TokenCash_OutLvl),
         .Tier2 = Own(&S::TokenCash_Out2Lvl),
         .First = t.TokenOutputCost,
         .Second = t.TokenOutputCost2,
         .Opens = AlwaysOpen},
        line("A", Alpha, AlwaysOpen),
        line("B", Beta, Everunlocked<Beta>),
        line("C", Ceti, Everunlocked<Ceti>),
        line("D", Delta, Everunlocked<Delta>),
        line("E", Epsilon, Everunlocked<Epsilon>),
        line("F", Fenix, Everunlocked<Fenix>),
        line("G", Gamma, Everunlocked<Gamma>),
        line("H", Helion, Everunlocked<Helion>),
        line("I", Ixion, Everunlocked<Ixion>),
        line("J", Juno, Everunlocked<Juno>),
    }};
}

// The bots' lines are priced here and not in the tuning: the saves of older shops and the whole shop's value count
// what was paid at exactly these prices.
PerTokenBotLine<TokenBotLine> TokenBotLines() {
    // The order is that of TokenBotLineName: SupplyLine and BoostLine add the particle's number to
    // S_A and B_A, so a row out of place would give one particle another's level and price. A
    // price of {200, 300.0} means 200 tokens for the first level, 500 for the second and 800 for
    // the third. WholePrice is false just where the step has a fraction. A Percent row's 0.01 is
    // multiplied by level × 100, so each level adds one percent.
    return {{
        Row(Supplies, "Crystal", Own(&S::SBot_CrystalLvl), TokenCap::SuppliesCrystal, {200, 300.0}, true, Count, 1.0,
            None, nullptr),
        Row(Supplies, "Tokens", Own(&S::SBot_TokenLvl), TokenCap::SuppliesTokens, {10, 15.0}, true, Amount, 0.1, None,
            nullptr),
        Row(Supplies, "Cash", Own(&S::SBot_CashLvl), TokenCap::SuppliesCash, {1, 0.4}, false, Count, 2.0, None,
            nullptr),
        Row(Supplies, "A", Of(&S::SBot_Lvl, Alpha), TokenCap::SuppliesParticles, {8, 8.0}, true, Count, 2.0, None,
            nullptr, Alpha),
        Row(Supplies, "B", Of(&S::SBot_Lvl, Beta), TokenCap::SuppliesParticles, {2, 1.0}, true, Count, 2.0, None,
            nullptr, Beta),
        Row(Supplies, "C", Of(&S::SBot_Lvl, Ceti), TokenCap::SuppliesParticles, {2, 0.8}, false, Count, 2.0, None,
            nullptr, Ceti),
        Row(Supplies, "D", Of(&S::SBot_Lvl, Delta), TokenCap::SuppliesParticles, {4, 4.0}, true, Count, 2.0,
            UntilUnlocked, nullptr, Delta),
        Row(Supplies, "E", Of(&S::SBot_Lvl, Epsilon), TokenCap::SuppliesParticles, {2, 0.5}, false, Count, 2.0,
            UntilUnlocked, nullptr, Epsilon),
        Row(Supplies, "F", Of(&S::SBot_Lvl, Fenix), TokenCap::SuppliesParticles, {2, 0.5}, false, Count, 2.0,
            UntilUnlocked, nullptr, Fenix),
        Row(Supplies, "G", Of(&S::SBot_Lvl, Gamma), TokenCap::SuppliesParticles, {2, 2.0}, true, Count, 2.0,
            UntilUnlockedWithPerk, GammaPerk, Gamma),
        Row(Supplies, "H", Of(&S::SBot_Lvl, Helion), TokenCap::SuppliesParticles, {2, 4.0}, true, Count, 2.0,
            UntilUnlockedWithPerk, HelionPerk, Helion),
        Row(Supplies, "I", Of(&S::SBot_Lvl, Ixion), TokenCap::SuppliesParticles, {2, 6.0}, true, Count, 2.0, Always,
            nullptr, Ixion),
        Row(Supplies, "J", Of(&S::SBot_Lvl, Juno), TokenCap::SuppliesParticles, {2, 8.0}, true, Count, 2.0, Always,
            nullptr, Juno),
        Row(BBBot, "Duration", Own(&S::BBBot_DurationLvl), TokenCap::BBBOTDuration, {1, 1.0}, true, Count, 60.0, None,
            nullptr),
        Row(BBBot, "Tokens", Own(&S::BBBot_TokenLvl), TokenCap::BBBOTTokens, {10, 25.0}, true, TokensAndDuration, 0.5,
            None, nullptr),
        Row(BBBot, "Cash", Own(&S::BBBot_CashLvl), TokenCap::BBBOTCash, {10, 0.5}, false, TokenBonusForm::Percent, 0.01,
            None, nullptr),
        Row(BBBot, "A", Of(&S::BBBot_Lvl, Alpha), TokenCap::BBBOTParticles, {20, 2.0}, true, TokenBonusForm::Percent,
            0.01, None, nullptr, Alpha),
        Row(BBBot, "B", Of(&S::BBBot_Lvl, Beta), TokenCap::BBBOTParticles, {10, 1.0}, true, TokenBonusForm::Percent,
            0.01, None, nullptr, Beta),
        Row(BBBot, "C", Of(&S::BBBot_Lvl, Ceti), TokenCap::BBBOTParticles, {10, 0.5}, false, TokenBonusForm::Percent,
            0.01, None, nullptr, Ceti),
        Row(BBBot, "D", Of(&S::BBBot_Lvl, Delta), TokenCap::BBBOTParticles, {10, 1.0}, true, TokenBonusForm::Percent,
            0.01, UntilUnlocked, nullptr, Delta),
        Row(BBBot, "E", Of(&S::BBBot_Lvl, Epsilon), TokenCap::BBBOTParticles, {10, 0.5}, false, TokenBonusForm::Percent,
            0.01, UntilUnlocked, nullptr, Epsilon),
        Row(BBBot, "F", Of(&S::BBBot_Lvl, Fenix), TokenCap::BBBOTParticles, {10, 0.5}, false, TokenBonusForm::Percent,
            0.01, UntilUnlocked, nullptr, Fenix),
        Row(BBBot, "G", Of(&S::BBBot_Lvl, Gamma), TokenCap::BBBOTParticles, {10, 1.0}, true, TokenBonusForm::Percent,
            0.01, UntilUnlockedWithPerk, GammaPerk, Gamma),
        Row(BBBot, "H", Of(&S::BBBot_Lvl, Helion), TokenCap::BBBOTParticles, {10, 1.0}, true, TokenBonusForm::Percent,
            0.01, UntilUnlockedWithPerk, HelionPerk, Helion),
        Row(BBBot, "I", Of(&S::BBBot_Lvl, Ixion), TokenCap::BBBOTParticles, {10, 2.0}, true, TokenBonusForm::Percent,
            0.01, Always, nullptr, Ixion),
        Row(BBBot, "J", Of(&S::BBBot_Lvl, Juno), TokenCap::BBBOTParticles, {10, 2.0}, true, TokenBonusForm::Percent,
            0.01, Always, nullptr, Juno),
    }};
}

// The sum of Start + Multi × k over the levels bought, in whole-number products as far as they go.
double TokenScalingCost(int level, int startCost, double multi, int bb) {
    // Callers clamp the levels to what is left, so a full line arrives here with 0 and costs
    // nothing.
    if (bb <= 0) return 0;
    // The levels bought are k = level … level + bb − 1. Ten levels from level 3 at {200, 300.0}
    // give 30 × 300 + 2000 + 45 × 300 = 24500.
    const int levelTimesBb = level * bb;
    const int startTimesBb = startCost * bb;
    // This is 0 + 1 + … + (bb − 1). bb × bb − bb is always even, so the whole-number division
    // loses nothing.
    const int pairs = (bb * bb - bb) / 2;
    return RoundTokens(levelTimesBb * multi + startTimesBb + pairs * multi);
}

// The same sum from level 0, left unrounded so that ShopValue can round once over all lines. Three
// levels at {8, 8.0} give 8 × 3 + 8 × (9 − 3) / 2 = 48, which is 8 + 16 + 24.
double TokenSeriesTotal(const TokenPrice& price, int levels) {
    if (levels <= 0) return 0;
    // As a double, the square of a high level can't overflow an int.
    const double l = levels;
    return price.Start * l + price.Step * (l * l - l) / 2;
}

}  // namespace orvak
