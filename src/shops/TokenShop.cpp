/*
 * Sells the token shop's levels, turns them into bonuses and values or refunds the whole shop.
 * Levels, tokens and statistics live in MM; the shop itself keeps only the tuning, the two line
 * tables and the widgets. A purchase goes from Buy to QuoteFor, which sets the price and whether
 * there is anything to buy, then through Pay, whose callback raises the level and books the price.
 * Bonuses, caps and covers are worked out from the current state on each call, so nothing has to
 * be recalculated after a level, perk or item changes. The shop's value is also taken from the
 * levels, not from what was recorded as spent.
 */
#include "shops/TokenShop.h"

#include <algorithm>
#include <cmath>

#include "loop/StartGameSetter.h"
#include "loop/TickHandler.h"
#include "progression/Payouts.h"
#include "reset/ResetSteps.h"
#include "save/SaveSystem.h"
#include "shops/AdManager.h"
#include "shops/BotHubWidgets.h"
#include "singularity/SingularityItemHandler.h"
#include "ui/Customization.h"

namespace orvak {
// In the initializers the name tuning means the parameter, from which the output prices are copied
// once. Of the hub only the summary button's pointer is kept.
TokenShop::TokenShop(MM& mm, const TokenShopWidgets& widgets, const BotHubWidgets& hub, const TokenShopTuning& tuning)
    : Manager(mm),
      tuning(tuning),
      outputs(TokenOutputLines(tuning)),
      bots(TokenBotLines()),
      widgets(widgets),
      hubSummary(hub.SummaryButton) {}

int TokenShop::TokenOutBBval() const {
    return mm.CUST->TokenOutBBval();
}

void TokenShop::SubtractTokens(double amount) {
    // The balance isn't checked here, so the caller has to know that it covers the amount.
    mm.Tokens = RoundTokens(mm.Tokens - amount);
    mm.AllTimeTokensUsed = RoundTokens(mm.AllTimeTokensUsed + amount);
}

void TokenShop::AddTokens(double amount) {
    mm.Tokens = RoundTokens(mm.Tokens + amount);
    mm.AllTimeTokensGained = RoundTokens(mm.AllTimeTokensGained + amount);
}

// What a purchase has taken from the tokens is written to the hundredth, and counted as spent.
void TokenShop::Bought(double price) {
    // The price isn't subtracted here: the quote gives Pay the balance to charge, and taking it
    // off again would charge twice.
    mm.Tokens = RoundTokens(mm.Tokens);
    mm.AllTimeTokensUsed = RoundTokens(mm.AllTimeTokensUsed + price);
}

double TokenShop::OutCost(TokenOutput line, int bb) const {
    const TokenPrice& price = outputs[line].First;
    // Near the top a press buys what is left: at level 995 a press of 10 is priced as 5 levels.
    // The inner max keeps the upper bound from falling below 0, which std::clamp doesn't allow.
    const int levels = std::clamp(Out_Delta(line), 0, std::max(bb, 0));
    return TokenScalingCost(Level1(line), price.Start, price.Step, levels);
}

double TokenShop::OutCost2(TokenOutput line, int bb) const {
    const TokenPrice& price = outputs[line].Second;
    // Doesn't ask whether the first tier is full; QuoteFor makes that choice.
    const int levels = std::clamp(Out2_Delta(line), 0, std::max(bb, 0));
    return TokenScalingCost(Level2(line), price.Start, price.Step, levels);
}

int TokenShop::OutLevelsFor(TokenOutput line, int bb) const {
    // Has to pick the tier by the same test as QuoteFor and Buy, or the price of one tier would
    // buy levels of the other.
    const int left = SecondTier(line) ? Out2_Delta(line) : Out_Delta(line);
    return std::clamp(left, 0, std::max(bb, 0));
}

DecimalQuote TokenShop::QuoteFor(TokenOutput line, int bb) const {
    const double price = SecondTier(line) ? OutCost2(line, bb) : OutCost(line, bb);
    // A full line has a price of 0, which any balance covers, so Allowed is what stops an empty
    // purchase.
    return {.Currency = &mm.Tokens, .Price = price, .Allowed = OutLevelsFor(line, bb) > 0};
}

// A full line, or tokens short of the price, buy nothing, but the shop is refreshed and saved all the same.
bool TokenShop::Buy(TokenOutput line, int bb) {
    const DecimalQuote quote = QuoteFor(line, bb);
    const int levels = OutLevelsFor(line, bb);
    // Settled before Pay, because the callback changes the level that SecondTier reads: 5 levels
    // bought at 995 make the first tier full.
    const bool second = SecondTier(line);
    const bool bought = Pay(quote, [&] {
        (second ? outputs[line].Tier2 : outputs[line].Tier1).In(mm) += levels;
        Bought(quote.Price);
    });
    TokenUpgradeBatcher();
    return bought;
}

// Without first-tier levels the second tier has nothing to compound.
double TokenShop::OutputBonus(TokenOutput line) const {
    // With 1 percent a level and a factor of 1.01, a full first tier and 10 second-tier levels
    // give 1000 × 1.01^10, about 1104.6 percent. Without second-tier levels the factor is 1.
    const int first = Level1(line) * tuning.TokenOutputPer;
    return first * std::pow(tuning.TokenOutputPer2, Level2(line));
}

int TokenShop::TotalTokenOut1Levels() const {
    int sum = 0;
    for (const TokenOutputLine& line : outputs) sum += line.Tier1.In(mm);
    return sum;
}

int TokenShop::TotalTokenOut2Levels() const {
    int sum = 0;
    for (const TokenOutputLine& line : outputs) sum += line.Tier2.In(mm);
    return sum;
}

// The levels 1000 … level − 1 at the first tier's prices, which an older shop let a line buy.
double TokenShop::RefundOutputTokens(int tokenLevel) const {
    // For level 1003 n is 3, and the sum is 3 × 1000 + 3 = 3003 steps, for 1000 + 1001 + 1002,
    // plus three times Start. Levels up to 1000 give 0.
    const int n = tokenLevel - TokenTier1Max;
    if (n <= 0) return 0;
    const double multi = tuning.TokenOutputCost.Step;
    const double nn = n;
    return RoundTokens(multi * (n * TokenTier1Max) + multi * ((nn * nn - nn) * 0.5) + n * tuning.TokenOutputCost.Start);
}

int TokenShop::MaxLevelSuppliesParticles() const {
    // Asked anew each time, since the items' bonuses can change and the cap with them.
    return tuning.MaxLevelSuppliesParticlesBase + mm.SIHandler->Si030SuppliesMaxLVLBonus()
           + mm.SIHandler->Si115SupplyBotParticleBonusMaxLVLBonus();
}

int TokenShop::Cap(TokenBotLineName line) const {
    switch (bots[line].Cap) {
        case TokenCap::SuppliesCrystal: return tuning.MaxLevelSuppliesCrystalBase;
        case TokenCap::SuppliesTokens: return tuning.MaxLevelSuppliesTokensBase;
        case TokenCap::SuppliesCash: return tuning.MaxLevelSuppliesCashBase;
        case TokenCap::SuppliesParticles: return MaxLevelSuppliesParticles();
        case TokenCap::BBBOTDuration: return tuning.MaxLevelBBBOTDurationBase;
        case TokenCap::BBBOTTokens: return tuning.MaxLevelBBBOTTokensBase;
        case TokenCap::BBBOTCash: return tuning.MaxLevelBBBOTCashBase;
        case TokenCap::BBBOTParticles: return tuning.MaxLevelBBBOTParticlesBase;
    }
    // Reached only by a value outside the enum; a cap of 0 leaves nothing to buy.
    return 0;
}

double TokenShop::Price(TokenBotLineName line, int bb) const {
    const TokenPrice& price = bots[line].Price;
    // Delta can be negative: with the cap at 20 and the level at 25 it is −5, which becomes 0
    // levels and a price of 0.
    const int levels = std::clamp(Delta(line), 0, std::max(bb, 0));
    return TokenScalingCost(Level(line), price.Start, price.Step, levels);
}

DecimalQuote TokenShop::QuoteFor(TokenBotLineName line, int bb) const {
    return {.Currency = &mm.Tokens, .Price = Price(line, bb), .Allowed = Delta(line) > 0 && bb > 0};
}

bool TokenShop::Buy(TokenBotLineName line, int bb) {
    const DecimalQuote quote = QuoteFor(line, bb);
    // Must match the clamp in Price, so that the levels added are the levels paid for.
    const int levels = std::clamp(Delta(line), 0, std::max(bb, 0));
    const bool bought = Pay(quote, [&] {
        bots[line].Level.In(mm) += levels;
        Bought(quote.Price);
    });
    if (bought) TokenUpgradeBatcher();
    return bought;
}

bool TokenShop::PerkAllows(TokenBotLineName line) const {
    // No perk function means no perk is needed; the test comes first so that a null pointer is
    // never called.
    return !bots[line].Perk || bots[line].Perk(mm);
}

// A level above a cap that a lost singularity item lowered keeps paying.
double TokenShop::Bonus(TokenBotLineName line) const {
    // The level is kept while the perk is missing, so the line pays again as soon as the perk is
    // back.
    if (!PerkAllows(line)) return 0;
    const TokenBotLine& row = bots[line];
    const int level = Level(line);
    switch (row.Bonus) {
        case TokenBonusForm::Count: return std::trunc(level * row.PerLevel);
        case TokenBonusForm::Amount: return level * row.PerLevel;
        // The level is multiplied by 100 before the fraction comes in: level 7 at 0.01 gives 700 ×
        // 0.01, or 7 percent.
        case TokenBonusForm::Percent: return (level * 100) * row.PerLevel;
        // Reads the duration line's level too: token level 4 and duration level 10 give 2 + 0.5 =
        // 2.5 tokens. Buying duration therefore raises this bonus even at token level 0.
        case TokenBonusForm::TokensAndDuration: return level * row.PerLevel + mm.BBBot_DurationLvl * 0.05;
    }
    return 0;
}

bool TokenShop::Covered(TokenBotLineName line) const {
    const TokenBotLine& row = bots[line];
    switch (row.Lock) {
        case TokenLock::None: return false;
        case TokenLock::UntilUnlocked: return !mm.UnlockedAllTime[row.Member];
        // Both are needed: Gamma once unlocked stays covered until its perk is taken, and the perk
        // alone doesn't uncover it.
        case TokenLock::UntilUnlockedWithPerk: return !mm.UnlockedAllTime[row.Member] || !PerkAllows(line);
        case TokenLock::Always: return true;
    }
    return false;
}

// The summary shows what a line already has: a level bought without the perk, or of a line the bots don't bring yet,
// uncovers its row there.
bool TokenShop::SummaryCovers(TokenBotLineName line) const {
    const TokenBotLine& row = bots[line];
    switch (row.Lock) {
        case TokenLock::None: return false;
        case TokenLock::UntilUnlocked: return !mm.UnlockedAllTime[row.Member];
        case TokenLock::UntilUnlockedWithPerk:
            // With Gamma unlocked and level 3 bought, losing the perk covers the shop's row but
            // not this one, although Bonus then gives 0.
            return !mm.UnlockedAllTime[row.Member] || (!PerkAllows(line) && Level(line) == 0);
        case TokenLock::Always: return !mm.UnlockedAllTime[row.Member] || Level(line) == 0;
    }
    return false;
}

int TokenShop::GetTokenSuppliesLevels() const {
    int sum = 0;
    // Goes by the row's tab, so a new line is counted without a change here.
    for (const TokenBotLine& line : bots)
        if (line.Tab == TokenTab::Supplies) sum += line.Level.In(mm);
    return sum;
}

int TokenShop::GetTokenBBBotLevels() const {
    int sum = 0;
    for (const TokenBotLine& line : bots)
        if (line.Tab == TokenTab::BBBot) sum += line.Level.In(mm);
    return sum;
}

int TokenShop::GetTotalTokenLevels() const {
    // The growth tab has no lines, so these three sums take in every level.
    return GetTokenOutputLevels() + GetTokenSuppliesLevels() + GetTokenBBBotLevels();
}

double TokenShop::ShopValue() const {
    double value = 0;
    // Each tier is a series of its own, with its price starting again from level 0.
    for (const TokenOutputLine& line : outputs)
        value += TokenSeriesTotal(line.First, line.Tier1.In(mm)) + TokenSeriesTotal(line.Second, line.Tier2.In(mm));
    for (const TokenBotLine& line : bots) value += TokenSeriesTotal(line.Price, line.Level.In(mm));
    return RoundTokens(value);
}

void TokenShop::EntireTokenShopValue(bool refund) {
    const double value = ShopValue();
    // Taken before the statistic is overwritten below: 500 recorded as spent against a value of
    // 480 adds 20 here. It goes below 0 when the value is the larger.
    mm.UnaccountedForTokensSpent += RoundTokens(mm.AllTimeTokensUsed - value);
    mm.AllTimeTokensUsed = value;
    // Tokens gained can't be fewer than those spent and those on hand together, so the statistic
    // is raised to that sum if it is lower.
    mm.AllTimeTokensGained = RoundTokens(std::max(mm.AllTimeTokensGained, value + mm.Tokens));
    // Comes after the spent statistic was set to the value, so the refund brings that statistic to
    // 0. The session values and the display follow, and so go by the refunded amounts.
    if (refund) RefundEntireTokenShop(value);
    mm.TH->SetSessionValues1();
    TokensOnhandAndButtonColorUpdater(false);
}

// The value comes in as a number because it has to be worked out from the levels before the
// spending is reset.
void TokenShop::RefundEntireTokenShop(double value) {
    mm.Tokens += value;
    // Held at 0 for a caller whose recorded spending is smaller than the value refunded.
    mm.AllTimeTokensUsed = std::max(mm.AllTimeTokensUsed - value, 0.0);
    mm.AllTimeTokensGained = std::max(mm.AllTimeTokensGained, mm.AllTimeTokensUsed + mm.Tokens);
    mm.TokenSubMenusUnlocked = false;
    ResetTokenSpendingCompletely(mm);
    mm.SGS->UpdateVitalThings();
}

}  // namespace orvak
