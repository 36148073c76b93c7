#pragma once

#include "core/Manager.h"
#include "engine/View.h"

namespace orvak {

struct BuyLine;

struct HoldToBuyWidgets {
    Node* HoldToBuyAnimation = nullptr;
};

// Shows over any menu while a hold runs.
View HoldIndicator(HoldToBuyWidgets& widgets);

// Keeps buying a line for as long as its button is held: once a frame, in steps that shrink as the currency runs short.
class HoldToBuy : public Manager {
public:
    HoldToBuy(MM& mm, const HoldToBuyWidgets& widgets) : Manager(mm), widgets(widgets) {}

    // How long a press lasts before it starts buying; an option.
    Seconds holdToBuyDelay() const;

    // One button is held at a time, so this ends any hold before it.
    void StartHoldToBuy(const BuyLine& line);

    // Ends a buy-max hold too. Also for whatever takes the button from under the finger, such as a menu that opens.
    void StopAllHolds();

private:
    Routine DynamicHoldToBuy(const BuyLine& line);

    const HoldToBuyWidgets widgets;
    RoutineHandle hold;
};

}  // namespace orvak
