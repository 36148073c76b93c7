#pragma once

#include "progression/PlayerManager.h"

namespace orvak::tuning {

PlayerTuning Player();

}  // namespace orvak::tuning
