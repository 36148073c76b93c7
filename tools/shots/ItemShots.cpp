#include "shots/Shots.h"
#include "singularity/ItemChecklist.h"
#include "singularity/ItemTable.h"

namespace orvak {
namespace {

// That many events done and the items up to `claimed` claimed; the previews of the four after the next revealed.
void Items(TestGame& game, int events, int claimed) {
    game.SkipToLevel(22, true);
    MM& mm = game.mm;
    mm.SingularityP = true;
    mm.ChargedPrisms = mm.TotalSEsDone = mm.SENumber = events;
    for (int position = 1; position <= ItemCount; ++position) {
        const int item = GetSERequirement(position);
        if (item <= claimed) {
            mm.PItemClaimed[item] = true;
            if (item != 12 && item != 33 && item != 37 && item != 67) mm.PItem[item] = true;
        }
        const int next = PositionOf(claimed) + 1;
        if (position > next && position <= next + 4) mm.PItemUnlocked[item] = true;
    }
    mm.InfPLvl[2] = 4;
    mm.InfPLvl[3] = mm.InfPLvl[4] = 2;
}

void Open(TestGame& game) {
    game.Tap("main/bar/reset/open");
    game.Tap("reset-simulation/singularity");
    game.Tap("singularity/items");
    game.Run(3s);  // the greeting is typed out
}

const Shots shots{
    {"items-first-page", [](TestGame& game) { Items(game, 8, 5), Open(game); }},
    // No preview revealed yet: the covers within reach light their padlocks, which breathe.
    {"items-covers",
     [](TestGame& game) {
         Items(game, 2, 1);
         for (int position = 1; position <= ItemCount; ++position)
             game.mm.PItemUnlocked[GetSERequirement(position)] = false;
         Open(game);
     }},
    {"items-last-page",
     [](TestGame& game) { Items(game, 90, 90), Open(game), game.Tap("singularity-items/tabs/page-3"); }},
    {"items-hide-claimed",
     [](TestGame& game) { Items(game, 8, 5), Open(game), game.Tap("singularity-items/hide-claimed"); }},
    {"items-checklist",
     [](TestGame& game) {
         Items(game, 22, 18);
         game.mm.SIChecklist->OpenSingularityItemsMenu();
     }},
};

}  // namespace
}  // namespace orvak
