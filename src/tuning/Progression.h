/*
 * Supplies the player's level cap and the talent trees' bonuses and requirements.
 */
#pragma once

#include "progression/PlayerManager.h"
#include "progression/TalentTrees.h"

namespace orvak::tuning {

PlayerTuning Player();
TalentTuning Talents();

}  // namespace orvak::tuning
