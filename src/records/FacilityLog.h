#pragma once

#include "core/state/LogbookState.h"

namespace orvak {

struct MM;

// Unlocks the first of the scientist's notes about a facility or the Singularity that has been earned. The owners call
// it after their purchases: research, the Lab, the Egetuarium and the Archive from their batch updates, the
// Singularity from each event. Other groups have no rules.
void FacilityLogUpdate(MM& mm, LogGroup group);

}  // namespace orvak
