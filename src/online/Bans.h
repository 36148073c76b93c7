#pragma once

#include "core/Manager.h"
#include "engine/Result.h"
#include "engine/Routine.h"

namespace orvak {

// The account's exclusion record on the server, which keeps an excluded player off the boards.
class Bans : public Manager {
public:
    using Manager::Manager;

    bool Excluded = false;

    // Not built yet
    Routine CheckExclusion(Result<>& outcome) {
        outcome = {};
        co_return;
    }
};

}  // namespace orvak
