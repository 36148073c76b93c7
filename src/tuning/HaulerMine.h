/*
 * Supplies the hauler mine's lanes, costs and milestones by value.
 */
#pragma once

#include "haulermine/HaulerMineTuning.h"

namespace orvak::tuning {

HaulerMineTuning HaulerMine();

}  // namespace orvak::tuning
