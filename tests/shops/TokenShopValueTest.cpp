#include <gtest/gtest.h>

#include "harness/TestGame.h"
#include "shops/TokenShop.h"

// What the whole token shop is worth from its levels alone, the spent statistic set to it, and the refund.

namespace orvak {
namespace {

using enum Particle;

struct TokenShopValue : testing::Test {
    // Both tiers of the output, the supply bot's dearest line and a line with a step of tenths, and the boost bot.
    TokenShopValue() {
        mm.TokenCash_OutLvl = 1'000;    // 1000 × 1 + 0.01 × (0 + … + 999) = 1000 + 4995
        mm.Token_OutLvl[Alpha] = 10;    // 10 + 0.01 × 45 = 10.45
        mm.Token_OutLvl[Beta] = 1'000;  // 5995 again
        mm.Token_Out2Lvl[Beta] = 2;     // 11 + 14
        mm.SBot_CrystalLvl = 2;         // 200 + 500
        mm.SBot_Lvl[Ceti] = 3;          // 2 + 2.8 + 3.6
        mm.BBBot_TokenLvl = 3;          // 10 + 35 + 60
        mm.TokenSubMenusUnlocked = true;
        mm.Tokens = 40.5;
        mm.AllTimeTokensGained = 100;
    }

    static constexpr double Value = 5'995 + 10.45 + 5'995 + 25 + 700 + 8.4 + 105;  // 12,838.85

    TestGame game = TestGame::AtLevel(2, true);
    MM& mm = game.mm;
};

TEST_F(TokenShopValue, TheValueSetsTheStatisticAndKeepsWhatItDidntExplain) {
    EXPECT_DOUBLE_EQ(mm.TokenShop->ShopValue(), Value);
    mm.AllTimeTokensUsed = 13'000;
    mm.UnaccountedForTokensSpent = 1.5;
    mm.TokenShop->EntireTokenShopValue(false);
    EXPECT_DOUBLE_EQ(mm.AllTimeTokensUsed, Value);
    EXPECT_DOUBLE_EQ(mm.UnaccountedForTokensSpent, 1.5 + 161.15);
    EXPECT_DOUBLE_EQ(mm.AllTimeTokensGained, Value + 40.5) << "never less than what was spent and is on hand";
    EXPECT_EQ(mm.TokenCash_OutLvl, 1'000) << "without the refund the levels stay";

    mm.TokenShop->EntireTokenShopValue(false);
    EXPECT_DOUBLE_EQ(mm.UnaccountedForTokensSpent, 1.5 + 161.15) << "nothing more to explain the second time";
}

TEST_F(TokenShopValue, TheRefundGivesTheValueBackAndShutsTheBotTabsAgain) {
    mm.AllTimeTokensUsed = Value;
    mm.TokenShop->EntireTokenShopValue(true);
    EXPECT_DOUBLE_EQ(mm.Tokens, 40.5 + Value);
    EXPECT_EQ(mm.AllTimeTokensUsed, 0);
    EXPECT_EQ(mm.TokenShop->GetTotalTokenLevels(), 0);
    EXPECT_EQ(mm.TokenShop->CashBonus(), 0);
    EXPECT_FALSE(mm.TokenSubMenusUnlocked);
    EXPECT_TRUE(mm.TokenShop->SubMenusLocked());
}

}  // namespace
}  // namespace orvak
