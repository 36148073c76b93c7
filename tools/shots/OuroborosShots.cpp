// The Ouroboros: the share panel locked and with the Zagreus door open, and the loop techs with a tooltip open and a
// maxed tech.

#include "ouroboros/OuroborosLoopTech.h"
#include "shots/Shots.h"

namespace orvak {
namespace {

// Unlocks the whole particle list and sets both Ouroboros flags, then gives the three shares the
// locked shot shows.
void Opened(TestGame& game) {
    MM& mm = game.mm;
    for (const Particle particle : EveryParticle) mm.Unlocked[particle] = true;
    mm.PlayerLevel = 400;
    mm.OuroborosP = mm.OuroborosPAT = true;
    mm.Cash_Amt = BD(3.2, 93);
    mm.Amt[Particle::Juno] = 4'200;
    mm.SharesBought = 3;
}

// Starts from Opened and then overwrites its cash, Juno amount and shares, so the call has to stay
// first.
void Deep(TestGame& game) {
    Opened(game);
    MM& mm = game.mm;
    mm.Cash_Amt = BD(7.7, 131);
    mm.Amt[Particle::Juno] = BD(2.4, 9);
    mm.Gained[Particle::Juno].AllTime = BD(3, 10);
    mm.SharesBought = 137;
    mm.Penrose_Amt = 2;
    mm.OuroCycles = 2;
    // Levels fall by two a tech: tech 0 stands at 40, tech 6 at 28.
    for (int tech = 0; tech < LoopTechCount; ++tech) mm.LTLevel[tech] = 40 - 2 * tech;
}

// A negative tech stops at the share panel, LoopTechCount stops at the list, and an index below it
// taps that tech.
auto Open(void (*setup)(TestGame&), int tech = -1) {
    return [=](TestGame& game) {
        game.PassStartUp();
        setup(game);
        game.Refresh();
        game.Tap("main/bar/upgrades/open");
        game.Tap("main/upgrades/ouroboros");
        if (tech < 0) return;
        game.Tap("ouroboros/loop-techs");
        if (tech == LoopTechCount) return;
        // Replaces the 32 from Deep before the tooltip opens.
        if (tech == 4) game.mm.LTLevel[4] = game.mm.OLT->LTMaxLevel(4);
        game.Tap(fmt::format("loop-techs/og-{}", tech));
    };
}

const Shots shots{
    {"ouroboros-locked", Open(Opened)},
    {"ouroboros-zagreus-door", Open(Deep)},
    {"ouroboros-loop-techs", Open(Deep, LoopTechCount)},
    {"ouroboros-loop-tech-tooltip", Open(Deep, 6)},
    {"ouroboros-loop-tech-maxed", Open(Deep, 4)},
};

}  // namespace
}  // namespace orvak
