#pragma once

#include <optional>
#include <string_view>

#include "core/Batches.h"
#include "core/MM.h"

// The ninety Data Cube milestones, balance aside: what each one does, what it grows with, and how it reads.

namespace orvak {

inline constexpr int DCMilestoneCount = 90, DCMTierCount = 30, DCMsPerTier = 3;

template <class T>
using PerDCMilestone = Numbered<T, 1, DCMilestoneCount>;
template <class T>
using PerDCMTier = Numbered<T, 1, DCMTierCount>;

constexpr bool IsDCMilestone(int number) {
    return 1 <= number && number <= DCMilestoneCount;
}
constexpr bool IsDCMTier(int tier) {
    return 1 <= tier && tier <= DCMTierCount;
}
constexpr int TierOf(int milestone) {
    return (milestone + DCMsPerTier - 1) / DCMsPerTier;
}
constexpr int FirstOfTier(int tier) {
    return DCMsPerTier * tier - 2;
}

struct DCMilestone {
    // How its reader takes the bonus, which decides what it is while not owned.
    enum class Gives {
        Percentage,  // multiplies by 1 + v/100; 0
        Addend,      // adds v; 0
        Multiplier,  // multiplies or divides by v; 1
        Nothing,     // nothing reads it
    };
    // What is made of its value I.
    enum class Grows {
        Flat,    // I
        Scaled,  // I times the count
        Power,   // I to the power of the count
    };
    // How the number in its description is written.
    enum class Figure {
        Converted,  // as every number is
        Fixed,      // "x1.05", with its decimals and no suffix
        None,       // the text has no number
    };

    int Number;
    std::string_view Title;  // what it does, in a few words
    Gives Effect;
    Grows Growth = Grows::Flat;
    // The count that it grows with, given the milestones owned.
    BD (*Count)(MM& mm, double milestones) = nullptr;
    // Worked out from what it reads at the moment it is read. The others are kept from the last time the bonuses were
    // set, and lag behind their counts until the next time.
    bool Live = false;
    // The White perk that brings it its improved value.
    int ImprovedByPerk = 0;

    std::string_view Before;
    Figure Shows = Figure::Converted;
    int Decimals = 0;
    std::string_view After;

    // Its bonus, once it is owned: prefix, value, suffix.
    std::string_view Prefix, Suffix;
    int BonusDecimals = 0;

    // Whose outputs are worked out again at once when it is bought.
    Batches Updates;
    // The particle whose sheet shows a stat that it changes.
    std::optional<Particle> Sheet;

    bool NotOwnedIsOne() const { return Effect == Gives::Multiplier; }
};

extern const PerDCMilestone<DCMilestone> DCMilestoneTable;

}  // namespace orvak
