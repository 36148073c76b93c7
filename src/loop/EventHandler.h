#pragma once

#include "core/Manager.h"

namespace orvak {

// Gives a save its identity, and brings one from an older version up to date.
class EventHandler : public Manager {
public:
    using Manager::Manager;

    void CheckEverything();

private:
    void Start() override { CheckEverything(); }
    Routine EventChecker();
    void SetUniqueFileID();
    bool FreshGameChecks();

    // Not built yet: the steps are named after the versions that brought them.
    void V082() {}
    void V08207CrystalCostRefunderPt1() {}
    void V08209a() {}
    void V08211() {}
    void V08212c() {}
    void V08212m() {}
    void V08212o() {}
    void V08213() {}
    void V08213a() {}

    RoutineHandle checker;
};

}  // namespace orvak
