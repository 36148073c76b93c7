#pragma once

#include "core/Broadcast.h"

// The moments at which the game tells its features something, and the phases of each, in the order they run. This is
// the one place where the order of the features' work is written down: a feature adds its hooks where it installs
// itself, naming the phase, and within a phase the order is free (a test runs each phase backwards and compares).
// Where the rules fix an order (the load's, the recomputation's, the clock's, a reset's), the phases keep it.

namespace orvak {

// How deep a reset goes.
enum class ResetDepth {
    Simulation,   // the run: levels, amounts and the facilities
    Singularity,  // and the Data Cube layer, the unlocks of the run and the G-Corp levels
    Hard,         // a new game
};

// A save was put in place while the game runs (a slot, an import, a cloud load): every feature shows the new state and
// works out what derives from it, as it did when the game started.
enum class LoadPhase {
    Preamble,      // the settings menu closes, and the menus that only keep an open flag forget it
    EffectsOff,    // the stage's effects go out, after that close has lit them; they come back with the new state
    Navigation,    // every menu the load leaves open closes, before anything shows the new state
    Settings,      // the options, the clock's session start, the display
    PerkCounts,    // the perks are counted: the shops, effects and producers after this read them
    Derived,       // what a feature keeps beside the state and works out from it alone, showing nothing: a hidden game
                   // that takes a new state runs this phase and the recomputation's, and none of the others
    Features,      // each feature shows its part of the new state
    ClearOutputs,  // every computed output and facility bonus back to neutral, before the bonuses are worked out
    Bonuses,       // research, Data Cube and achievement bonuses, from the cleared outputs
    Outputs,       // the full recomputation, which reads those bonuses
    Records,       // the session's records, which read the recomputed gains
    Lists,         // lists rebuilt from the recomputed state
    ImportDone,    // an import is no longer under way
    Dots,          // notification dots that read the import flag
};

// One pass of the full recomputation. The passes run three times, as the bonuses read one another's results; the
// counts come once before them and the sanitiser once after.
enum class RecomputePhase {
    Counts,        // perk counts and flags, the replicator: what the passes read
    Market,        // the market's factors
    AllParticles,  // the bonus on every particle, from the market and the levels
    Producers,     // each producer's output
    Facilities,    // the facilities' and expeditions' bonuses, from the outputs
    Bonuses,       // research, Data Cube and milestone bonuses
    Sanitise,      // values past what a number can hold are brought back, once the passes are done
};

// The one-second recomputation. A step that did heavy work asks for a breather (0.07 s) before the next one, and the
// producers keep the order A B C F I J H E G D that the rules give. Countdowns runs even during a reset; the rest waits
// for the game to be past loading and not resetting.
enum class SecondPhase {
    Countdowns,   // timers counted in seconds: the bots, chests, tasks and cooldowns
    ResetAccess,  // the reset's lock counts down; the lucky draw
    Laboratory,
    Archive,
    Institute,
    DataCubeBonus,
    AllParticles,  // reads the Data Cube bonus
    Alpha,
    Market,  // sells what Alpha makes
    Beta,
    Ceti,
    Fenix,
    Ixion,
    Juno,
    GCorp,
    Helion,
    Epsilon,
    Gamma,
    Delta,
};

// After each production tick: the texts that show the running amounts.
enum class TextPhase {
    MainScreen,  // the main screen, then a breather
    Menus,       // the open menus' texts
};

// Work done every so many seconds, as the clock's deadlines fall due.
enum class PeriodicPhase {
    Sample,  // the statistics sample the outputs
    Checks,  // each feature's own periodic checks
    Repair,  // amounts that went wrong are set right
    Save,    // last, so that the save holds all of the above
};

// A reset clears each feature's share of the state; each writes only its own fields. The reset itself reads what it
// keeps before it broadcasts, and writes it back after.
enum class ResetPhase {
    Statistics,  // the run's figures roll over before the features clear the counts they are taken from
    Perks,       // a new game's perks go before the player's bar, which shows the events counted from them
    Player,      // the player's level goes before the rest, which shows it as it clears
    Clear,       // each feature clears what the depth takes
};

// Every menu and panel closes for a full-screen menu, a reset or the main screen.
enum class ClosePhase {
    Sheets,  // the bottom bar's sheets, before the menus close
    Panels,  // once the menus are closed: each feature's own panels and pop-ups, and a buy-max under way
};

// The player has seen the post-reset screen and goes back to play.
enum class AfterResetPhase {
    Amounts,  // what the reset cleared is cleared once more, so that nothing earned behind the screen is kept
    Unlocks,  // the menus' locks, tabs and the bot hub's buttons for the new run
    Buttons,  // the bottom bar and the particle on show, which read the unlocks
    Effects,  // the particles' effects, for the particle on show
};

// Every broadcast of a game. Each lives as long as its game, and features add to it as they install.
struct Broadcasts {
    Broadcast<LoadPhase, void> Loaded;
    Broadcast<RecomputePhase, void> Recompute;
    // A step's hook says whether it did the work that asks for a breather after its step.
    Broadcast<SecondPhase, bool> EverySecond;
    Broadcast<TextPhase, void> TextTick;
    Broadcast<PeriodicPhase, void> EveryFiveSeconds, EveryThirtySeconds, EveryFiveMinutes;
    Broadcast<ResetPhase, void, ResetDepth> Reset;
    Broadcast<ClosePhase, void> CloseAll;
    Broadcast<AfterResetPhase, void, ResetDepth> AfterReset;

    // For the test that order within a phase is free.
    void ReverseWithinPhases() {
        Loaded.ReverseWithinPhases();
        Recompute.ReverseWithinPhases();
        EverySecond.ReverseWithinPhases();
        TextTick.ReverseWithinPhases();
        EveryFiveSeconds.ReverseWithinPhases();
        EveryThirtySeconds.ReverseWithinPhases();
        EveryFiveMinutes.ReverseWithinPhases();
        Reset.ReverseWithinPhases();
        CloseAll.ReverseWithinPhases();
        AfterReset.ReverseWithinPhases();
    }
};

}  // namespace orvak
