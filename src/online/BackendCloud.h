#pragma once

#include "core/Manager.h"
#include "engine/Result.h"
#include "engine/Routine.h"

namespace orvak {

// The cloud copy of the game, saved by hand or every five minutes, and loaded back after a confirmation.
class BackendCloud : public Manager {
public:
    using Manager::Manager;

    // Not built yet
    void CheckAutoCloudCondition() {}
    // Reads the cloud save's summary, saving this game to the cloud first when the account has none.
    Routine FetchSaveInfo(Result<>& outcome) {
        outcome = {};
        co_return;
    }
};

}  // namespace orvak
