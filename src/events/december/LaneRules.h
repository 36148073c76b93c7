#pragma once

#include <array>
#include <span>
#include <string>

#include "core/Converter.h"
#include "events/december/RewardLaneTuning.h"

// The rules of the Starmas lanes, apart from their screens: what a reward pays, the presents it waits for, whether it
// can be claimed, and the lanes' totals.

namespace orvak {

// Every present found moves the lane on by one, and each 24 presents, a full day's, open one reward of each row.
inline constexpr int PresentsPerLaneStep = 24;
// The two closing rewards open together, at the end of the 24th full day: the lane starts at 1.
inline constexpr int ClosingRequirement = PresentsPerLaneStep * PresentsPerLaneStep + 1;
inline constexpr int LastFreeRewardBeforeClosing = 24, FreeClosingID = 49, PaidClosingID = 50;

inline constexpr int RewardTypeCount = 6;

enum class ClaimState { Locked, Claimable, Claimed };

// The tokens of a tier with the crystal shop's bonus, in single precision as the lane shows them.
float FinalTierTokens(const RewardLaneTuning& tuning, atnas::MilestoneTier tier, double tkBonus);

// The presents found, plus the one the lane starts at, that open a reward.
int Requirement(const atnas::LaneReward& reward);

// Sets the reward's amount of its own kind and its requirement. A tier outside the table pays 0. A kind outside the
// six is a broken table: the reward keeps its requirement, and the error goes to the log.
bool SetValues(atnas::LaneReward& reward, const RewardLaneTuning& tuning, double tkBonus, std::string& error);

// The amount of the reward's own kind; tokens keep their fraction.
double Amount(const atnas::LaneReward& reward);

// Its label in the game's numbers: tokens to the cent where they have a fraction ("7.70", "1,250"), the others
// whole ("3,200").
std::string AmountText(const atnas::LaneReward& reward, const Converter& numbers);

ClaimState StateOf(const atnas::LaneReward& reward, bool claimed, int progress);

// The free lane holds IDs 1 to 24 and 49, the premium lane the others.
bool InFreeLane(const atnas::LaneReward& reward);

// The info panel's sums, a lane's by kind in the order of RewardType; tokens are cut to whole ones before they add.
struct LaneTotals {
    std::array<int, RewardTypeCount> free{}, premium{};
};
LaneTotals SumLanes(std::span<const atnas::LaneReward> rewards);

// The lane's own fill: empty at the start, where the progress stands at 1.
float LaneFill(int progress, int goal);

std::string TierName(atnas::MilestoneTier tier);
std::string TypeName(atnas::RewardType type);

}  // namespace orvak
