#include <algorithm>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/Widgets.h"
#include "harness/TestGame.h"
#include "kit/Theme.h"
#include "particles/Market.h"
#include "particles/Producer.h"
#include "shops/AdManager.h"
#include "shops/TokenShop.h"
#include "support/BDMatchers.h"
#include "ui/MenuNavigator.h"

// The token shop by taps and its arithmetic. A first-tier output level k costs 1 + 0.01 k tokens and adds 1 %; a
// second-tier level k costs 11 + 3 k and multiplies the line's bonus by 1.01. The bots are held, so that nothing but
// the shop changes the tokens.

namespace orvak {
namespace {

using enum Particle;
using enum TokenBotLineName;

struct TokenShopByTaps : testing::Test {
    TokenShop& shop() { return *mm.TokenShop; }

    // As the one-second recomputation leaves it.
    BD AlphaOutput() {
        game.Run(1s);
        return mm.Producers[Alpha]->OutputPerSec;
    }

    void OpenShop() {
        game.Tap("main/tokens");
        game.Tap("bot-hub/token-shop");
    }

    // Ten levels a press, which singularity item 9 allows.
    void TenAPress() {
        mm.PItem[9] = true;
        mm.TokenOutx01 = false;
        mm.TokenOutx10 = true;
    }

    TestGame game = TestGame::AtLevel(2, true);
    MM& mm = game.mm;
};

TEST_F(TokenShopByTaps, AnOutputLevelRaisesItsParticlesOutputAndTheTokensThatCoverItExactlyBuyIt) {
    const BD before = AlphaOutput();
    mm.Tokens = 2.01;  // 1 for level 0, 1.01 for level 1
    OpenShop();
    EXPECT_EQ(game.Text("tokens/amount"), "2.01");
    game.Tap("tokens/output/alpha/buy");
    game.Tap("tokens/output/alpha/buy");
    game.Tap("tokens/output/alpha/buy");
    EXPECT_EQ(mm.Token_OutLvl[Alpha], 2) << "the third finds nothing left to pay with";
    EXPECT_EQ(mm.Tokens, 0);
    EXPECT_EQ(mm.AllTimeTokensUsed, 2.01);
    EXPECT_EQ(game.Text("tokens/amount"), "0");
    EXPECT_EQ(game.Text("tokens/output/alpha/bonus"), "+2%");
    EXPECT_EQ(game.Text("tokens/output/alpha/level"), "2 /1000");
    EXPECT_EQ(game.Text("tokens/output/alpha/buy"), "1.02");
    EXPECT_THAT(AlphaOutput(), IsAbout(before * 1.02));
}

TEST_F(TokenShopByTaps, ThePressThatFillsTheFirstTierStopsThereAndTheNextBuysTheSecond) {
    TenAPress();
    mm.TokenCash_OutLvl = 995;
    mm.Tokens = 1'000;
    OpenShop();
    // Levels 995 … 999: 5 × 1 + 0.01 × (995 + … + 999) = 5 + 49.85
    EXPECT_EQ(game.Text("tokens/output/cash/buy"), "54.85");
    EXPECT_EQ(game.Text("tokens/output/cash/bulk"), "LVL UP x5");
    game.Tap("tokens/output/cash/buy");
    EXPECT_EQ(mm.TokenCash_OutLvl, 1'000);
    EXPECT_EQ(mm.TokenCash_Out2Lvl, 0);
    EXPECT_DOUBLE_EQ(mm.Tokens, 945.15);
    EXPECT_TRUE(game.Shows("tokens/output/cash/star"));
    EXPECT_EQ(game.Text("tokens/output/cash/level"), "1000 /1500");
    EXPECT_EQ(game.Text("tokens/output/cash/gain"), "+1% PER LEVEL (COMPOUNDING)");

    // Second-tier levels 0 … 9: 10 × 11 + 3 × 45
    EXPECT_EQ(game.Text("tokens/output/cash/buy"), "245");
    game.Tap("tokens/output/cash/buy");
    EXPECT_EQ(mm.TokenCash_OutLvl, 1'000);
    EXPECT_EQ(mm.TokenCash_Out2Lvl, 10);
    EXPECT_DOUBLE_EQ(mm.Tokens, 700.15);
}

TEST_F(TokenShopByTaps, TheOtherTabsAndTheSummaryOpenWithTheFiveHundredthOutputLevelForGood) {
    mm.TokenCash_OutLvl = 300;
    mm.Token_OutLvl[Alpha] = 199;
    mm.Tokens = 3.99 + 200;  // Alpha's level 199, then the supply bot's first crystal level
    game.Refresh();
    OpenShop();
    EXPECT_EQ(game.Text("tokens/gate/progress"), "499/500 OUTPUT UPGRADES");
    EXPECT_FALSE(game.CanTap("tokens/tabs/supplies"));
    EXPECT_FALSE(game.CanTap("tokens/summary"));

    game.Tap("tokens/output/alpha/buy");
    EXPECT_TRUE(mm.TokenSubMenusUnlocked);
    EXPECT_FALSE(game.Shows("tokens/gate"));
    EXPECT_TRUE(game.CanTap("tokens/summary"));
    EXPECT_FALSE(game.CanTap("tokens/tabs/growth")) << "that waits for level 5000 as well";

    game.Tap("tokens/tabs/supplies");
    EXPECT_EQ(game.Text("tokens/supplies/crystals/bonus"), "+6") << "what a summon brings";
    game.Tap("tokens/supplies/crystals/buy");
    EXPECT_EQ(mm.SBot_CrystalLvl, 1);
    EXPECT_EQ(game.Text("tokens/supplies/crystals/bonus"), "+7");
    EXPECT_EQ(mm.AdMan->CalculateSupplyCrystals(), 7);

    mm.TokenCash_OutLvl = mm.Token_OutLvl[Alpha] = 0;
    game.Tap("tokens/tabs/output");
    EXPECT_TRUE(game.CanTap("tokens/tabs/boost-bot")) << "levels lost later don't shut them again";

    // The hub's own summary button opens the shop with the summary over it.
    game.Back();
    game.Back();
    game.Tap("main/tokens");
    game.Tap("bot-hub/summary");
    EXPECT_TRUE(game.Shows("token-summary"));
    EXPECT_EQ(game.Text("token-summary/supply-bot/crystals/level"), "1 /31");
}

TEST_F(TokenShopByTaps, EveryTabSwitchSaves) {
    mm.TokenSubMenusUnlocked = true;
    game.Refresh();
    OpenShop();
    const auto saves = [this] { return std::ranges::count(game.platform.LogLines, std::string("Game Saved")); };
    for (const std::string_view tab : {"supplies", "boost-bot", "output"}) {
        game.Run(2s);  // past the saves' cooldown
        const auto before = saves();
        game.Tap(fmt::format("tokens/tabs/{}", tab));
        EXPECT_EQ(saves(), before + 1) << tab;
    }
}

// The second tier's achievement asks for 400 levels, whatever the tier's top level.
TEST_F(TokenShopByTaps, ClosingTheShopAwardsAFullFirstTierAndFourHundredSecondTierLevels) {
    mm.Token_OutLvl[Ceti] = 999;
    mm.Token_Out2Lvl[Delta] = 399;
    OpenShop();
    game.Back();
    EXPECT_FALSE(mm.ACHTokenOut1000);
    EXPECT_FALSE(mm.ACHTokenOutMax);
    mm.Token_OutLvl[Ceti] = 1'000;
    mm.Token_Out2Lvl[Delta] = 400;
    game.Tap("bot-hub/token-shop");
    EXPECT_FALSE(mm.ACHTokenOut1000) << "not while it is open";
    game.Back();
    EXPECT_TRUE(mm.ACHTokenOut1000);
    EXPECT_TRUE(mm.ACHTokenOutMax);
}

// The choice of ten or fifty a press comes with singularity item 9, and the growth tab has nothing to buy.
TEST_F(TokenShopByTaps, TheMultiBuyControlShowsWithItemNineOnTheTabsThatBuy) {
    mm.TokenSubMenusUnlocked = true;
    mm.PlayerLevel = 5'000;
    game.Refresh();
    OpenShop();
    EXPECT_FALSE(game.Shows("tokens/multi-buy"));
    game.Back();
    mm.PItem[9] = true;
    game.Tap("bot-hub/token-shop");
    EXPECT_TRUE(game.Shows("tokens/multi-buy"));
    game.Tap("tokens/multi-buy/bulk/x50");
    EXPECT_EQ(shop().TokenOutBBval(), 50);
    EXPECT_EQ(game.Text("tokens/output/alpha/bulk"), "LVL UP x50");
    game.Tap("tokens/tabs/boost-bot");
    EXPECT_TRUE(game.Shows("tokens/multi-buy"));
    game.Tap("tokens/tabs/growth");
    EXPECT_TRUE(game.Shows("tokens/growth/hauler-mine")) << "the way to the mine";
    EXPECT_FALSE(game.Shows("tokens/multi-buy"));
}

// Gamma's and Helion's rows wait for their perks, Ixion's and Juno's for the bots to carry them.
TEST_F(TokenShopByTaps, TheBotTabsCoverTheRowsTheBotsCantPayYet) {
    mm.TokenSubMenusUnlocked = true;
    for (const Particle particle : EveryParticle) mm.Unlocked[particle] = mm.UnlockedAllTime[particle] = true;
    mm.SBot_Lvl[Gamma] = 4;
    mm.BBBot_Lvl[Gamma] = 4;
    game.Refresh();
    OpenShop();
    game.Tap("tokens/tabs/supplies");
    EXPECT_TRUE(game.Shows("tokens/supplies/gamma/lock"));
    EXPECT_EQ(game.Text("tokens/supplies/gamma/bonus"), "0s") << "levels bought pay nothing without the perk";
    EXPECT_TRUE(game.Shows("tokens/supplies/ixion/lock"));
    EXPECT_TRUE(game.Shows("tokens/supplies/juno/lock"));
    EXPECT_FALSE(game.Shows("tokens/supplies/delta/lock"));
    game.Tap("tokens/tabs/boost-bot");
    EXPECT_EQ(game.Text("tokens/boost-bot/gamma/bonus"), "x1.00");

    mm.Perk_G[4] = true;
    game.Tap("tokens/tabs/supplies");
    EXPECT_FALSE(game.Shows("tokens/supplies/gamma/lock"));
    EXPECT_EQ(game.Text("tokens/supplies/gamma/bonus"), "8s");
    EXPECT_TRUE(game.Shows("tokens/supplies/helion/lock"));
    EXPECT_TRUE(game.Shows("tokens/supplies/ixion/lock")) << "always";
}

// The first bar under a row: the Gamma and Helion bars of the bot tabs are grey while the perk they wait for is
// missing, and take their particle's colour once it is bought.
const Image* BarOf(const Node& node) {
    if (const auto* image = dynamic_cast<const Image*>(&node); image && image->GetSurface().Filling == FillMode::Bar)
        return image;
    for (const auto& child : node.Children()) {
        if (const Image* bar = BarOf(*child)) return bar;
    }
    return nullptr;
}

TEST_F(TokenShopByTaps, TheGammaAndHelionBarsAreGreyWhileTheirPerkIsMissing) {
    constexpr Color Grey = Color::Rgba(0x404040AF);
    mm.TokenSubMenusUnlocked = true;
    for (const Particle particle : EveryParticle) mm.Unlocked[particle] = mm.UnlockedAllTime[particle] = true;
    game.Refresh();
    OpenShop();
    const auto bar = [this](std::string_view row) {
        const Image* found = BarOf(game.Find(fmt::format("tokens/{}", row)));
        return found ? found->GetSurface().Base : Color{};
    };
    for (const std::string_view tab : {"supplies", "boost-bot"}) {
        SCOPED_TRACE(tab);
        game.Tap(fmt::format("tokens/tabs/{}", tab));
        EXPECT_EQ(bar(fmt::format("{}/gamma", tab)), Grey);
        EXPECT_EQ(bar(fmt::format("{}/helion", tab)), Grey);
        EXPECT_NE(bar(fmt::format("{}/delta", tab)), Grey) << "a line that waits for no perk keeps its colour";
    }
    mm.Perk_G[4] = true;
    mm.Perk_Bu[5] = true;
    for (const std::string_view tab : {"supplies", "boost-bot"}) {
        SCOPED_TRACE(tab);
        game.Tap(fmt::format("tokens/tabs/{}", tab));
        EXPECT_EQ(bar(fmt::format("{}/gamma", tab)), theme::Particles[6].Accent);
        EXPECT_EQ(bar(fmt::format("{}/helion", tab)), theme::Particles[7].Accent);
    }
}

// Bright while a press is covered; an output line with both tiers full dims, a bot line at its top keeps its tint.
TEST_F(TokenShopByTaps, TheRowsAreBrightWhileTheTokensCoverAPress) {
    mm.TokenSubMenusUnlocked = true;
    mm.Token_OutLvl[Alpha] = 1'000;
    mm.Token_Out2Lvl[Alpha] = shop().TokenOutBaseMax();
    mm.SBot_TokenLvl = shop().Cap(S_Token) - 1;
    mm.SBot_CrystalLvl = 10;  // 200 + 300 × 10
    mm.Tokens = 10;
    game.Refresh();
    OpenShop();
    const auto tint = [this](const std::string& row) { return game.Find<Button>("tokens/" + row + "/buy").Tint(); };
    EXPECT_EQ(tint("output/cash"), theme::Affordable);
    EXPECT_EQ(tint("output/alpha"), theme::Unaffordable) << "both tiers full";
    EXPECT_TRUE(game.Shows("tokens/output/alpha/maxed"));

    mm.Tokens = 10 + 62 * 15.0;  // the token line's last level
    game.Tap("tokens/tabs/supplies");
    EXPECT_EQ(tint("supplies/tokens"), theme::Affordable);
    EXPECT_EQ(tint("supplies/crystals"), theme::Unaffordable) << "3,200";
    game.Tap("tokens/supplies/tokens/buy");
    EXPECT_EQ(mm.SBot_TokenLvl, shop().Cap(S_Token));
    EXPECT_EQ(tint("supplies/tokens"), theme::Affordable) << "done, and as it was";
}

// The first tier's percent, multiplied by 1.01 for each second-tier level; nothing without a first tier.
TEST(TokenShopBonus, ASecondTierCompoundsOnTheWholeFirstTier) {
    TestGame game = TestGame::AtLevel(2, true);
    MM& mm = game.mm;
    struct Case {
        int first, second;
        double percent;
    };
    for (const Case& c : {Case{0, 0, 0}, Case{350, 0, 350}, Case{1'000, 0, 1'000}, Case{1'000, 1, 1'010},
                          Case{1'000, 2, 1'020.1}, Case{0, 5, 0}}) {
        mm.Token_OutLvl[Beta] = c.first;
        mm.Token_Out2Lvl[Beta] = c.second;
        EXPECT_NEAR(mm.TokenShop->OutBonus(Beta), c.percent, 1e-9) << c.first << " + " << c.second;
    }
    mm.TokenCash_OutLvl = 1'000;
    mm.TokenCash_Out2Lvl = 2;
    game.Run(2s);  // a whole recomputation
    const BD before = mm.MarketMan->CashPerSecCalculation();
    mm.TokenCash_Out2Lvl = 3;
    game.Run(2s);
    // (1 + 10.30301) / (1 + 10.201)
    EXPECT_THAT(mm.MarketMan->CashPerSecCalculation(), IsAbout(before * (11.30301 / 11.201), 1e-9));
}

TEST(TokenShopArithmetic, TokensAreKeptToTheHundredthWithTiesToTheEvenOne) {
    TestGame game = TestGame::AtLevel(2, true);
    MM& mm = game.mm;
    mm.Tokens = 1.125;
    mm.TokenShop->SubtractTokens(1);
    EXPECT_EQ(mm.Tokens, 0.12);
    mm.Tokens = 1.375;
    mm.TokenShop->SubtractTokens(1);
    EXPECT_EQ(mm.Tokens, 0.38);
    EXPECT_EQ(mm.AllTimeTokensUsed, 2);
    mm.TokenShop->AddTokens(0.005);
    EXPECT_EQ(mm.Tokens, 0.38) << "0.385 lies between 0.38 and 0.39";
}

// The price of a bot line from its level: 10 + 25 k for the boost bot's token line, 3 × 2 × 25 + 10 × 2 + 25 for
// levels 3 and 4; a press near the top pays only for the levels it gets.
TEST(TokenShopArithmetic, ABotLinePricesOnlyTheLevelsLeft) {
    TestGame game = TestGame::AtLevel(2, true);
    MM& mm = game.mm;
    TokenShop& shop = *mm.TokenShop;
    mm.BBBot_TokenLvl = 3;
    EXPECT_EQ(shop.Price(B_Token, 2), 195);
    mm.BBBot_TokenLvl = shop.Cap(B_Token) - 3;  // 60: levels 60, 61 and 62
    EXPECT_EQ(shop.Price(B_Token, 50), 3 * 10 + 25 * (60 + 61 + 62));
    mm.Tokens = 1e6;
    ASSERT_TRUE(shop.Buy(B_Token, 50));
    EXPECT_EQ(mm.BBBot_TokenLvl, shop.Cap(B_Token));
    EXPECT_EQ(mm.Tokens, 1e6 - 4'605);
    EXPECT_FALSE(shop.Buy(B_Token, 50)) << "at its top";

    // The supply bot's particle lines rise with singularity items 30 and 115.
    const int base = shop.Cap(S_A);
    mm.PItem[115] = true;
    EXPECT_EQ(shop.Cap(S_A), base + 50);
    mm.SBot_Lvl[Alpha] = base + 50;
    mm.PItem[115] = false;
    EXPECT_FALSE(shop.Buy(S_A, 1)) << "above a cap that fell";
    EXPECT_EQ(shop.SuppliesBonus(Alpha), 2 * (base + 50)) << "and still paying for every level";
}

}  // namespace
}  // namespace orvak
