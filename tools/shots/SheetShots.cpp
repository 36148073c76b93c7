// The market's and the particles' sheets.

#include "particles/Market.h"
#include "particles/ParticleManager.h"
#include "particles/Producer.h"
#include "shots/Shots.h"
#include "ui/BottomMenuHandler.h"

namespace orvak {
namespace {

using enum Particle;

// Binds a particle, the level of its first stat and the cash into a setup to run later. The values
// are captured by copy, since this call has long returned by the time a game is passed in.
auto SheetOf(Particle particle, int level, BD cash) {
    return [=](TestGame& game) {
        MM& mm = game.mm;
        mm.Unlocked[particle] = true;
        // The other three stats follow the first by whole-number division: 64 gives 64, 21, 10 and
        // 7, while 0 leaves all four at 0.
        mm.StatLevel[particle] = {level, level / 3, level / 6, level / 9};
        game.SkipToLevel(2);  // which lists the particle's resource
        mm.Cash_Amt = cash;
        // The menu call below names no particle, so the selection has to come first.
        mm.PartMan->SelectParticle(particle);
        mm.BMH->OpenActiveParticleUpgrade();
    };
}

void ShowMarket(TestGame& game) {
    game.SkipToLevel(2);
    game.mm.Cash_Amt = 1e6;
    game.mm.A_Amt() = 31'070;
    game.mm.EPLevel = game.mm.BULevel = 8;
    // Both ticks are run by hand, output first, because this setup lets no game time pass before
    // the sheet opens.
    game.mm.MarketMan->MarketOutputTick();
    game.mm.MarketMan->MarketTick();
    game.mm.BMH->OpenMarketButton();
}

// Each sheet where the list beside it is at its longest.
auto LateSheetOf(Particle particle) {
    return [=](TestGame& game) {
        EveryResourceListed(game);
        game.mm.PartMan->SelectParticle(particle);
        game.mm.BMH->OpenActiveParticleUpgrade();
    };
}

void ShowHold(TestGame& game) {
    // SheetOf only builds the setup; the second pair of brackets runs it on this game.
    SheetOf(Alpha, 0, 1e9)(game);
    game.mm.holdToBuyDelay = 500;
    // Pressed with no release after it, so the setup ends with the button still held.
    game.Press("main/alpha/spawn-rate/buy");
}

const Shots shots{
    {"sheet-market", ShowMarket},
    {"sheet-alpha", SheetOf(Alpha, 64, 1e4)},
    {"sheet-beta-idle", SheetOf(Beta, 0, 2000)},
    {"sheet-delta", SheetOf(Delta, 64, 1e16)},
    {"sheet-juno-late", SheetOf(Juno, 12'345, BD(1, 5000))},
    {"sheet-holding", ShowHold},
    {"sheet-market-late", [](TestGame& game) { EveryResourceListed(game), game.mm.BMH->OpenMarketButton(); }},
    {"sheet-late-alpha", LateSheetOf(Alpha)},
    {"sheet-late-beta", LateSheetOf(Beta)},
    {"sheet-late-ceti", LateSheetOf(Ceti)},
    {"sheet-late-delta", LateSheetOf(Delta)},
    {"sheet-late-epsilon", LateSheetOf(Epsilon)},
    {"sheet-late-fenix", LateSheetOf(Fenix)},
    {"sheet-late-gamma", LateSheetOf(Gamma)},
    {"sheet-late-helion", LateSheetOf(Helion)},
    {"sheet-late-ixion", LateSheetOf(Ixion)},
    {"sheet-late-juno", LateSheetOf(Juno)},
};

}  // namespace
}  // namespace orvak
