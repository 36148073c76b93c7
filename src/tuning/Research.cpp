#include "tuning/Research.h"

#include <cmath>

namespace orvak::tuning {
namespace {

// Research n costs FirstPrice x PriceGrowth^(n - 1) Cash: each tier costs 32 times the one before.
constexpr double FirstPrice = 20'000;
constexpr double PriceGrowth = 2;

// A of each research's rule, five to a line: percents, dividers, factors, as its row says.
// clang-format off
constexpr Numbered<double, 1, ResearchCount> Amounts = {{
        5, 1, 5, 2, 2,  // tier 1
        10, 10, 3, 10, 1,  // tier 2
        1, 15, 3, 1, 15,  // tier 3
        20, 20, 1, 20, 1,  // tier 4
        5, 25, 25, 1, 1,  // tier 5
        3, 0.5, 1, 0.5, 20,  // tier 6
        35, 10, 35, 35, 1,  // tier 7
        1, 1, 1, 1, 1,  // tier 8
        45, 1, 1, 1, 20,  // tier 9
        2, 1, 2, 1, 1,  // tier 10
        1, 1, 1, 1, 1,  // tier 11
        1, 60, 60, 60, 60,  // tier 12
        1, 65, 65, 1, 1,  // tier 13
        1, 70, 1, 70, 70,  // tier 14
        1, 75, 75, 1, 1,  // tier 15
        1, 50, 1, 1, 10,  // tier 16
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
constexpr Numbered<double, 1, 7> PerkAmounts = {{10, 2, 10, 4, 4, 20, 20}};

}  // namespace

ResearchTuning Researches() {
    ResearchTuning tuning{.Amount = Amounts, .PerkAmount = PerkAmounts};
    for (int research = 1; research <= ResearchCount; ++research)
        tuning.Price[research] = FirstPrice * std::pow(PriceGrowth, research - 1);
    return tuning;
}

}  // namespace orvak::tuning
