#include "tuning/Companions.h"

namespace orvak::tuning {
namespace {

using enum CardGroup;

// A common card's first level adds a tenth to what it raises (1 / 10 × (1 + 0.02 × 2)), so that the first card a new
// G-Point shop enlists shows; at level 10 it is about x2. The rarer groups grow faster, and the exotic ones by several
// times. The dividers stay above what perks G1 (6 off the Common one) and G3 (32 off the Uncommon one) take away.
constexpr CompanionGroupTuning Groups{
    .ComBonusPerLvl = 0.02,
    .UncomBonusPerLvl = 0.03,
    .RareBonusPerLvl = 0.04,
    .EpicBonusPerLvl = 0.05,
    .ExoticBonusPerLvl = 0.06,
    .UltimaBonusPerLvl = 0.08,
    .ComDividerPrimary = 10,
    .UncomDividerPrimary = 40,
    .RareDividerPrimary = 30,
    .RareDividerSecondary = 40,
    .EpicDividerPrimary = 25,
    .EpicDividerSecondary = 30,
    .ExoticDividerPrimary = 20,
    .ExoticDividerSecondary = 25,
    .UltimaDividerPrimary = 15,
    .UltimaDividerSecondary = 20,
    .ComPowPrimary = 1,
    .UncomPowPrimary = 1.1,
    .RarePowPrimary = 1.2,
    .EpicPowPrimary = 1.3,
    .EpicPowSecondary = 1.1,
    .RarePowSecondary = 1,
    .ExoticPowPrimary = 1.4,
    .ExoticPowSecondary = 1.2,
    .UltimaPowPrimary = 1.3,
    .UltimaPowSecondary = 1.2,
};
static_assert(Groups.ComDividerPrimary >= 7 && Groups.UncomDividerPrimary >= 33);

// The Gamma Rank from which each card's unlock is offered. The G-Point shop opens with three cards at rank 0; tier 1
// fills the ranks a first run or two reaches, tier 2 the tens and tier 3 the hundreds.
// clang-format off
constexpr int Ranks[CompanionCount] = {
    0,  0,  0,  1,  1,  2,  2,  3,  3,  4,  5,  5,  6,  7,  8,  9,  10, 11, 12, 14,
    16, 18, 20, 22, 25, 28, 31, 34, 37, 40, 44, 48, 52, 56, 60, 65, 70, 80, 90, 100,
    120, 150, 200, 250, 320, 400, 500,
};
// clang-format on
static_assert(Ranks[CompanionCount - 1] < 1022, "below the rank's cap");

// By rarity: how fast the prices grow (at least 1, or the penalties of level 200 would be a discount), the divider of
// every level after the unlock, the weight in the card's bonuses, and what its unlock costs beside a common card's.
struct RarityTuning {
    double AddCostMulti, BaseCostRedux;
    int Weight;
    double UnlockPremium;
};
constexpr Numbered<RarityTuning, Common, Ultima> Rarities{{
    {1, 5, 2, 1},
    {1.02, 4, 3, 1.5},
    {1.05, 3, 4, 2},
    {1.08, 2, 5, 3},
    {1.12, 1, 6, 10},
    {1.2, 1, 8, 100},
}};

// An unlock costs a fifth of what the next rank asks (200 G-Points at rank 0, three times more each rank), and never
// under 100.
BD UnlockCost(int rank, CardGroup rarity) {
    const BD nextRankGoal = Pow(BD(3), rank) * 200;
    return std::max(BD(100), nextRankGoal / 5) * BD(Rarities[rarity].UnlockPremium);
}

}  // namespace

CompanionTuning Companions() {
    CompanionTuning tuning{.MaxLevelBase = LastCompanionLevelBase, .Groups = Groups};
    for (int card = 1; card <= CompanionCount; ++card) {
        const CardGroup rarity = CompanionCardAt(card).Rarity;
        const RarityTuning& by = Rarities[rarity];
        tuning.Cards[card] = {.GPRankReq = Ranks[card - 1],
                              .UnlockCost = UnlockCost(Ranks[card - 1], rarity),
                              .AddCostMulti = by.AddCostMulti,
                              .BaseCostRedux = by.BaseCostRedux,
                              .Weight = by.Weight};
    }
    return tuning;
}

}  // namespace orvak::tuning
