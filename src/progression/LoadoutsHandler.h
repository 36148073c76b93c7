#pragma once

#include "core/Manager.h"

namespace orvak {

// The player's presets of perks, talents and Zagreus nodes, bought again after a respec.
class LoadoutsHandler : public Manager {
public:
    using Manager::Manager;

    // A new game, like a save from before loadouts, has slot 0 selected until this has run.
    void Initialize() {
        if (mm.oneTimeSetCurrentLoadouts) return;
        mm.currentPerkLoadout = mm.currentTalentLoadout = mm.currentZATLoadout = NoLoadout;
        mm.oneTimeSetCurrentLoadouts = true;
    }

    // Not built yet
    void ApplyTalentLoadout() {}
    void ApplyPerkLoadout() {}
};

}  // namespace orvak
