// The Gamma Corporation: its menu before the founding and once founded (a line and the booster maxed), lit by a
// conversion, the G-Point shop at ranks 0 and 1 with a rank-up, the modules with hide-maxed off and on and module 18's
// marks, and the four panels.

#include "core/state/AutomationState.h"
#include "gcorp/GCorp.h"
#include "shots/Shots.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

void Locked(TestGame& game) {
    MM& mm = game.mm;
    mm.PlayerLevel = 40;
    for (const Particle particle : EveryParticle) mm.Unlocked[particle] = particle <= Particle::Gamma;
    mm.Amt[Particle::Gamma] = 18'000;
    mm.PItem[4] = true;        // the ring, which reaches the locked menu
    mm.hasOpenedGCorp = true;  // its notes read
}

void Founded(TestGame& game) {
    MM& mm = game.mm;
    Locked(game);
    mm.Amt[Particle::Gamma] = BD(4.2, 9);
    mm.GCorpP = mm.GCorpPAT = true;
    mm.GpBaseBoughtLevel = 100;  // maxed
    mm.GpMultiBoughtLvl = 14;
    mm.GpIntervalBoughtLevel = 22;
    mm.GpBoosterLevel = 10;
    mm.OTB_GC = true;
    mm.GPnts = 123'456.78;
    mm.GPnts_Gained.ThisSR = 2'345'678;
    mm.GpConversionsThisSR = 812;
    mm.GammaRank = 3;
    mm.GPSpentAllTime = 2'100;
    mm.PItem[1] = true;
    mm.AutoLvl[AutoRow::GCorp] = 1;
    mm.Sit[AutoRow::GCorp] = true;
    mm.GCorp_Sit[1] = mm.GCorp_Sit[3] = true;
}

void Early(TestGame& game) {
    Founded(game);
    MM& mm = game.mm;
    mm.GpBaseBoughtLevel = 12;
    mm.GpMultiBoughtLvl = 3;
    mm.GpIntervalBoughtLevel = 5;
    mm.GpBoosterLevel = 2;
    mm.Premium = 900;
    mm.GammaRank = 0;
    mm.GPSpentAllTime = 120;
}

void ManyModules(TestGame& game) {
    Founded(game);
    MM& mm = game.mm;
    mm.GPnts = BD(3.3, 14);
    for (int module = 0; module <= 20; ++module) mm.ModL[module] = module % 3;
    mm.ModL[7] = 25;
    mm.ModL[19] = 10;
    mm.ModL[18] = 4;
}

// The tile is covered until the founding; the ring of the facilities leads into the covered menu.
auto Menu(void (*setup)(TestGame&), std::vector<std::string> taps = {}) {
    return [=](TestGame& game) {
        game.PassStartUp();
        setup(game);
        game.Refresh();
        game.Tap("main/bar/upgrades/open");
        if (game.mm.GCorpP) {
            game.Tap("main/upgrades/gamma-corporation");
        } else {
            game.mm.MN->Open(orvak::Menu::GCorp);
        }
        for (const std::string& tap : taps) game.Tap(tap);
        game.Run(0.5s);
    };
}

// At rank 1, with the G-Points for module 03's first level, which pays for the next ranks.
void RankOne(TestGame& game) {
    Early(game);
    game.mm.GammaRank = 1;
    game.mm.GPSpentAllTime = 0;
    game.mm.GPnts = 40'000;
}

const Shots shots{
    {"gcorp-locked", Menu(Locked)},
    {"gcorp-early", Menu(Early)},
    {"gcorp-founded", Menu(Founded)},
    // The next conversion falls a little into the picture's entrance, so that it is caught while its outlines are lit.
    {"gcorp-conversion-flash",
     [](TestGame& game) {
         Menu(Early)(game);
         while (game.mm.GC->GpConvCounter() > 0.32s) game.Frame();
     }},
    {"gcorp-shop-rank-0", Menu(Early, {"gcorp/shop"})},
    {"gcorp-shop-rank-1", Menu(RankOne, {"gcorp/shop"})},
    {"gcorp-shop-rank-up",
     [](TestGame& game) {
         Menu(RankOne, {"gcorp/shop", "gp-shop/modules", "modules/module-03/buy"})(game);
         game.Back();
     }},
    {"gcorp-modules", Menu(ManyModules, {"gcorp/shop", "gp-shop/modules"})},
    {"gcorp-modules-hide-maxed", Menu(ManyModules, {"gcorp/shop", "gp-shop/modules", "modules/hide-maxed"})},
    {"gcorp-conversion-bonuses", Menu(Founded, {"gcorp/base-details/bonuses"})},
    {"gcorp-multiplier-bonuses", Menu(Founded, {"gcorp/multiplier-details/bonuses"})},
    {"gcorp-interval-bonuses", Menu(Founded, {"gcorp/interval-details/bonuses"})},
    {"gcorp-summary", Menu(ManyModules, {"gcorp/summary"})},
    {"gcorp-booster-confirm", Menu(Early, {"gcorp/booster/buy"})},
};

}  // namespace
}  // namespace orvak
