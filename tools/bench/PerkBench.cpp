#include "Case.h"
#include "TimeTap.h"
#include "harness/TestGame.h"
#include "singularity/PerksSingularity.h"
#include "ui/Menu.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

// Far into the layer: the seven first paths whole, two white infinity levels, an attachment, prisms to spend.
void LateTree(TestGame& game) {
    MM& mm = game.mm;
    for (const PerkRow& row : PerkRows())
        if (row.Kind == PerkKind::Coloured && static_cast<int>(row.Id) <= static_cast<int>(Perk::W10))
            *OwnedFlag(mm, row.Id) = true;
    mm.InfPLvl[1] = 5;
    mm.WIA[1] = true;
    mm.ChargedPrisms = 3;
    game.Refresh();
}

// The tree opened, every node, line and cover brought up to date, up to the frame that shows it.
void OpenPerkTree(benchmark::State& state) {
    TestGame game = TestGame::AtLevel(400);
    LateTree(game);
    TimeOpen(state, game, Menu::PerkTree);
}
const Registered openPerkTree = Case("OpenPerkTree", OpenPerkTree)->Iterations(5)->Apply(InWindow);

// A node's tooltip, filled for it, from the tap.
void OpenPerkTooltip(benchmark::State& state) {
    TestGame game = TestGame::AtLevel(400);
    LateTree(game);
    game.mm.MN->Open(Menu::PerkTree);
    TimeTap(state, game, "perks/pad/tree/W9", "perk/cancel");
}
const Registered openPerkTooltip = Case("OpenPerkTooltip", OpenPerkTooltip)->Apply(InWindow);

// Each panel beside the tree, from the tap that opens it, filled for a late game.
void OpenPerkPanel(benchmark::State& state, std::string_view button, std::string_view close) {
    TestGame game = TestGame::AtLevel(400);
    LateTree(game);
    game.mm.MN->Open(Menu::PerkTree);
    TimeTap(state, game, "perks/extras/" + std::string(button), close);
}
const Registered openPerkPanelOverview =
    Case("OpenPerkPanel/Overview", OpenPerkPanel, "overview", "perk-overview/cancel")->Apply(InWindow);
const Registered openPerkPanelSummary =
    Case("OpenPerkPanel/Summary", OpenPerkPanel, "summary", "perk-summary/cancel")->Apply(InWindow);
const Registered openPerkPanelActiveBonuses =
    Case("OpenPerkPanel/ActiveBonuses", OpenPerkPanel, "bonuses", "perk-bonuses/cancel")->Apply(InWindow);

}  // namespace
}  // namespace orvak
