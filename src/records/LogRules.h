#pragma once

#include "core/state/LogbookState.h"

namespace orvak {

struct MM;

// Unlocks the first of a group's notes whose rule has been earned, if the clock is known and no cooldown runs. Each
// owner calls it after its purchases: every producer from its batch update, research once its bonuses are worked out.
// A group without rules unlocks nothing; the rules themselves are one table, in LogRules.cpp.
void LogUpdate(MM& mm, LogGroup group);

}  // namespace orvak
