// The companions' three tabs, with locked, offered, enlisted and maxed rows and a lore panel open.

#include "gcorp/Companions.h"
#include "shots/Shots.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

// The G-Point shop's door opens the menu once the Gamma Corporation is built; until then it is opened by name.
void Collection(TestGame& game, int tier) {
    game.SkipToLevel(40);
    MM& mm = game.mm;
    mm.GPnts = BD(3.2, 9);
    mm.GammaRank = 18;
    for (const auto& [card, level] :
         {std::pair{1, 200}, {2, 73}, {3, 25}, {5, 12}, {9, 1}, {21, 60}, {22, 140}, {24, 50}, {41, 120}, {43, 200}})
        mm.CL[card] = level;
    mm.MN->Open(Menu::Companions);
    game.Tap("companions/tabs/tier-" + std::to_string(tier));
    game.Tap(tier == 1 ? "companions/card-2/info" : tier == 2 ? "companions/card-22/info" : "companions/card-41/info");
}

const Shots shots{
    {"companions", [](TestGame& game) { Collection(game, 1); }},
    {"companions-tier-2", [](TestGame& game) { Collection(game, 2); }},
    {"companions-tier-3", [](TestGame& game) { Collection(game, 3); }},
};

}  // namespace
}  // namespace orvak
