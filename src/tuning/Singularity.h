/*
 * Supplies milestone level costs and the dump pots' growth as freshly built tables.
 */
#pragma once

#include "singularity/DumpTuning.h"
#include "singularity/SCMilestoneTuning.h"

namespace orvak::tuning {

SCMilestoneTuning SCMilestones();
DumpTuning Dump();

}  // namespace orvak::tuning
