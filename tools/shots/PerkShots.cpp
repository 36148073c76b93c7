// The perk tree: at the first event, with 1, 7 and 30 perks owned so that the paths uncover, zoomed in and out, a
// purchase's lit line, and the tooltips of a coloured perk, an infinity perk and an attachment.

#include <vector>

#include "core/state/LoadoutState.h"
#include "shots/Shots.h"
#include "singularity/PerksSingularity.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

using enum Perk;

void Own(MM& mm, const std::vector<Perk>& perks) {
    for (const Perk perk : perks) *OwnedFlag(mm, perk) = true;
}

// The red, blue, yellow, lime, purple, orange and white paths whole: 52 perks, past what uncovers the white infinity
// perk.
std::vector<Perk> SevenPaths() {
    std::vector<Perk> perks;
    for (const PerkRow& row : PerkRows())
        if (row.Kind == PerkKind::Coloured && static_cast<int>(row.Id) <= static_cast<int>(W10))
            perks.push_back(row.Id);
    return perks;
}

auto Tree(int prisms, std::vector<Perk> owned, bool zoomedOut = false, std::string tap = {}, int whiteLevels = 0) {
    return [=](TestGame& game) {
        game.PassStartUp();
        MM& mm = game.mm;
        mm.PlayerLevel = 22;
        mm.SENumber = 1;
        mm.ChargedPrisms = prisms;
        mm.SC_Amt = 3;
        Own(mm, owned);
        mm.InfPLvl[1] = whiteLevels;
        mm.PerkTreeIsZoomedOut = zoomedOut;
        game.Refresh();
        mm.MN->Open(Menu::PerkTree);
        if (!tap.empty()) game.Tap("perks/pad/tree/" + tap);
    };
}

// The loadouts from the tree: one slot saved and chosen, and the question before a second is written.
auto LoadoutPanel(bool asking) {
    return [=](TestGame& game) {
        Tree(2, {R1, R2, B1}, false)(game);
        MM& mm = game.mm;
        mm.perkLoadouts[0] = PerkLoadout{.loadoutName = "Reds first", .loadoutIsSet = true};
        mm.currentPerkLoadout = 0;
        game.Tap("perks/extras/loadouts");
        if (asking) game.Tap("loadouts/perks/slot-2/save");
    };
}

// The panels beside the tree, far into the layer: seven paths whole, a white infinity level and two attachments.
auto Panel(std::string button, std::string tab = {}) {
    return [=](TestGame& game) {
        Tree(2, SevenPaths(), false, {}, 3)(game);
        MM& mm = game.mm;
        mm.Username = "Ada";
        mm.TimeofNewGame = 1706659200;
        mm.SCMilestone[1] = 4;
        mm.SCMilestone[2] = 1;
        mm.WIA[1] = mm.WIA[2] = true;
        mm.ArchbotsL = 250;
        game.Refresh();
        mm.MN->CloseAllUpgradesMenus(true, false);
        mm.MN->Open(Menu::PerkTree);
        game.Tap("perks/extras/" + button);
        if (!tab.empty()) game.Tap("perk-bonuses/tabs/" + tab);
    };
}

const Shots shots{
    {"perks-first", Tree(1, {})},
    {"perks-first-out", Tree(3, {}, true)},
    {"perks-help",
     [](TestGame& game) {
         Tree(1, {})(game);
         game.Tap("perks/help");
     }},
    {"perks-one", Tree(2, {R1}, true)},
    {"perks-seven", Tree(1, {R1, R2, B1, B2, W1, W2, W5}, true)},
    {"perks-thirty", Tree(2, {R1, R2, R3, R4, R5, R6, R7, B1, B2, B3, B4, B5, B6, B7, W1,
                              W2, W3, W4, W5, W6, W7, Y1, Y2, Y3, L1, L2, L3, P1, P3, O1},
                          true)},
    {"perks-tooltip", Tree(2, {R1}, false, "R2")},
    // Y4 bought by way of Y6: its line from Y2 lights, the one from Y6 waits for the next opening.
    {"perks-lit",
     [](TestGame& game) {
         Tree(1, {R1, R2, R3, R4, R5, R6, R7, Y1, Y3, Y5, Y6}, false, "Y4")(game);
         game.Tap("perk/buy");
     }},
    {"perks-tooltip-infinity", Tree(2, SevenPaths(), false, "INF1", 3)},
    {"perks-tooltip-attachment", Tree(0, SevenPaths(), false, "WIA1", 5)},
    {"perks-loadouts", LoadoutPanel(false)},
    {"perks-loadout-name", LoadoutPanel(true)},
    {"perks-overview", Panel("overview")},
    {"perks-summary", Panel("summary")},
    {"perks-bonuses-red", Panel("bonuses", "R")},
    {"perks-bonuses-white", Panel("bonuses", "W")},
    {"perks-bonuses-yellow", Panel("bonuses", "Y")},
    {"perks-bonuses-infinity", Panel("bonuses", "Inf")},
};

}  // namespace
}  // namespace orvak
