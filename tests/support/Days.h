#pragma once

#include "harness/TestGame.h"
#include "save/SaveSystem.h"

// Time passing for the daily rewards: a machine that sleeps moves its calendar and its boot clock together, so that the
// game's day follows. A test that moves the calendar alone sets the machine's clock, which brings no new day.

namespace orvak {

// The welcome after a resume, and what it pays, taken at once: on the station, not aboard an event, which stands in
// the station's place until the player goes ashore.
inline void TakeTheWelcome(TestGame& game) {
    if (&game.scene.Shown() != &game.scene) return;
    for (int frame = 0; frame < 3 && !game.mm.SS->pastLoadingScreen; ++frame) {
        if (game.CanTap("welcome/continue")) game.Tap("welcome/continue");
        game.Frame();
    }
    if (game.Shows("gains")) game.Tap("gains/continue");
}

// From the title screen through the news and the warning to wherever the welcome leaves the game, the time away taken:
// two seconds and a few frames, in which the game stands still.
inline void PassTheWelcome(TestGame& game) {
    game.Run(2.05s);
    game.Tap("news/continue");
    if (game.Shows("warning")) game.Tap("warning/continue");
    for (int frame = 0; frame < 10 && !game.mm.SS->pastLoadingScreen; ++frame) {
        if (game.CanTap("welcome/continue")) game.Tap("welcome/continue");
        game.Frame();
    }
    if (game.Shows("gains")) game.Tap("gains/continue");
    // The welcome that tells of a clock behind the moment accounted for stays until it is closed.
    if (game.Shows("welcome")) game.Tap("welcome/continue");
}

// Asleep until the calendar reads `when`, and awake again past the welcome.
inline void SleepUntil(TestGame& game, DateTime when) {
    if (when > game.platform.Clock) game.Frame(when - game.platform.Clock);
    TakeTheWelcome(game);
}

}  // namespace orvak
