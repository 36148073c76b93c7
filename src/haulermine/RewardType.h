#pragma once

#include <string_view>

namespace orvak {

struct MM;

// What a hauler mine lane, an exchange milestone or a seasonal event's reward lane can pay. The order is the saves'
// and the tables'.
enum class RewardType {
    RareDirt,
    ExoticDirt,
    Crystals,
    Tokens,
    TaskTickets,
    Timeskip03,  // the 3-, 5- and 12-minute time-skip items
    Timeskip05,
    Timeskip12,
    tasksDone,
};

// The kind in the player's words: "Rare Dirt", "Task Tickets", "Small Timeskips", "Tasks Done".
std::string_view RewardWords(RewardType kind);

// Pays `amount` of a kind, with the all-time counters that go with it, and says what was paid. Tokens are multiplied by
// the crystal shop's token bonus and floored to whole tokens, and time skips go to the held items alone, so that the
// mine's gifts don't count as items found. Tasks done count towards the task center's total; lanes never pay them.
int Grant(MM& mm, RewardType kind, int amount);

}  // namespace orvak
