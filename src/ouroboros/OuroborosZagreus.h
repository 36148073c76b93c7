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
    void ClearLoop() {}                          // the goal, the points and the progress of the loop under way
    bool BuyZAT(int /*node*/) { return false; }  // one level of node 0 to 16; says whether it bought
    void RespecZAT() { mm.ZATRespec = false; }
    void TryPerformLoop() {}       // completes a loop once all-time Juno reaches the next
    void SetLoopFill() {}          // the loop dial
    void SetZagreusLoopTexts() {}  // the loop's progress and the cycles done
};

}  // namespace orvak
