/*
 * Stages the reset menu and what follows it, from the confirmation to the panel after a reset and
 * the hard reset. Most shots begin with Menu, which builds a run and opens the reset menu, and
 * then add their own taps. A shot that changes the state does so before the menu opens, or leaves
 * it with Back and opens it again.
 */
#include "loop/OfflineIncome.h"
#include "reset/ResetSimulation.h"
#include "shots/Shots.h"

namespace orvak {
namespace {

// Forty minutes into a run at level 12, with some Data Cubes from the runs before.
void Menu(TestGame& game) {
    game.SkipToLevel(12);
    game.mm.DC_Amt = 1'240;
    game.mm.Gained[Particle::Alpha].ThisSR = 5.15e8;
    game.mm.TotalSRsDone = game.mm.SRsThisSE = 4;
    // By the clock the run is 42 minutes old, or 2,520 seconds, while the ticks below give 38
    // minutes, or 2,280, so the two measures can be told apart.
    game.mm.TimeofLastSR = game.mm.OI->UnixNow() - 42 * 60;
    game.mm.TicksAtSR = game.mm.TicksAllTime - 38 * 60;
    game.Tap("main/bar/reset/open");
}

// The replicator's box at the foot of the menu, adding or not.
void Replicator(TestGame& game, double bonus) {
    game.mm.PItem[4] = true;
    Menu(game);
    // Set after Menu, whose skip to level 12 comes first, and followed by a fresh opening of the
    // menu with the bonus in place.
    game.mm.RS->Replicator.DCReplicatorBonus = bonus;
    game.Back();
    game.Tap("main/bar/reset/open");
    // The box must have a ScrollList above it, as the climb ends only there; that also makes the
    // static_cast below valid.
    Node* list = &game.Find("reset-simulation/replicator");
    while (!dynamic_cast<ScrollList*>(list)) list = list->Parent();
    static_cast<ScrollList*>(list)->ScrollTo(game.Find("reset-simulation/replicator"));
    game.Run(0.5s);
}

const Shots shots{
    {"reset-menu", Menu},
    {"reset-menu-replicator", [](TestGame& game) { Replicator(game, 35); }},
    {"reset-menu-replicator-idle", [](TestGame& game) { Replicator(game, 0); }},
    {"reset-menu-boosted", [](TestGame& game) { Menu(game), game.Tap("reset-simulation/data-cube-boost/take"); }},
    {"reset-menu-early",
     [](TestGame& game) {
         game.SkipToLevel(6);
         game.Tap("main/bar/reset/open");
     }},
    {"reset-confirm", [](TestGame& game) { Menu(game), game.Tap("reset-simulation/reset"); }},
    // The last reset's moment an hour ahead of the clock: the time since is the time played.
    {"reset-confirm-clock-behind",
     [](TestGame& game) {
         Menu(game), game.Back();
         // Menu writes this field too, so it has to run first. Its TicksAtSR stays, which leaves
         // about 38 minutes played.
         game.mm.TimeofLastSR = game.mm.OI->UnixNow() + 3600;
         game.Tap("main/bar/reset/open"), game.Tap("reset-simulation/reset");
     }},
    {"reset-confirm-reminders",
     [](TestGame& game) {
         game.mm.DCUP[42] = game.mm.Perk_T[2] = true;  // kept artifacts, solutions and emblems, none levelled
         Menu(game), game.Tap("reset-simulation/reset");
     }},
    {"reset-confirm-singularity",
     [](TestGame& game) {
         game.SkipToLevel(22);
         game.mm.Gained[Particle::Alpha].ThisSR = 1e30;
         game.Tap("main/bar/reset/open");
         game.Tap("reset-simulation/reset");
     }},
    {"reset-respec",
     [](TestGame& game) {
         game.mm.TalentsP = true;
         Menu(game), game.Tap("reset-simulation/reset"), game.Tap("reset-confirm/confirm");
     }},
    {"reset-after",
     [](TestGame& game) {
         Menu(game), game.Tap("reset-simulation/reset"), game.Tap("reset-confirm/confirm");
         game.Run(1.5s);
     }},
    {"reset-locked",
     [](TestGame& game) {
         Menu(game), game.Tap("reset-simulation/reset"), game.Tap("reset-confirm/confirm");
         // Waits 5.1 seconds before tapping continue, where reset-after stops at 1.5 with the
         // panel untouched.
         game.Run(5.1s), game.Tap("post-reset/continue"), game.Tap("main/bar/reset/open");
     }},
    {"reset-hard",
     [](TestGame& game) {
         game.SkipToLevel(30);
         game.Tap("main/settings"), game.Tap("settings/new-game");
     }},
    {"reset-restart",
     [](TestGame& game) {
         game.SkipToLevel(30);
         // Calls the hard reset directly, while reset-hard only taps the new-game button.
         game.mm.RS->HardReset();
     }},
};

}  // namespace
}  // namespace orvak
