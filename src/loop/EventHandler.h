#pragma once

#include "core/Manager.h"

namespace orvak {

// Gives a save its identity, and brings one from an older version up to date. It also keeps two gifts for the
// player, which no control offers yet.
class EventHandler : public Manager {
public:
    using Manager::Manager;

    void CheckEverything();

    // The press and the release of the timer-reset control. Held long enough, it brings every wait for a task, a chest
    // or a bot that has more than five seconds left down to five, and says "Timers Reset!".
    void StartResetCooldownsTrigger();
    void StopResetCooldownsTrigger();

    // A thousand Crystals and a hundred Tokens, once a game.
    void BonusGiftFunction();

private:
    void Start() override { CheckEverything(); }
    Routine EventChecker();
    void SetUniqueFileID();
    bool FreshGameChecks();
    void CutCooldownsShort();  // once the timer-reset control has been held long enough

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
