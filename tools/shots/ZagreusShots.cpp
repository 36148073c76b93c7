// The Zagreus project inside the Ouroboros: offered for unlocking at the hundredth share, its loop dial, and its tree
// empty, half bought, full, and with a node's tooltip.

#include "shots/Shots.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

void Shares(MM& mm) {
    for (const Particle particle : EveryParticle) mm.Unlocked[particle] = mm.UnlockedAllTime[particle] = true;
    mm.PlayerLevel = 300;
    mm.OuroborosP = mm.OuroborosPAT = true;
    mm.SharesBought = 240;
    mm.OuroCycles = 6;
    mm.Gained[Particle::Juno].AllTime = BD(3.4, 17);
}

// How many levels each node has: none, the left half, all.
void Levels(MM& mm, int part) {
    mm.ZagreusUnlocked = true;
    const int full[] = {5, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
    for (int node = 0; node < 17; ++node) {
        if (part == 2 || (part == 1 && node <= 8)) mm.ZATLevel[node] = part == 2 ? full[node] : std::min(full[node], 2);
    }
    mm.Penrose_Amt = part == 2 ? 0 : 4;
}

auto Open(bool unlocked, int part, int tooltip = -1) {
    return [=](TestGame& game) {
        game.PassStartUp();
        Shares(game.mm);
        if (unlocked) Levels(game.mm, part);
        game.Refresh();
        game.mm.MN->Open(Menu::Zagreus);
        if (part < 0) return;
        game.Tap("zagreus/tree/open");
        if (tooltip >= 0) game.Tap(fmt::format("zagreus-tree/tree/ZAT{}", tooltip));
    };
}

const Shots shots{
    {"zagreus-unlock", Open(false, -1)},  {"zagreus-dial", Open(true, -1)},     {"zagreus-tree-empty", Open(true, 0)},
    {"zagreus-tree-half", Open(true, 1)}, {"zagreus-tree-full", Open(true, 2)}, {"zagreus-tooltip", Open(true, 1, 6)},
};

}  // namespace
}  // namespace orvak
