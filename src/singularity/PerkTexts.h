#pragma once

#include <string>

#include "core/Family.h"
#include "singularity/PerkTable.h"

namespace orvak {

struct MM;

// What a node's tooltip says: its name, the perk's effects in a list and in four short lines, and what it waits for.
struct PerkTexts {
    std::string Title;
    std::string Main;
    Numbered<std::string, 1, 4> Bonus;
    std::string Requirement;
};

// Worked out from the perk's tuning and the game's number options, so they read the same owned or not.
PerkTexts PerkTooltipText(const MM& mm, Perk perk);

}  // namespace orvak
