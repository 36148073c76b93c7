// The summer cruise: its button on the main screen, the cover that hides the switch, the deck once aboard, and the
// station again after it. The cruise is turned on by name, as `--event summer` does.

#include "shots/Shots.h"

namespace orvak {
namespace {

FakePlatform WithTheCruise() {
    FakePlatform machine;
    machine.Settings["event"] = "summer";
    return machine;
}

void Ashore(TestGame& game) {
    game.SkipToLevel(3, true);
    game.Run(1s);
}

// The shot is taken as the deck's cover fades.
void Covered(TestGame& game) {
    Ashore(game);
    game.Tap("main/event");
}

void Aboard(TestGame& game) {
    Ashore(game);
    game.Tap("main/event");
    game.Run(1.5s);
}

// Back on the station, the cruise's scene gone.
void Back(TestGame& game) {
    Aboard(game);
    game.Tap("back");
    game.Run(1.5s);
}

const Shots shots{
    {"cruise-1-button", Ashore, WithTheCruise()},
    {"cruise-2-cover", Covered, WithTheCruise()},
    {"cruise-3-deck", Aboard, WithTheCruise()},
    {"cruise-4-back", Back, WithTheCruise()},
};

}  // namespace
}  // namespace orvak
