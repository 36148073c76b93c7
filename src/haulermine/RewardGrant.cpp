/*
 * Names the reward kinds and pays them out. Grant adds an amount straight to the counters in the
 * game state and returns what it added; tokens alone are changed on the way, while the other kinds
 * go in as they are asked for.
 */
#include <cmath>

#include "core/MM.h"
#include "haulermine/RewardType.h"
#include "shops/CrystalShop.h"

namespace orvak {

std::string_view RewardWords(RewardType kind) {
    switch (kind) {
        case RewardType::RareDirt: return "Rare Dirt";
        case RewardType::ExoticDirt: return "Exotic Dirt";
        case RewardType::Crystals: return "Crystals";
        case RewardType::Tokens: return "Tokens";
        case RewardType::TaskTickets: return "Task Tickets";
        case RewardType::Timeskip03: return "Small Timeskips";
        case RewardType::Timeskip05: return "Medium Timeskips";
        case RewardType::Timeskip12: return "Large Timeskips";
        case RewardType::tasksDone: return "Tasks Done";
    }
    // Reached only by a value outside the enum, which gets an empty name.
    return {};
}

int Grant(MM& mm, RewardType kind, int amount) {
    // Adds the same amount to every counter listed, so that the held count and its all-time totals
    // move together.
    const auto add = [amount](std::initializer_list<int*> counts) {
        for (int* count : counts) *count += amount;
        return amount;
    };
    switch (kind) {
        case RewardType::RareDirt: return add({&mm.rareDirt, &mm.rareDirtAllTime});
        case RewardType::ExoticDirt: return add({&mm.exoticDirt, &mm.exoticDirtAllTime});
        case RewardType::Crystals: return add({&mm.Premium, &mm.AllTimePremiumGained, &mm.crystalsFromHaulerAllTime});
        case RewardType::Tokens: {
            // With a bonus of 1.5, 5 tokens make 7.5 and 7 are paid. The counters and the result
            // all use the floored number, so they agree.
            const int tokens = static_cast<int>(std::floor(mm.PU->TKBonus() * amount));
            mm.Tokens += tokens;
            mm.AllTimeTokensGained += tokens;
            mm.tokensFromHaulerAllTime += tokens;
            return tokens;
        }
        case RewardType::TaskTickets:
            return add({&mm.TaskTickets, &mm.AllTimeTaskTicketsGained, &mm.taskTicketsFromHaulerAllTime});
        case RewardType::Timeskip03: return add({&mm.TimeSkip03, &mm.timeskip03FromHaulerAllTime});
        case RewardType::Timeskip05: return add({&mm.TimeSkip05, &mm.timeskip05FromHaulerAllTime});
        case RewardType::Timeskip12: return add({&mm.TimeSkip12, &mm.timeskip12FromHaulerAllTime});
        case RewardType::tasksDone: return add({&mm.BaseTasksDone, &mm.tasksDoneFromHaulerAllTime});
    }
    // An unknown kind pays nothing and says so.
    return 0;
}

}  // namespace orvak
