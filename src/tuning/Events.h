/*
 * Gives both seasonal events' calendar windows, with the cruise's tuning inside.
 */
#pragma once

#include "events/EventsTuning.h"

namespace orvak::tuning {

EventsTuning Events();

}  // namespace orvak::tuning
