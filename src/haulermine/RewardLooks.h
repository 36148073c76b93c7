#pragma once

#include "haulermine/RewardType.h"
#include "kit/Theme.h"

namespace orvak {

// The colour and icon of what a lane slot pays.
const Motif& RewardLook(RewardType kind);
// Its word under the amount in a slot: "Rare", "Tickets", "5 min".
std::string_view RewardCaption(RewardType kind);

}  // namespace orvak
