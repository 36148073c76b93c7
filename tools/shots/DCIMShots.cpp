// The infinity multipliers and the factors of the Data Cubes.

#include "reset/DCU.h"
#include "kit/Kit.h"
#include "reset/DCIM.h"
#include "reset/DataCubeMultiplier.h"
#include "reset/ResetSimulation.h"
#include "shots/Shots.h"

namespace orvak {
namespace {

using enum Particle;

// Sets up three pictures of the Data Cube multipliers, each a function that writes game state and
// then shows it. Fresh and Late open the menu at its Multipliers tab, while Factors builds a small
// menu round the panel itself. The state is written first, so that the screens open on it.
void Fresh(TestGame& game) {
    game.SkipToLevel(6);
    game.mm.DC_Amt = 2.5e4;
    game.mm.DCU->OpenMenu(DataCubeTab::Multipliers);
}

void Late(TestGame& game) {
    game.SkipToLevel(40);
    MM& mm = game.mm;
    mm.DC_Amt = BD(4.2, 31);
    for (const Particle particle : {Alpha, Beta, Ceti, Delta, Epsilon}) mm.UnlockedAllTime[particle] = true;
    // Three cases stand side by side: Alpha's two levels match at 28, Beta's differ at 13 and 7,
    // and only one of Ceti's is set.
    mm.DCIMOLevel[Alpha] = mm.DCIMCLevel[Alpha] = 28;
    mm.DCIMOLevel[Beta] = 13;
    mm.DCIMCLevel[Beta] = 7;
    mm.DCIMOLevel[Ceti] = 4;
    mm.TierOpenState_DCIM[Ceti] = false;
    mm.PItem[105] = true;
    mm.DCIM->CheckEverything();
    game.mm.DCU->OpenMenu(DataCubeTab::Multipliers);
    game.Tap("data-cubes/dcim/beta/output/info");
}

// The reset menu will hold the panel; until then it stands on a menu of its own.
void Factors(TestGame& game) {
    MM& mm = game.mm;
    mm.LVLRewardClaimed[{300}] = mm.LVLRewardClaimed[{500}] = true;
    mm.PItem[4] = true;
    mm.RS->Replicator.DCReplicatorBonus = 17.5659793814433;
    mm.Perk_G[5] = mm.Perk_G[6] = mm.Perk_G[7] = true;
    mm.SingularityP = true;
    mm.DCUP[10] = mm.DCUP[74] = true;

    // Both are locals of this function, so filling the texts, showing the menu and drawing the
    // frame all happen before it returns.
    DCMultiplierWidgets panel;
    PanelWidgets host;
    game.scene.Root().Add(
        FullMenu("dc-multiplier-host", {.Title = "MULTIPLIER", .Body = {List({DCMultiplierPanel(panel)})}}, host));
    UpdateDCPerMinDetailsTexts(mm, panel, PanelRefresh::Full);
    host.Panel->Show();
    game.Frame();
}

const Shots shots{
    {"dcim", Fresh},
    {"dcim-late", Late},
    {"dc-multiplier", Factors},
};

}  // namespace
}  // namespace orvak
