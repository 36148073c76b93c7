#include "tuning/StarmasLanes.h"

namespace orvak::tuning {
namespace {

using namespace atnas;
using Type = RewardType;

// Each row is worth about a week of what the station earns at the hunt's levels, about 450 crystals and 190 tokens a
// day: the free row 3,190 crystals and 1,320 tokens with 3-minute skips and tickets, the premium row 3,250 crystals and
// 1,290 tokens with 5- and 12-minute skips.
constexpr std::array<TierAmounts, 10> Tiers{{
    {.Diamonds = 160, .Tokens = 80, .Timeskip03 = 2, .Timeskip05 = 1, .Timeskip12 = 1, .TaskTickets = 5},
    {.Diamonds = 210, .Tokens = 110, .Timeskip03 = 2, .Timeskip05 = 1, .Timeskip12 = 1, .TaskTickets = 5},
    {.Diamonds = 250, .Tokens = 130, .Timeskip03 = 3, .Timeskip05 = 2, .Timeskip12 = 1, .TaskTickets = 6},
    {.Diamonds = 275, .Tokens = 150, .Timeskip03 = 3, .Timeskip05 = 2, .Timeskip12 = 1, .TaskTickets = 6},
    {.Diamonds = 300, .Tokens = 170, .Timeskip03 = 4, .Timeskip05 = 2, .Timeskip12 = 2, .TaskTickets = 8},
    {.Diamonds = 325, .Tokens = 180, .Timeskip03 = 4, .Timeskip05 = 3, .Timeskip12 = 2, .TaskTickets = 8},
    {.Diamonds = 360, .Tokens = 200, .Timeskip03 = 5, .Timeskip05 = 3, .Timeskip12 = 2, .TaskTickets = 10},
    {.Diamonds = 410, .Tokens = 220, .Timeskip03 = 5, .Timeskip05 = 3, .Timeskip12 = 2, .TaskTickets = 10},
    {.Diamonds = 460, .Tokens = 250, .Timeskip03 = 6, .Timeskip05 = 4, .Timeskip12 = 3, .TaskTickets = 12},
    {.Diamonds = 800, .Tokens = 400, .Timeskip03 = 8, .Timeskip05 = 5, .Timeskip12 = 3, .TaskTickets = 15},
}};

// Each row repeats its six kinds four times over its 24 days; its closing reward pays the last tier's crystals.
constexpr std::array<Type, 6> FreeKinds{Type::Crystal, Type::Token, Type::Timeskip03,
                                        Type::Crystal, Type::Token, Type::TaskTicket};
constexpr std::array<Type, 6> PremiumKinds{Type::Token, Type::Crystal, Type::Timeskip05,
                                           Type::Token, Type::Crystal, Type::Timeskip12};
constexpr int DaysInARow = 24;

// The tier rises from the first to the last over a row's days.
constexpr MilestoneTier TierOfDay(int day) {
    return static_cast<MilestoneTier>((day - 1) * 9 / (DaysInARow - 1));
}

std::vector<LaneReward> Rewards() {
    std::vector<LaneReward> rewards;
    for (const bool premium : {false, true})
        for (int day = 1; day <= DaysInARow; ++day)
            rewards.push_back({.ID = static_cast<int>(rewards.size()) + 1,
                               .Tier = TierOfDay(day),
                               .Type = (premium ? PremiumKinds : FreeKinds)[(day - 1) % 6],
                               .isPaidReward = premium});
    for (const bool premium : {false, true})
        rewards.push_back({.ID = static_cast<int>(rewards.size()) + 1,
                           .Tier = MilestoneTier::Tier10,
                           .Type = Type::Crystal,
                           .isPaidReward = premium});
    return rewards;
}

}  // namespace

RewardLaneTuning StarmasLanes() {
    return {.Tiers = Tiers, .laneRewards = Rewards(), .rewardLaneProgressGoal = 577};
}

}  // namespace orvak::tuning
