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

}  // namespace orvak
