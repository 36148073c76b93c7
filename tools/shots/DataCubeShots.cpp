// The Data Cube menu: its milestones.

#include "reset/DCU.h"
#include "shots/Shots.h"

namespace orvak {
namespace {

// After the first resets: the first tier bought, the second begun, the third within reach.
void Early(TestGame& game) {
    game.SkipToLevel(6);
    MM& mm = game.mm;
    mm.DC_Amt = 1'700;
    for (const int milestone : {1, 2, 3, 4}) mm.DCU->BuyDCM(milestone);
    mm.TierOpenState_DCM[1] = false;
    for (const int tier : {2, 3}) mm.TierOpenState_DCM[tier] = true;
    mm.DCU->CheckEverything();
    mm.DCU->OpenMenu();
}

// Near the end: the longest numbers, White perks, and a tier that no amount pays for.
void Late(TestGame& game) {
    game.SkipToLevel(60);
    MM& mm = game.mm;
    mm.DC_Amt = WidestAmount;
    for (int milestone = 1; milestone <= 80; ++milestone) mm.DCU->BuyDCM(milestone);
    mm.Perk_W = Numbered<bool, 1, 15>::Filled(true);
    mm.A_SRLevel() = 12'345;
    mm.DCU->CloseAllDCMTiers();
    for (const int tier : {2, 27, 28, 30}) mm.TierOpenState_DCM[tier] = true;
    mm.DCU->CheckEverything();
    mm.DCU->OpenMenu();
}

// The longest titles, in tiers 16 and 29, which must stay on one line.
void LongestTitles(TestGame& game) {
    Late(game);
    game.mm.DCU->CloseAllDCMTiers();
    for (const int tier : {16, 29}) game.mm.TierOpenState_DCM[tier] = true;
    game.mm.DCU->CheckEverything();
    game.mm.DCU->OpenMenu();
    const Node& tier = game.Find("data-cubes/tier-16");
    Node* list = tier.Parent();
    while (!dynamic_cast<ScrollList*>(list)) list = list->Parent();
    static_cast<ScrollList*>(list)->ScrollTo(tier);
}

void LateEnd(TestGame& game) {
    Late(game);
    const Node& tier = game.Find("data-cubes/tier-26");
    Node* list = tier.Parent();
    while (!dynamic_cast<ScrollList*>(list)) list = list->Parent();
    static_cast<ScrollList*>(list)->ScrollTo(tier);
}

void Details(TestGame& game) {
    Late(game);
    game.mm.Art_Gained.ThisSR = 4.2e7;
    game.mm.Sol_Gained.ThisSR = WidestAmount;
    game.mm.DCU->OpenDCM42DetailsPanel();
}

const Shots shots{
    {"data-cubes-early", Early},
    {"data-cubes-late", Late},
    {"data-cubes-late-end", LateEnd},
    {"data-cubes-longest-titles", LongestTitles},
    {"data-cubes-milestone-42", Details},
    {"data-cubes-milestone-11",
     [](TestGame& game) {
         Late(game);
         game.Tap("data-cubes/tier-2/fold");
         game.Tap("data-cubes/tier-4/fold");
     }},
    {"data-cubes-infinity-locked",
     [](TestGame& game) {
         Early(game);
         game.Tap("data-cubes/tabs/infinity");
     }},
};

}  // namespace
}  // namespace orvak
