/*
 * Yields a tuning by value, with an entry for each companion card.
 */
#pragma once

#include "gcorp/CompanionCards.h"

namespace orvak::tuning {

CompanionTuning Companions();

}  // namespace orvak::tuning
