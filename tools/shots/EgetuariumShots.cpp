// The Egetuarium: just opened at level 8 with a few artifacts, late in a run with every line, its toggle bar and a
// fast buy running, the options' fast-buy page that its trade-ratio button opens over it, and opened again after a
// Singularity Event, before Beta is bought anew.

#include "core/state/AutomationState.h"
#include "shots/Shots.h"

namespace orvak {
namespace {

void Opened(TestGame& game) {
    MM& mm = game.mm;
    mm.Unlocked[Particle::Beta] = true;
    mm.PlayerLevel = 8;
    mm.EgeP = true;
    mm.A_Amt() = 1.6e9;
    mm.B_Amt() = 1.2e7;
    mm.ArtL[Particle::Alpha] = 2;
    mm.Art_Amt = 6;
    mm.Art_GainedWith[Particle::Alpha].ThisSR = 8;
}

void Late(TestGame& game) {
    MM& mm = game.mm;
    for (const Particle particle : EveryParticle) {
        mm.Unlocked[particle] = true;
        mm.Amt[particle] = BD(2.5, 40);
    }
    mm.PlayerLevel = 300;
    mm.EgeP = mm.EgeDCTradesP = mm.Perk_L[1] = mm.OTB_Ege = true;
    for (const Particle particle : {Particle::Alpha, Particle::Beta, Particle::Ceti, Particle::Delta}) {
        mm.ArtL[particle] = 95;
        mm.Art_GainedWith[particle].ThisSR = 380;
    }
    mm.Art_Amt = 12'345;
    mm.EgeAPTradesLevel = 140;
    mm.EgeDCTradesLevel = 70;
    mm.PItem[1] = mm.PItem[6] = true;
    mm.AutoLvl[AutoRow::Ege] = 3;
    mm.Sit[AutoRow::Ege] = true;
    mm.Art_Sit[Particle::Alpha] = mm.Art_Sit[Particle::Beta] = mm.APTradeSit = true;
}

// Beta's line is there at nothing; Ceti's and Delta's wait for their particles.
void AfterSingularity(TestGame& game) {
    MM& mm = game.mm;
    mm.PlayerLevel = 120;
    mm.SENumber = 1;
    for (const Particle particle : {Particle::Beta, Particle::Ceti, Particle::Delta})
        mm.UnlockedAllTime[particle] = true;
    mm.EgeP = mm.Perk_L[1] = true;
    mm.A_Amt() = 2.4e9;
    mm.ArtL[Particle::Alpha] = 3;
    mm.Art_Amt = 4;
}

auto Open(void (*setup)(TestGame&)) {
    return [=](TestGame& game) {
        game.PassStartUp();
        setup(game);
        game.Refresh();
        game.Tap("main/bar/upgrades/open");
        game.Tap("main/upgrades/egetuarium");
    };
}

const Shots shots{
    {"egetuarium-opened", Open(Opened)},
    {"egetuarium-late", Open(Late)},
    {"egetuarium-after-singularity", Open(AfterSingularity)},
    {"egetuarium-fast-buy",
     [](TestGame& game) {
         Open(Late)(game);
         game.mm.Art_Amt = BD(1, 1000);
         game.Tap("egetuarium/fast-buy");
         game.Run(0.1s);
     }},
    {"egetuarium-trade-ratio",
     [](TestGame& game) {
         Open(Late)(game);
         game.Tap("egetuarium/trade-ratio");
     }},
};

}  // namespace
}  // namespace orvak
