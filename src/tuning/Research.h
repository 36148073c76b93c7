/*
 * Supplies each research's price and amounts, computing the prices on every call.
 */
#pragma once

#include "facilities/Research.h"

namespace orvak::tuning {

ResearchTuning Researches();

}  // namespace orvak::tuning
