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

// Asleep until the calendar reads `when`, and awake again past the welcome.
inline void SleepUntil(TestGame& game, DateTime when) {
    if (when > game.platform.Clock) game.Frame(when - game.platform.Clock);
    TakeTheWelcome(game);
}

}  // namespace orvak
