#include "tuning/StarmasLanes.h"

namespace orvak::tuning {
namespace {

using namespace atnas;
using Type = RewardType;

// The bot hub pays about 1,900 crystals and 500 tokens a day at its limits, a token being worth nearly four
// crystals. Each row is worth about a week of that: the free row 12,800 crystals and 3,300 tokens with 3-minute skips
// and tickets, the premium row 13,050 crystals and 3,225 tokens with 5- and 12-minute skips.
constexpr std::array<TierAmounts, 10> Tiers{{
    {.Diamonds = 650, .Tokens = 200, .Timeskip03 = 2, .Timeskip05 = 1, .Timeskip12 = 1, .TaskTickets = 5},
    {.Diamonds = 850, .Tokens = 275, .Timeskip03 = 2, .Timeskip05 = 1, .Timeskip12 = 1, .TaskTickets = 5},
    {.Diamonds = 1000, .Tokens = 325, .Timeskip03 = 3, .Timeskip05 = 2, .Timeskip12 = 1, .TaskTickets = 6},
    {.Diamonds = 1100, .Tokens = 375, .Timeskip03 = 3, .Timeskip05 = 2, .Timeskip12 = 1, .TaskTickets = 6},
    {.Diamonds = 1200, .Tokens = 425, .Timeskip03 = 4, .Timeskip05 = 2, .Timeskip12 = 2, .TaskTickets = 8},
    {.Diamonds = 1300, .Tokens = 450, .Timeskip03 = 4, .Timeskip05 = 3, .Timeskip12 = 2, .TaskTickets = 8},
    {.Diamonds = 1450, .Tokens = 500, .Timeskip03 = 5, .Timeskip05 = 3, .Timeskip12 = 2, .TaskTickets = 10},
    {.Diamonds = 1650, .Tokens = 550, .Timeskip03 = 5, .Timeskip05 = 3, .Timeskip12 = 2, .TaskTickets = 10},
    {.Diamonds = 1850, .Tokens = 625, .Timeskip03 = 6, .Timeskip05 = 4, .Timeskip12 = 3, .TaskTickets = 12},
    {.Diamonds = 3200, .Tokens = 1000, .Timeskip03 = 8, .Timeskip05 = 5, .Timeskip12 = 3, .TaskTickets = 15},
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
