// The research menu, early in a game and near its end, and with the steps to the facilities beside it.

#include "shots/Shots.h"

namespace orvak {
namespace {

using Setup = std::function<void(TestGame&)>;

void Early(TestGame& game) {
    MM& mm = game.mm;
    mm.PlayerLevel = 3;
    for (const int research : {1, 2, 3}) mm.AUP[research] = true;
    mm.NumberOfRschesDone = 3;
    mm.Cash_Amt = 1'300'000;  // the whole of tier 1 (priced at all five) or research 5, and nothing of tier 2
    mm.TierOpenState_RSCH[2] = true;
}

void Late(TestGame& game) {
    MM& mm = game.mm;
    mm.PlayerLevel = 900;
    mm.ResearchGroup3P = true;
    for (int research = 1; research <= 87; ++research) mm.AUP[research] = true;
    mm.NumberOfRschesDone = 87;
    mm.Cash_Amt = BD(4, 26);  // researches 88 and 89, but not 90 nor the whole of tier 18
    for (const int tier : {18, 21, 27}) mm.TierOpenState_RSCH[tier] = true;
}

// The tiers that can't be reached yet.
void Reserved(TestGame& game) {
    Late(game);
    game.mm.TierOpenState_RSCH = {};
    game.mm.TierOpenState_RSCH[27] = true;
}

// The longest titles, in tiers 9 and 10, which must stay on one line.
void LongestTitles(TestGame& game) {
    Early(game);
    game.mm.TierOpenState_RSCH = {};
    for (const int tier : {9, 10}) game.mm.TierOpenState_RSCH[tier] = true;
}

// The ring's steps, to a locked Ouroboros on the left and to the Laboratory, open or not, on the right.
auto WithRing(bool labOpen) {
    return [=](TestGame& game) {
        Early(game);
        game.mm.PItem[4] = true;
        game.mm.LabP = labOpen;
    };
}

auto After(Setup setup, std::vector<std::string> taps) {
    return [=](TestGame& game) {
        game.PassStartUp();
        setup(game);
        game.Refresh();
        game.Tap("main/bar/upgrades/open");
        game.Tap("main/upgrades/research");
        for (const std::string& path : taps) game.Tap(path);
    };
}

const Shots shots{
    {"research-early", After(Early, {})},
    {"research-early-tier-bought", After(Early, {"research/tier-1/fold/buy-tier"})},
    {"research-late-group-2", After(Late, {"research/tabs/group-2"})},
    {"research-late-group-3", After(Late, {"research/tabs/group-3"})},
    {"research-longest-titles",
     [](TestGame& game) {
         After(LongestTitles, {})(game);
         const Node& tier = game.Find("research/tier-9");
         Node* list = tier.Parent();
         while (!dynamic_cast<ScrollList*>(list)) list = list->Parent();
         static_cast<ScrollList*>(list)->ScrollTo(tier);
     }},
    {"research-reserved", After(Reserved, {"research/tabs/group-3"})},
    {"research-ring", After(WithRing(true), {})},
    {"research-ring-locked", After(WithRing(false), {})},
};

}  // namespace
}  // namespace orvak
