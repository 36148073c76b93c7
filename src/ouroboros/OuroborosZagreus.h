#pragma once

#include "core/Manager.h"

namespace orvak {

// The Ouroboros loops, and the tree of nodes bought with the Penrose points they yield.
class OuroborosZagreus : public Manager {
public:
    using Manager::Manager;

    // Not built yet
    void CheckNotificationDots() {}
    BD ZATBonus(int /*node*/) const { return 1; }
    void Initialize() {}
    void ClearLoop() {}  // the goal, the points and the progress of the loop under way
    void RespecZAT() { mm.ZATRespec = false; }
};

}  // namespace orvak
