// The City of Tomorrow: just opened with Epsilon, and late in a run with every district, the boxes that perks and
// talents bring, and its automation row's toggle bar.

#include "core/state/AutomationState.h"
#include "shots/Shots.h"

namespace orvak {
namespace {

void Opened(TestGame& game) {
    MM& mm = game.mm;
    for (const Particle particle : {Particle::Beta, Particle::Ceti, Particle::Delta, Particle::Epsilon})
        mm.Unlocked[particle] = true;
    mm.PlayerLevel = 14;
    mm.CoTP = true;
    mm.Amt[Particle::Epsilon] = 1'800;
    mm.SolL[Particle::Epsilon] = 3;
    mm.Sol_Amt = mm.Sol_GainedWith[Particle::Epsilon].ThisSR = 3;
}

void Late(TestGame& game) {
    MM& mm = game.mm;
    for (const Particle particle : EveryParticle) {
        mm.Unlocked[particle] = true;
        mm.Amt[particle] = BD(2.5, 40);
    }
    mm.PlayerLevel = 300;
    mm.CoTP = mm.OTB_COT = true;
    for (const int perk : {2, 4, 5, 6, 7}) mm.Perk_P[perk] = true;
    mm.ICLVL[4] = 1;
    for (const Particle particle :
         {Particle::Alpha, Particle::Beta, Particle::Ceti, Particle::Delta, Particle::Epsilon, Particle::Fenix}) {
        mm.SolL[particle] = 60;
        mm.Sol_GainedWith[particle].ThisSR = 60;
    }
    mm.Sol_Amt = 360;
    mm.PItem[1] = true;
    mm.AutoLvl[AutoRow::CoT] = 2;
    mm.Sit[AutoRow::CoT] = true;
    mm.CoT_Sit[Particle::Epsilon] = mm.CoT_Sit[Particle::Fenix] = true;
}

auto Open(void (*setup)(TestGame&)) {
    return [=](TestGame& game) {
        game.PassStartUp();
        setup(game);
        game.Refresh();
        game.Tap("main/bar/upgrades/open");
        game.Tap("main/upgrades/city-of-tomorrow");
    };
}

const Shots shots{
    {"city-opened", Open(Opened)},
    {"city-late", Open(Late)},
};

}  // namespace
}  // namespace orvak
