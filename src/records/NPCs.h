#pragma once

#include <string>

#include "core/Manager.h"

namespace orvak {

// The characters who turn up with something to say: their dialogues, greetings and chat bubbles.
class NPCs : public Manager {
public:
    using Manager::Manager;

    // How often LoZekk has been pestered; a new game starts him afresh.
    int pesterLoZekk = 0;

    // Lines of Chad from Sales, which the logbook quotes.
    std::string Chad_1Text =
        "Chad here, from Sales! Quick one: have you ever thought about how much more Energy you "
        "could move with the right people behind you?";
    std::string Chad_2aText = "You... you said no. Nobody says no to Chad.";
    std::string Chad_2bText = "A pleasure doing business. Chad will be in touch. Chad is always in touch.";

    // Two moments the characters are told of, though none of them has anything to say there: both do nothing, and
    // their callers keep the moment marked for a line that may come.

    // After the player's name is set or changed: no dialogue speaks it.
    void SetDynamicDialogTexts_UserName() {}

    // When a menu where someone may be waiting opens: the Gamma Corporation's, its shop, modules and companions, and
    // the Singularity Event's. Nobody waits there.
    void CheckNPC_ChatBubbles() {}
};

}  // namespace orvak
