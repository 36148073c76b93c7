#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/state/GameState.h"
#include "kit/Theme.h"

// What the player levels from 5 to 800 give, once each.

namespace orvak {

// What a reward's bonus raises.
enum class Boost {
    Nothing,
    Laboratory,
    Egetuarium,
    CoT,
    GPoints,
    GpInterval,  // the highest level of that line
    SingularityCubes,
    Extractions,
    ProjectStages,  // the most that a Corvus project can have
    Delta,
    Helion,
    Ixion,
    AllParticles,
    BaseEmblems,
    Emblems,
    DataCubes,
    LoopTech0,  // its exponent
};

// Something that a reward unlocks.
struct RewardFeature {
    std::string_view Title;
    Motif Look;
    bool GameState::*Flag;
    bool GameState::*AllTimeFlag = nullptr;
    bool Reapplied = true;  // the reward opens it again after a reset has shut it

    void Open(GameState& state) const;
};

struct Reward {
    enum class Kind { Nothing, Crystals, Tokens, LevelPoints, Unlock, Percent, Factor, Addend };

    Kind Is = Kind::Nothing;
    double Value = 0;
    Boost Raises = Boost::Nothing;
    const RewardFeature* Unlocks = nullptr;
    bool Offered = true;  // one that isn't has no box, but an old save may hold its claim

    // As its box shows it: "+20 Crystals", "x1.5 Data Cubes".
    std::string Title(double tokenBonus) const;
    Motif Look() const;
};

struct LevelReward {
    RewardSlot Slot;
    Reward Gives;
};

// In the order of RewardSlots.
std::span<const LevelReward> LevelRewards();

const Reward& RewardOf(RewardSlot slot);

}  // namespace orvak
