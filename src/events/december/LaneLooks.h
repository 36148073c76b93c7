#pragma once

#include <string_view>

#include "events/december/RewardLaneTuning.h"
#include "kit/Theme.h"

namespace orvak {

// The colour and icon of what a lane reward pays, as the rest of the game shows that currency.
const Motif& LaneLook(atnas::RewardType type);
// Its word under the amount: "Crystals", "3 min".
std::string_view LaneCaption(atnas::RewardType type);

}  // namespace orvak
