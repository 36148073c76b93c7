#pragma once

#include <string_view>
#include <vector>

#include "core/state/GameState.h"

namespace orvak {

using OptionFlag = bool GameState::*;

// The options of which the player picks one value. Each is stored as a flag for every value.
enum class Option {
    Gains,
    ResourceList,
    UpgradeMenu,
    ParticlePanel,
    BulkBuySide,
    QuickChangePosition,
    ParticleBoxStyle,
    MenuBoxStyle,
    BoxPosition,
    LandscapeWidth,
    Notation,
    SciThreshold,
    DCPer,
    GPPer,
    MaxBuyDelay,
    MaxBuyConfirm,
    TradeRatio,
    BeastAmount,
    InfQBMax,
    TokenOut,
    CrystalOut,
    AutoBB,
};

struct OptionGroup {
    struct Member {
        OptionFlag Flag;  // none for the value that is stored as "neither of the others"
        std::string_view Text;
        double Value = 0;
        OptionFlag Needs = nullptr;
    };

    Option Id;
    std::vector<Member> Members;
    std::size_t Default = 0;

    // Without one of its own, a group that hasn't exactly one member set goes back to its default.
    void (*OwnRepair)(const OptionGroup&, GameState&) = nullptr;

    // Of several that are set the first counts, or else the last; the default only when no other is.
    bool LastCounts = false;

    std::size_t Chosen(const GameState& state) const;
    const Member& ChosenMember(const GameState& state) const { return Members[Chosen(state)]; }
    bool IsOffered(const GameState& state, std::size_t member) const;
    void SetOnly(GameState& state, std::size_t member) const;
    void Repair(GameState& state) const;
};

const OptionGroup& GroupOf(Option option);

// Makes a valid choice of whatever a file holds, and takes back what the player hasn't unlocked.
void RepairOptions(GameState& state);

// What a new player and a hard reset start from. Many options are left as the player had them.
void WriteDefaultOptions(GameState& state);

}  // namespace orvak
