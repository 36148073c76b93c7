#include <gmock/gmock.h>

#include "bot/Appraiser.h"
#include "harness/TestGame.h"
#include "ouroboros/OuroborosBase.h"
#include "ui/BuyLines.h"

namespace orvak {
namespace {

// A share's bonuses reach the income only when the game works its bonuses out again, after the share is bought: the
// hidden game must count them all the same, every particle's base and the buyers' together, or the bot would never
// find a share worth its Cash.
TEST(Appraiser, ASharePaysItsBonusesBasesOnTheIncome) {
    TestGame game = TestGame::AtLevel(12);
    game.Run(60s);
    GameState state(game.mm.State());
    state.OuroborosP = true;
    state.SharesBought = 3;
    const std::deque<BuyLine>& lines = game.mm.Lines->All();
    const auto share = std::ranges::find_if(lines, [&](const BuyLine& line) {
        return line.Group == Tints::Ouroboros && line.Currency == &game.mm.Cash_Amt;
    });
    ASSERT_NE(share, lines.end());

    Appraiser appraiser;
    const double before = appraiser.Income(state);
    ASSERT_GT(before, 0);
    const double after = appraiser.IncomeAfterBuying(state, static_cast<std::size_t>(share - lines.begin()));
    const ShareTuning& tuning = game.mm.OB->Tuning();
    EXPECT_NEAR(after / before, (tuning.BonusExponent[1] * tuning.BonusExponent[3]).ToDouble(), 1e-9);
}

}  // namespace
}  // namespace orvak
