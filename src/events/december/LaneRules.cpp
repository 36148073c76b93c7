/*
 * Works out what a lane reward pays, how many presents open it and how it stands for a player,
 * from nothing but the values passed in. SetValues has to run on a reward first, as it fills in
 * the amount and the requirement that the others read: Amount, and through it AmountText and
 * SumLanes, take the one, StateOf the other.
 */
#include "events/december/LaneRules.h"

#include <cmath>
#include <string_view>

namespace orvak {

using namespace atnas;
using Type = RewardType;

// The bonus is applied in double and only the product is narrowed to float. A tier outside the
// table yields 0; a negative one turns into a huge index, so the one check covers both ends.
float FinalTierTokens(const RewardLaneTuning& tuning, MilestoneTier tier, double tkBonus) {
    const auto row = static_cast<std::size_t>(tier);
    if (row >= tuning.Tiers.size()) return 0;
    return static_cast<float>(tuning.Tiers[row].Tokens * tkBonus);
}

int Requirement(const LaneReward& reward) {
    // The closing rewards are tested first because their IDs don't follow the step count below.
    if (reward.ID == FreeClosingID || reward.ID == PaidClosingID) return ClosingRequirement;
    // Premium reward 24 + n opens with free reward n.
    const int step = reward.isPaidReward ? reward.ID - LastFreeRewardBeforeClosing : reward.ID;
    // Premium reward 27 gives step 3, just like free reward 3, so both open one present after
    // three full steps.
    return PresentsPerLaneStep * step + 1;
}

// Writes only the amount field of the reward's own type. An unknown type sets `error` and returns
// false, with the reward left as it was; a tier outside the table still succeeds, with default
// amounts.
bool SetValues(LaneReward& reward, const RewardLaneTuning& tuning, double tkBonus, std::string& error) {
    const auto row = static_cast<std::size_t>(reward.Tier);
    const TierAmounts amounts = row < tuning.Tiers.size() ? tuning.Tiers[row] : TierAmounts{};
    switch (reward.Type) {
        case Type::Token: reward.TokenValue = FinalTierTokens(tuning, reward.Tier, tkBonus); break;
        case Type::Crystal: reward.CrystalValue = amounts.Diamonds; break;
        case Type::Timeskip03: reward.timeSkip03Value = amounts.Timeskip03; break;
        case Type::Timeskip05: reward.timeSkip05Value = amounts.Timeskip05; break;
        case Type::Timeskip12: reward.timeSkip12Value = amounts.Timeskip12; break;
        case Type::TaskTicket: reward.taskTicketValue = amounts.TaskTickets; break;
        default:
            error = "Error happened at Milestone ID: " + std::to_string(reward.ID) + " Tier: " + TierName(reward.Tier)
                    + " Type: " + TypeName(reward.Type);
            return false;
    }
    reward.requirement = Requirement(reward);
    return true;
}

double Amount(const LaneReward& reward) {
    switch (reward.Type) {
        case Type::Token: return reward.TokenValue;
        case Type::Crystal: return reward.CrystalValue;
        case Type::Timeskip03: return reward.timeSkip03Value;
        case Type::Timeskip05: return reward.timeSkip05Value;
        case Type::Timeskip12: return reward.timeSkip12Value;
        case Type::TaskTicket: return reward.taskTicketValue;
    }
    return 0;
}

std::string AmountText(const LaneReward& reward, const Converter& numbers) {
    if (reward.Type != Type::Token) return numbers.NumberToString(static_cast<int>(Amount(reward)));
    // Rounded to the cent first: single precision holds 7 tokens at a bonus of 1.1 as 7.6999998, and an amount that
    // is whole but for the float's last digit shows whole.
    return numbers.NumberToString(std::round(double{reward.TokenValue} * 100) / 100, TwoDecimalsIfNeeded);
}

// Progress is tested before the claim, so a claimed reward reads as locked while progress is short
// of its requirement. Reaching the requirement exactly is enough.
ClaimState StateOf(const LaneReward& reward, bool claimed, int progress) {
    if (progress < reward.requirement) return ClaimState::Locked;
    return claimed ? ClaimState::Claimed : ClaimState::Claimable;
}

// Goes by ID and not by `isPaidReward`; the free closing reward needs its own test, as its ID lies
// outside the free run.
bool InFreeLane(const LaneReward& reward) {
    return reward.ID <= LastFreeRewardBeforeClosing || reward.ID == FreeClosingID;
}

LaneTotals SumLanes(std::span<const LaneReward> rewards) {
    LaneTotals totals;
    for (const LaneReward& reward : rewards) {
        const auto kind = static_cast<std::size_t>(reward.Type);
        if (kind >= RewardTypeCount) continue;
        auto& lane = InFreeLane(reward) ? totals.free : totals.premium;
        // Each amount loses its fraction before it is added: two token rewards of 7.7 total 14,
        // not 15.
        lane[kind] += static_cast<int>(std::trunc(Amount(reward)));
    }
    return totals;
}

// A first present still shows an empty bar, while 2 of 10 gives 0.2. The result isn't capped: 12
// of 10 gives 1.2.
float LaneFill(int progress, int goal) {
    if (progress == 1 || goal <= 0) return 0;
    return static_cast<float>(progress) / static_cast<float>(goal);
}

// A value outside the names, which only a broken table holds, is written as its number.
std::string TierName(MilestoneTier tier) {
    const int row = static_cast<int>(tier);
    return row >= 0 && row < 10 ? "Tier" + std::to_string(row + 1) : std::to_string(row);
}

std::string TypeName(atnas::RewardType type) {
    // Indexed by the enum's value, so the names must keep the enum's order and number
    // `RewardTypeCount`.
    static constexpr std::string_view names[] = {"Token",      "Crystal",    "Timeskip03",
                                                 "Timeskip05", "Timeskip12", "TaskTicket"};
    const int kind = static_cast<int>(type);
    return kind >= 0 && kind < RewardTypeCount ? std::string(names[kind]) : std::to_string(kind);
}

}  // namespace orvak
