#pragma once

#include "engine/View.h"

namespace orvak {

// What the guests write to on the cruise's menu.
struct GuestWidgets {
    Image* nextGuestFill = nullptr;  // how near the next group is
    Label* currentGuestsText = nullptr;
    Label* guestsAllTime = nullptr;
    Label* plinkiesAmount = nullptr;
    Node* guestCircles = nullptr;  // a circle a group aboard, in the order they came
};

// One group aboard: how much of its stay is left, and how many it is.
struct GuestCircleWidgets {
    Image* Fill = nullptr;
    Label* Size = nullptr;
};

// The guests' part of the cruise's menu: the plinkies, the guests aboard, the next arrival and the groups.
View GuestDeck(GuestWidgets& widgets);
View GuestCircle(GuestCircleWidgets& widgets);

}  // namespace orvak
