#pragma once

#include "engine/View.h"
#include "events/december/RewardLaneTuning.h"
#include "events/december/RewardLaneWidgets.h"

namespace orvak {

// The lanes' page: the lane's progress, then a line for each full day of presents, its free reward on the left, the
// presents it waits for in the middle and its premium reward on the right; the two closing rewards end it.
View StarmasLanes(const RewardLaneTuning& tuning, RewardLaneWidgets& widgets);

// The info panel: what each lane pays in all, by kind.
View StarmasInfoPanelBody(RewardLaneWidgets& widgets);

// What a claimed lane reward paid.
View RewardPopUp(RewardLaneWidgets& widgets);

// The main menu's bar of the lane.
View MainLaneBar(RewardLaneWidgets& widgets);

}  // namespace orvak
