// What the token shop's rows show, and their tints, refreshed for the shown tab only: as it opens, on a tab switch,
// after a purchase and after a change of tokens or of the bulk amount made elsewhere.

#include <cmath>

#include <fmt/format.h>

#include "core/ProgressFill.h"
#include "shops/AdManager.h"
#include "shops/TokenLooks.h"
#include "shops/TokenShop.h"
#include "ui/ButtonRecoloring.h"

namespace orvak {
namespace {

using enum TokenBotLineName;

// The bar of a line that waits for a perk as well as its particle: grey while that keeps it covered.
constexpr Color BarOutOfReach = Color::Rgba(0x404040AF);

template <class Each>
void ForEachOutput(Each each) {
    for (int index = 0; index < PerTokenOutput<int>::Count; ++index) each(static_cast<TokenOutput>(index));
}
template <class Each>
void ForEachBotLine(Each each) {
    for (int index = 0; index < PerTokenBotLine<int>::Count; ++index) each(static_cast<TokenBotLineName>(index));
}

}  // namespace

void TokenShop::UpdateAllTokenShopOverlaysAndTexts() {
    if (!TokenShopIsOpen()) return;
    if (Selected(TokenTab::Output)) ShowOutputRows();
    if (Selected(TokenTab::Supplies)) ShowBotRows(TokenTab::Supplies);
    if (Selected(TokenTab::BBBot)) ShowBotRows(TokenTab::BBBot);
}

std::string TokenShop::OutputBonusText(TokenOutput line) const {
    return "+" + mm.Numbers.NumberToString(OutputBonus(line)) + "%";
}

// The first tier's price keeps its hundredths; the second tier's are whole numbers of tokens.
void TokenShop::ShowOutputRows() {
    const int bulk = TokenOutBBval();
    const int top = tuning.TokenOutBaseMax;
    const std::string perLevel = fmt::format("+{}% PER LEVEL", tuning.TokenOutputPer);
    const std::string compounding =
        fmt::format("+{}% PER LEVEL (COMPOUNDING)", std::lround((tuning.TokenOutputPer2 - 1) * 100));
    ForEachOutput([&](TokenOutput line) {
        const ShopRowWidgets& row = widgets.Shop.Outputs[line];
        const int first = Level1(line);
        const int second = Level2(line);
        row.Lock->SetActive(!Opens(line));
        ShopRowState state{.Bonus = OutputBonusText(line)};
        if (SecondTier(line)) {
            state.Level = TokenTier1Max + second;
            state.Cap = TokenTier1Max + top;
            state.PriceText = mm.Numbers.NumberToString(OutCost2(line, bulk));
            state.Gain = compounding;
        } else {
            state.Level = first;
            state.Cap = TokenTier1Max;
            state.PriceText = mm.Numbers.NumberToString(OutCost(line, bulk), {.DecimalPlaces = 2});
            state.Gain = perLevel;
        }
        state.Levels = LevelsToBuy(bulk, state.Level, state.Cap);
        state.LevelText = OverTop(state.Level, state.Cap);
        ShowShopRow(row, state, mm.Numbers);
        row.Fill->SetFill(FillProgressBar(first, TokenTier1Max));
        row.Fill2->SetFill(FillProgressBar(second, top));
        row.Star->SetActive(SecondTier(line));
    });
}

// What a summon or a boost brings now, which the supply bot's crystal and token rows and the boost bot's duration
// and token rows show whole, bonuses included; the others show what their own levels add.
std::string TokenShop::BotValueText(TokenBotLineName line) const {
    const Converter& numbers = mm.Numbers;
    switch (line) {
        case S_Crystal: return "+" + numbers.NumberToString(mm.AdMan->CalculateSupplyCrystals());
        case S_Token: return "+" + numbers.NumberToString(mm.AdMan->CalculateSupplyTokens(), {.DecimalPlaces = 2});
        case B_Duration: return numbers.NumberToString(mm.AdMan->CalculateBBBotTime() / 60.0) + " min";
        case B_Token: return "+" + numbers.NumberToString(mm.AdMan->CalculateBBBOTTokens(), {.DecimalPlaces = 2});
        default: break;
    }
    if (bots[line].Tab == TokenTab::Supplies) return numbers.NumberToString(static_cast<int>(Bonus(line))) + "s";
    return "x" + numbers.NumberToString(1 + Bonus(line) / 100, {.DecimalPlaces = 2});
}

std::string TokenShop::BotGainText(TokenBotLineName line) const {
    switch (line) {
        case S_Crystal: return "+1 EXTRA CRYSTAL(S)";
        case S_Token: return "+0.1 EXTRA TOKEN(S)";
        case B_Duration: return "+60s TOTAL BB-BOT BUFF DURATION\n& +0.05 EXTRA TOKEN(S)";
        case B_Token: return "+0.5 EXTRA TOKEN(S)";
        default: break;
    }
    return bots[line].Tab == TokenTab::Supplies ? "+2s TIME JUMP" : "+0.01x TO MULTIPLIER";
}

void TokenShop::ShowBotRows(TokenTab tab) {
    const int bulk = TokenOutBBval();
    ForEachBotLine([&](TokenBotLineName line) {
        if (bots[line].Tab != tab) return;
        const ShopRowWidgets& row = widgets.Shop.Bots[line];
        row.Lock->SetActive(Covered(line));
        if (bots[line].Lock == TokenLock::UntilUnlockedWithPerk)
            row.Fill->SetColor(Covered(line) ? BarOutOfReach : TokenBotLooks()[line].Look.Accent);
        const double price = Price(line, bulk);
        // The boost bot's Ixion and Juno rows keep a blank after the stroke.
        const bool spaced = line == B_I || line == B_J;
        ShowShopRow(
            row,
            {.Bonus = BotValueText(line),
             .Level = Level(line),
             .Cap = Cap(line),
             .Levels = LevelsToBuy(bulk, Level(line), Cap(line)),
             .PriceText = bots[line].WholePrice ? mm.Numbers.NumberToString(static_cast<int>(price))
                                                : mm.Numbers.NumberToString(price, {.DecIfNeeded = 2}),
             .Gain = BotGainText(line),
             .LevelText = spaced ? fmt::format("{} / {}", Level(line), Cap(line)) : OverTop(Level(line), Cap(line))},
            mm.Numbers);
    });
}

// The rows' buttons buy the shop's own bulk amount on a tap, with no hold. An output line is bright while the tokens
// cover a press of the tier it is in, and dims once both tiers are full; a bot line at its top level keeps the tint
// it had.
void TokenShop::BindRows() {
    ForEachOutput([this](TokenOutput line) {
        const ShopRowWidgets& row = widgets.Shop.Outputs[line];
        row.Buy->OnClick += [this, line] { static_cast<void>(Buy(line)); };
        mm.BR->Add(Tints::TokenUpgrades,
                   TintRow{.Target = row.Buy,
                           .Affordable = [this, line] { return QuoteFor(line, TokenOutBBval()).Affordable(); },
                           .Gate = [this] { return TokenShopIsOpen() && Selected(TokenTab::Output); }});
    });
    ForEachBotLine([this](TokenBotLineName line) {
        const ShopRowWidgets& row = widgets.Shop.Bots[line];
        const TokenTab tab = bots[line].Tab;
        row.Buy->OnClick += [this, line] { static_cast<void>(Buy(line)); };
        mm.BR->Add(Tints::TokenUpgrades,
                   TintRow{.Target = row.Buy,
                           .Affordable = [this, line] { return mm.Tokens >= Price(line, TokenOutBBval()); },
                           .Gate = [this, tab] { return TokenShopIsOpen() && Selected(tab); },
                           .Skip = [this, line] { return Delta(line) < 1; }});
    });
}

}  // namespace orvak
