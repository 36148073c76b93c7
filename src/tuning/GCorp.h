#pragma once

#include "gcorp/GCorpTuning.h"

namespace orvak::tuning {

// The Gamma Corporation: its lines, interval, booster and rank, and the modules.
GCorpTuning GCorp();

}  // namespace orvak::tuning
