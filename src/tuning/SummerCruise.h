/*
 * Supplies the cruise's base numbers with its shop and reward lane filled in.
 */
#pragma once

#include "events/summer/SummerCruiseTuning.h"

namespace orvak::tuning {

SummerCruiseTuning SummerCruise();

}  // namespace orvak::tuning
