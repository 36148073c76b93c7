#pragma once

#include <vector>

#include "engine/View.h"

namespace orvak {

// The foot of a facility's menu: a step to the facility on either side, round the ring.
struct QuickNavBarWidgets {
    struct Side {
        Button* Step = nullptr;
        Label* Title = nullptr;
        Image* Icon = nullptr;
        Node* Lock = nullptr;  // over a step to a facility that isn't open yet
        Label* LockedTitle = nullptr;
    };
    Node* Place = nullptr;
    Node* Buttons = nullptr;
    Side Left, Right;
};

// The bars that the game puts together, such as the one of the shared "not built yet" page. A facility's own menu
// keeps its bar in its widgets and hands it to QuickNav as it starts.
struct QuickNavWidgets {
    std::vector<QuickNavBarWidgets> Bars;
};

// "nav", with its steps "nav/left" and "nav/right", each with its "lock". It finds out where it leads as it is shown.
View QuickNavBar(QuickNavBarWidgets& bar);
View QuickNavBar(QuickNavWidgets& widgets);

}  // namespace orvak
