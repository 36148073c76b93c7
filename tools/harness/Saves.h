#pragma once

#include <string>

#include "core/state/GameState.h"
#include "engine/Time.h"

namespace orvak {

// Games well under way, for the bot and the monkey to start from and for the tests that check they load. Each is a
// save's text under the default pass phrase, saved at the time given.

// Of today's version: an older save's fix-ups are behind it, and their notices read.
void UpToDate(GameState& state);

// At level 30 with every particle and many levels, milestones and researches.
std::string LateGameSave(DateTime saved);

// A veteran's game at the last player level, in which every layer is open and in use: the facilities with their side
// panels, the infinity tab, the automations, both shops with their bots' levels, a task waiting, the Gamma Corporation
// at a few ranks, thirteen Singularity Events with their perks, the vault and the first items, Corvus and the colony,
// the Ouroboros past its hundredth share with the Zagreus project, and the hauler mine. Its levels are what spending
// as it went left, so every line stands near the edge of what its currency affords.
std::string OpenGameSave(DateTime saved);

}  // namespace orvak
