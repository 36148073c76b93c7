#pragma once

#include <map>
#include <set>
#include <utility>

#include "core/Manager.h"
#include "engine/View.h"

namespace orvak {

struct BuyLine;

struct HoldToBuyWidgets {
    Node* HoldToBuyAnimation = nullptr;
};

// Shows over any menu while a hold runs.
View HoldIndicator(HoldToBuyWidgets& widgets);

// Keeps buying a line for as long as its button is held: once a frame, in steps that shrink as the currency runs short,
// or for a line that repeats its bulk amount, that amount.
class HoldToBuy : public Manager {
public:
    HoldToBuy(MM& mm, const HoldToBuyWidgets& widgets) : Manager(mm), widgets(widgets) {}

    // How long a press lasts before it starts buying; an option.
    Seconds holdToBuyDelay() const;

    // Several lines can be held at once, by several fingers, each hold with a routine of its own.
    void StartHoldToBuy(const BuyLine& line);

    // The release of the line's button. Like any stop it hides the indicator at once, even while another line is held.
    void StopHoldToBuy(const BuyLine& line);

    // Whether a click on the line only ends a hold that repeated its bulk amount; it is then used up.
    bool TakeEndingClick(const BuyLine& line);

    // A trade button of the Egetuarium held for the hold delay and a second: one buy-max of its trades, of its own kind
    // or split by the chosen ratio. One such hold at a time, until its release.
    void StartAPDCHoldBuy(bool apButton);
    void StopAPDCHoldBuy();
    // Whether a trade button's click only ends a hold that bought; it is then used up.
    bool TakeEndingTradeClick() { return std::exchange(tradeHoldBought, false); }
    bool isHoldingTrade = false;
    int tradeHolds = 0;  // the presses, each a hold
    bool tradeHoldBought = false;

    // Ends a buy-max hold too. For whatever takes the buttons from under the fingers, such as a menu that opens.
    void StopAllHolds();

private:
    Routine DynamicHoldToBuy(const BuyLine& line);
    Routine HoldBuyAPDC(bool apButton, int hold);

    const HoldToBuyWidgets widgets;
    std::map<const BuyLine*, RoutineHandle> holds;
    std::set<const BuyLine*> endingClicks;  // the repeating holds that have begun to buy
};

}  // namespace orvak
