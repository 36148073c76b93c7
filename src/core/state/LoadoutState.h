#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/Family.h"

namespace orvak {

enum class LoadoutType { perks, talents, zatTree };

// The perks to buy again after a respec. A loadout that isn't set is a placeholder.
struct PerkLoadout {
    std::string loadoutName;
    bool loadoutIsSet = false;

    Numbered<bool, 1, 7> redPerks, bluePerks;
    Numbered<bool, 1, 10> whitePerks;
    Numbered<bool, 1, 7> yellowPerks, limePerks, pinkPerks, orangePerks, greenPerks, burgundyPerks, tealPerks;

    // Infinity perks 1 to 4 and their attachments.
    int whiteInfLevel = 0, redInfLevel = 0, blueInfLevel = 0, yellowInfLevel = 0;
    Numbered<bool, 1, 3> whiteAttachment, redAttachment, blueAttachment, yellowAttachment;

    bool operator==(const PerkLoadout&) const = default;
};

struct TalentLoadout {
    std::string loadoutName;
    bool loadoutIsSet = false;
    Numbered<int, 1, 15> PPLevels, ICLevels;

    bool operator==(const TalentLoadout&) const = default;
};

// The nodes of the Zagreus tree.
struct ZATLoadout {
    std::string loadoutName;
    bool loadoutIsSet = false;
    Numbered<int, 0, 16> zatLevels;

    bool operator==(const ZATLoadout&) const = default;
};

inline constexpr int LoadoutSlots = 3;
inline constexpr int NoLoadout = -1;

// The player's presets.
struct LoadoutState {
    std::array<std::optional<PerkLoadout>, LoadoutSlots> perkLoadouts;
    std::array<std::optional<TalentLoadout>, LoadoutSlots> talentsLoadouts;
    std::array<std::optional<ZATLoadout>, LoadoutSlots> zatLoadouts;

    // The slot to apply at the next respec, or NoLoadout.
    int currentPerkLoadout = 0;
    int currentTalentLoadout = 0;
    int currentZATLoadout = 0;
    bool oneTimeSetCurrentLoadouts = false;  // The three have been set to NoLoadout, as a new game needs.

    bool operator==(const LoadoutState&) const = default;
};

}  // namespace orvak
