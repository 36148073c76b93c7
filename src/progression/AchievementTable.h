#pragma once

#include <functional>
#include <span>
#include <string>

#include "core/MM.h"
#include "kit/Theme.h"

namespace orvak {

template <class T>
using PerTier = Numbered<T, 1, 3>;

// What one claim pays.
struct TierReward {
    int Crystals, TaskTickets, Tokens, Trophies;
};
inline constexpr PerTier<TierReward> TierRewards{{{10, 1, 2, 5}, {30, 2, 5, 10}, {50, 3, 10, 15}}};

// One row of the achievements menu. Most can be claimed again and again, each time for more of the same quantity.
struct Achievement {
    int Tier = 0;
    std::string Name;          // of its node
    std::string_view Heading;  // over it, and over the rows that follow without one
    Motif Look;
    std::string Goal;  // with {} for the requirement

    std::function<BD(MM&)> Quantity;
    std::function<int&(MM&)> Counter;  // of its claims
    BD (*Requirement)(int claims) = nullptr;
    int QuantityDecimals = 0, RequirementDecimals = 0;
    // Every row ends at the last level that a save holds for it, which the Cash row's goal reaches; a one-time row
    // at 1.
    int MaxClaims = LastAchievementLevel;

    // It is hidden until it is listed, and dim until it is available.
    std::function<bool(MM&)> Listed = [](MM&) { return true; };
    std::function<bool(MM&)> Available = [](MM&) { return true; };

    // A one-time row has these two flags in place of a quantity and a counter.
    bool GameState::*Unlocked = nullptr;
    bool GameState::*Claimed = nullptr;

    bool IsOneTime() const { return Claimed != nullptr; }
    int Claims(MM& mm) const { return IsOneTime() ? mm.*Claimed : Counter(mm); }
    bool IsMaxed(MM& mm) const { return Claims(mm) >= MaxClaims; }
    bool IsMet(MM& mm) const;
};

// Tier by tier, as the menu lists them.
std::span<const Achievement> AchievementTable();

// The two requirements that aren't one line.
BD AchCashThisSRReq(int claims);
BD AchTasksCompletedReq(int claims);

}  // namespace orvak
