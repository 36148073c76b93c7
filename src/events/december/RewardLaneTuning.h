#pragma once

#include <array>
#include <vector>

// The present hunt's records have names of their own, apart from the hauler mine's lanes and rewards.
namespace orvak::atnas {

// A row of the lanes' amount table: the later a reward, the higher its tier.
enum class MilestoneTier { Tier1, Tier2, Tier3, Tier4, Tier5, Tier6, Tier7, Tier8, Tier9, Tier10 };

// What a lane reward pays, straight into the game.
enum class RewardType { Token, Crystal, Timeskip03, Timeskip05, Timeskip12, TaskTicket };

// One reward of the two Starmas lanes. The table gives its number, tier, kind and row; the lane works out the rest
// as it is set up.
struct LaneReward {
    int ID = 0;  // from 1, in the order of the list; its claimed flag is atnasLaneRewardClaimed[ID - 1]
    MilestoneTier Tier = MilestoneTier::Tier1;
    RewardType Type = RewardType::Crystal;
    bool isPaidReward = false;  // of the premium row, which opens exactly like the free one

    int requirement = 0;   // the lane's progress that opens it
    float TokenValue = 0;  // with the crystal shop's token bonus, as the lane was last set up
    int CrystalValue = 0, timeSkip03Value = 0, timeSkip05Value = 0, timeSkip12Value = 0, taskTicketValue = 0;
};

}  // namespace orvak::atnas

namespace orvak {

// What one tier pays of each kind, tokens before the token bonus.
struct TierAmounts {
    int Diamonds = 0, Tokens = 0, Timeskip03 = 0, Timeskip05 = 0, Timeskip12 = 0, TaskTickets = 0;
};

// The lanes' records and balance.
struct RewardLaneTuning {
    std::array<TierAmounts, 10> Tiers{};         // Tier1 to Tier10
    std::vector<atnas::LaneReward> laneRewards;  // in ID order: 1 to 24 and 49 free, 25 to 48 and 50 premium
    int rewardLaneProgressGoal = 577;            // the lane's length, where its two closing rewards open
};

}  // namespace orvak
