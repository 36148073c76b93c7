#pragma once

#include "harness/FakePlatform.h"
#include "harness/TestGame.h"

namespace orvak {

// A machine with the summer cruise turned on by name, as `--event summer` does.
inline FakePlatform WithTheCruise() {
    FakePlatform machine;
    machine.Settings["event"] = "summer";
    return machine;
}

// Boards the cruise from the station's main screen, waits out the cover, and collects the welcome back that the time
// away opens once the reviews' tutorial is done.
inline void BoardTheCruise(TestGame& game) {
    using namespace std::chrono_literals;
    game.Tap("main/event");
    game.Run(1.5s);
    if (game.Shows("offline")) game.Tap("offline/collect");
}

}  // namespace orvak
