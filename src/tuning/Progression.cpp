#include "tuning/Progression.h"

namespace orvak::tuning {

// The token shop's last page opens at 5,000.
PlayerTuning Player() {
    return {.MaxPlayerLevel = LastPlayerLevel};
}

// A talent that follows hundreds of levels gives little for each; one that follows a handful of perks gives much. Row 6
// compounds, over thousands of levels in the PP tree and over hundreds of rounds in the IC tree.
TalentTuning Talents() {
    constexpr int Row4 = 30, Row5 = 40, Row6 = 150;

    TalentTuning tuning;
    tuning.IC11BonusPerLevel2 = 0.05;

    // A line for each row of the tree, of {bonus per level, level points that must be spent}.
    // clang-format off
    tuning.Talents[Tree::PP] = {{
        {0.5},          {0.5},
        {1},            {0.5},          {3, 15},
        {1, 20},        {0.5, 15},      {10, 20},
        {2, Row4},
        {5, Row5},      {5, Row5},      {5, Row5},
        {0.0001, Row6}, {0.0001, Row6}, {0.0001, Row6},
    }};
    tuning.Talents[Tree::IC] = {{
        {0.5},          {0.05},
        {1},            {6e-10, 25},    {0.05},
        {0.5, 10},      {1, 20},        {0.05, 15},
        {10, Row4},
        {0.1, Row5},    {1, Row5},      {0.1, Row5},
        {0.001, Row6},  {0.001, Row6},  {0.0005, Row6},
    }};
    // clang-format on
    return tuning;
}

}  // namespace orvak::tuning
