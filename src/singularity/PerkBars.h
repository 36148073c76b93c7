#pragma once

#include <array>
#include <span>
#include <string_view>

#include "singularity/PerkTable.h"

namespace orvak {

// The tabs of the active bonuses panel: one a path, and the infinity perks with their attachments.
enum class PerkStatGroup { R, B, W, Y, L, P, O, G, Bu, T, Inf };
inline constexpr int PerkStatGroups = 11;

// A bar of the panel, shown while any of its perks is owned (an infinity perk from level 1), or for the attachments'
// heading while any attachment is.
struct PerkBar {
    std::string_view Name;
    std::string_view Text;  // its value's, when the panel writes one; a bar without shows a fixed word
    std::string_view Label;
    PerkStatGroup Group;
    std::array<Perk, 3> AnyOf;
    int Count = 0;         // none: any attachment
    bool Heading = false;  // a title over the bars after it, with no value of its own
};

std::span<const PerkBar> PerkBars();

}  // namespace orvak
