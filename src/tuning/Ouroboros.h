/*
 * Supplies share and loop tech prices and bonuses by value.
 */
#pragma once

#include "ouroboros/OuroborosTuning.h"

namespace orvak::tuning {

ShareTuning Shares();
LoopTechTunings LoopTechs();

}  // namespace orvak::tuning
