#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/state/GameState.h"
#include "engine/Result.h"
#include "save/legacy/LegacyReader.h"

namespace orvak {

// What no save of that generation holds, whatever a reader delivers: it is refused as unreadable.
inline constexpr std::string_view LegacyClassName = "SaveData";
inline constexpr std::size_t MostLegacyMembers = 10'000;  // It had 2,260.
inline constexpr std::size_t LongestLegacyText = 1024;

struct MigratedGame {
    GameState State;
    std::vector<std::string> Skipped;  // The members of another type than their rows expect.
};

// The game of the oldest generation, laid over a copy of `base`, which gives every field the table doesn't name. A
// member of another type than its row expects is skipped, and its field keeps the value from `base`. The game that
// comes back is marked as taken over, and the clock's readings in it are "not yet trusted".
Result<MigratedGame> MigrateLegacySave(const LegacyObject& legacy, GameState base);

}  // namespace orvak
