#include "tuning/Shops.h"

namespace orvak::tuning {

// The bots pay about 230 tokens a day at their limits and the chests about 280.
BotHubTuning BotHub() {
    return {};
}

// A ticket is worth about eleven crystals: each ticket day pays about what the crystal day before it does.
DailyRewardTuning DailyRewards() {
    return {
        .DailyCashBonusBase = 0.01,
        .DailyDCBonusBase = 0.01,
        .Tokens = {{10, 20, 35, 50, 80}},
        .Crystals = {{25, 50, 100, 150, 250}},
        .TaskTickets = {{3, 5, 10}},
    };
}

}  // namespace orvak::tuning
