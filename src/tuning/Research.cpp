#include "tuning/Research.h"

#include <cmath>

namespace orvak::tuning {
namespace {

// Research n costs FirstPrice x PriceGrowth^(n - 1) Cash: each tier of five about 240 times the one before. The
// researches are the engine of the middle hours, and the Laboratory multiplies the income that buys them, so their
// prices grow as fast as the dear levels' do.
constexpr double FirstPrice = 10'000;
constexpr double PriceGrowth = 3.0;
// The first is on the curve too. It is bought at 6.5 minutes whether it costs 2,000 or 10,000, the income having grown
// since the menu opened; at 10,000 its +10 % (below) leaves the first hour in its order, where at 2,000 to 6,000 it
// brought level 6 and the first reset before the Laboratory.
constexpr double FirstResearchPrice = 10'000;

// A of each research's rule, five to a line: percents, dividers, factors, as its row says. Those that grow with a
// count (researches done, levels) give 3 % or divide by 3 for each, so that every research done raises many outputs.
// The first, +10 % Alpha output, is the menu's first purchase: it raises the Cash a second by a tenth, which a player
// sees, where 5 % went unnoticed. Research 10 gives 2.5 % Alpha output a research done, not 3: with the first at
// 10 % and it at 3 the first Singularity Event of a game in visits came on day 2.6 for some seeds, and it must come
// from day 3 on; half a percent less, from tier 2 on, slows the second day that much and leaves the first hour as it
// was.
// clang-format off
constexpr Numbered<double, 1, ResearchCount> Amounts = {{
        10, 3, 5, 2, 2,  // tier 1
        10, 10, 3, 10, 2.5,  // tier 2
        3, 15, 3, 3, 15,  // tier 3
        20, 20, 3, 20, 3,  // tier 4
        5, 25, 25, 3, 3,  // tier 5
        3, 1.5, 3, 0.5, 20,  // tier 6
        35, 10, 35, 35, 3,  // tier 7
        3, 3, 3, 3, 3,  // tier 8
        45, 3, 3, 3, 20,  // tier 9
        2, 3, 2, 3, 3,  // tier 10
        1, 3, 3, 3, 3,  // tier 11
        3, 60, 60, 60, 60,  // tier 12
        3, 65, 65, 3, 3,  // tier 13
        3, 70, 3, 70, 70,  // tier 14
        3, 75, 75, 3, 3,  // tier 15
        3, 50, 3, 3, 10,  // tier 16
        5, 85, 5, 5, 10,  // tier 17
        2, 6, 6, 6, 10,  // tier 18
        8, 8, 8, 8, 10,  // tier 19
        10, 10, 10, 10, 10,  // tier 20
        2, 2, 2, 5, 2,  // tier 21
        110, 110, 110, 110, 110,  // tier 22
        2, 1.5, 2, 1.5, 0.01,  // tier 23
        2, 1.5, 2, 1.5, 0.01,  // tier 24
        1.1, 1.1, 1.1, 1.1, 0.01,  // tier 25
        1.1, 1.1, 1.1, 1.1, 0.01,  // tier 26
        10, 10, 10, 10, 10,  // tier 27
        10, 10, 10, 10, 10,  // tier 28
        10, 10, 10, 10, 10,  // tier 29
        10, 10, 10, 10, 10,  // tier 30
}};
// clang-format on

// While its red perk is owned, each of the first seven is twice as strong.
constexpr Numbered<double, 1, 7> PerkAmounts = {{20, 6, 10, 4, 4, 20, 20}};
static_assert(PerkAmounts[1] == 2 * Amounts[1]);

}  // namespace

ResearchTuning Researches() {
    ResearchTuning tuning{.Amount = Amounts, .PerkAmount = PerkAmounts};
    for (int research = 1; research <= ResearchCount; ++research)
        tuning.Price[research] = FirstPrice * std::pow(PriceGrowth, research - 1);
    tuning.Price[1] = FirstResearchPrice;
    return tuning;
}

}  // namespace orvak::tuning
