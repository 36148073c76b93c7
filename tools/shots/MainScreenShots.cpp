/*
 * Takes pictures of the main screen early and late in the game, and of the upgrades, particles and
 * daily entries reached from it. Early and EveryResourceListed prepare the two stages, and most
 * shots add a single tap or hold to one of them. EveryResourceListed stands outside the unnamed
 * namespace, so other files can link to it.
 */
#include "particles/ParticleManager.h"
#include "shots/Shots.h"
#include "ui/Customization.h"

namespace orvak {

void EveryResourceListed(TestGame& game) {
    MM& mm = game.mm;
    mm.Unlocked = mm.UnlockedAllTime = PerParticle<bool>::Filled(true);
    mm.GCorpP = mm.LabP = mm.EgeP = mm.ArchiveP = mm.MainScreenGpsBool = mm.PItem[3] = true;
    for (const Particle particle : EveryParticle) {
        mm.StatLevel[particle] = {140, 64, 31, 12};
        // The exponent falls by 4 with each particle, so each amount is about 2,840 times smaller
        // than the one before: 7.3^40 at index 0, 7.3^36 at index 1.
        mm.Amt[particle] = Pow(BD(7.3), 40 - 4 * IndexOf(particle));
    }
    mm.Cash_Amt = WidestAmount;
    game.SkipToLevel(30);
    game.Run(2s);
}

namespace {

void Early(TestGame& game) {
    game.SkipToLevel(2);
    game.mm.Cash_Amt = 41'300;
    game.Run(5s);
}

const Shots shots{
    {"main-early", Early},
    {"main-locked-tab", [](TestGame& game) { Early(game), game.Tap("main/bar/reset/lock"); }},
    // At level 4, a task declined: the count to the next one stands beside the tools.
    {"main-task-countdown",
     [](TestGame& game) {
         game.SkipToLevel(4);
         game.Tap("main/task"), game.Tap("tasks/close");
         game.Run(31s);
     }},
    {"main-late", [](TestGame& game) { EveryResourceListed(game), game.Tap("main/bar/alpha/open"); }},
    {"main-gains-hidden",
     [](TestGame& game) {
         // The flags are written straight to game.mm, so ResourceListSetter has to be called after
         // them for the list to follow.
         EveryResourceListed(game);
         game.mm.MainScreenGainsDisabled = true;
         game.mm.GainsPerSec = game.mm.GainsPerMin = game.mm.GainsPerHr = false;
         game.mm.ResourceListCollapsible = true;
         game.mm.CUST->ResourceListSetter();
         game.Run(1s);
     }},
    {"main-quick-change", [](TestGame& game) { EveryResourceListed(game), game.Hold("main/quick-change", 1s); }},
    {"upgrades-early", [](TestGame& game) { Early(game), game.Tap("main/bar/upgrades/open"); }},
    {"upgrades-late", [](TestGame& game) { EveryResourceListed(game), game.Tap("main/bar/upgrades/open"); }},
    {"particles-early", [](TestGame& game) { Early(game), game.Tap("main/particles"); }},
    {"particles-late", [](TestGame& game) { EveryResourceListed(game), game.Tap("main/particles"); }},
    {"not-built", [](TestGame& game) { EveryResourceListed(game), game.Tap("main/daily"); }},
};

}  // namespace
}  // namespace orvak
