#pragma once

#include "harness/TestGame.h"

namespace orvak {

// Boards the cruise from the station's main screen, waits out the cover, and collects the welcome back that the time
// away opens once the reviews' tutorial is done.
inline void BoardTheCruise(TestGame& game) {
    using namespace std::chrono_literals;
    game.Tap("main/event");
    game.Run(1.5s);
    if (game.Shows("offline")) game.Tap("offline/collect");
}

}  // namespace orvak
