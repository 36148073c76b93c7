#pragma once

#include "core/Manager.h"
#include "engine/View.h"

namespace orvak {

struct HoldToBuyWidgets {
    Node* HoldToBuyAnimation = nullptr;
};

// Shows over any menu while a hold runs.
View HoldIndicator(HoldToBuyWidgets& widgets);

// Keeps buying a line for as long as its button is held.
class HoldToBuy : public Manager {
public:
    HoldToBuy(MM& mm, const HoldToBuyWidgets& /*widgets*/) : Manager(mm) {}

    // For whatever takes the buttons away from under the finger, such as a menu that opens.
    void StopAllHolds() {}
};

}  // namespace orvak
