// The market's and the particles' sheets.

#include "particles/Market.h"
#include "particles/ParticleManager.h"
#include "particles/Producer.h"
#include "shots/Shots.h"
#include "ui/BottomMenuHandler.h"

namespace orvak {
namespace {

using enum Particle;

auto SheetOf(Particle particle, int level, BD cash) {
    return [=](TestGame& game) {
        game.SkipToLevel(2);
        MM& mm = game.mm;
        mm.Cash_Amt = cash;
        mm.Unlocked[particle] = true;
        mm.StatLevel[particle] = {level, level / 3, level / 6, level / 9};
        mm.Producers[particle]->OutputTick();
        mm.PartMan->SelectParticle(particle);
        mm.BMH->OpenActiveParticleUpgrade();
    };
}

void ShowMarket(TestGame& game) {
    game.SkipToLevel(2);
    game.mm.Cash_Amt = 1e6;
    game.mm.A_Amt() = 31'070;
    game.mm.EPLevel = game.mm.BULevel = 8;
    game.mm.MarketMan->MarketOutputTick();
    game.mm.MarketMan->MarketTick();
    game.mm.BMH->OpenMarketButton();
}

void ShowHold(TestGame& game) {
    SheetOf(Alpha, 0, 1e9)(game);
    game.mm.holdToBuyDelay = 500;
    game.Press("main/alpha/spawn-rate/buy");
}

const Shots shots{
    {"sheet-market", ShowMarket},
    {"sheet-alpha", SheetOf(Alpha, 64, 1e4)},
    {"sheet-beta-idle", SheetOf(Beta, 0, 2000)},
    {"sheet-delta", SheetOf(Delta, 64, 1e16)},
    {"sheet-juno-late", SheetOf(Juno, 12'345, BD(1, 5000))},
    {"sheet-holding", ShowHold},
};

}  // namespace
}  // namespace orvak
