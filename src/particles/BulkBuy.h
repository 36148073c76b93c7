#pragma once

#include <vector>

#include "core/Manager.h"
#include "engine/View.h"

namespace orvak {

struct BulkBuyWidgets {
    struct Pill {
        Button* Step = nullptr;
        Label* Amount = nullptr;
    };
    std::vector<Pill> Pills;
};

// "bulk", for the header of any sheet or menu that sells levels. Each has its own, which comes and goes with it.
View BulkAmountPill(BulkBuyWidgets& widgets);

// How many levels a tap on a buy button buys. One amount holds for the whole game, and steps through the player's
// presets.
class BulkBuy : public Manager {
public:
    BulkBuy(MM& mm, const BulkBuyWidgets& /*widgets*/) : Manager(mm) {}

    int BBval = 1;

    void CheckEverything() {}
    void SetMarketAndParticleCostTexts(bool /*force*/) {}
};

}  // namespace orvak
