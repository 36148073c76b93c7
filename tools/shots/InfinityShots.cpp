// The Data Cube menu's infinity tab: its three menus, some rows still covered, and the quick buy's panel.

#include "infinity/DCUInfinite.h"
#include "particles/BulkBuy.h"
#include "reset/DCU.h"
#include "shots/Shots.h"

namespace orvak {
namespace {

// A few resets in: Alpha to Delta unlocked, some levels bought, Epsilon and later still covered.
void Particles(TestGame& game) {
    game.SkipToLevel(12);
    MM& mm = game.mm;
    mm.IUDCInfP = true;
    for (const Particle particle : {Particle::Beta, Particle::Ceti, Particle::Delta})
        mm.Unlocked[particle] = mm.UnlockedAllTime[particle] = true;
    mm.DCUI_PS_Out[Particle::Alpha] = 14;
    mm.DCUI_PS_Stat[Particle::Alpha] = {6, 3, 2};
    mm.DCUI_PS_Out[Particle::Beta] = 9;
    mm.DCUI_PS_Stat[Particle::Beta][0] = 4;
    mm.DC_Amt = 2.5e9;
    mm.DCUI->CalcTotalInfinityUpgrades();
    mm.DCU->OpenMenu(DataCubeTab::Infinity);
}

// Level 40: the station's rows, two buildings open and three covered, and the Ultima rows to tier 2.
void Later(TestGame& game) {
    game.SkipToLevel(40);
    MM& mm = game.mm;
    mm.IUDCInfP = mm.InfESP = mm.InfUSP = true;
    mm.Unlocked = mm.UnlockedAllTime = PerParticle<bool>::Filled(true);
    mm.LabPAT = mm.ArchivePAT = mm.EgePAT = true;
    mm.CoTP = mm.CoTPAT = mm.InstP = mm.InstPAT = true;
    mm.ES_LabLvl = {{12, 30, 4, 7}};
    mm.ES_EgeLvl = {{3, 1, 0, 2}};
    mm.DCUI_PS_Out[Particle::Juno] = 120;
    mm.DCUI_US_EP = 25;
    mm.DCUI_US_DC = 18;
    mm.DCUI_US_TA[1] = 4;
    mm.DC_Amt = WidestAmount;
    mm.DCUI->CalcTotalInfinityUpgrades();
    mm.bulkBuyPresetValues = {10};
    mm.BB->SetBBValue();
    mm.DCU->OpenMenu(DataCubeTab::Infinity);
}

void QuickBuyPanel(TestGame& game) {
    Later(game);
    MM& mm = game.mm;
    mm.PItem[25] = true;
    mm.InfQBPerc01Unlocked = mm.InfQBPerc10Unlocked = mm.InfQBMenuESUnlocked = true;
    mm.DC_Amt = 3e21;
    mm.DCUI->CheckAccess();
    game.Tap("data-cubes/infinity/quick-buy");
}

const Shots shots{
    {"infinity-particles", Particles},
    {"infinity-particles-help",
     [](TestGame& game) {
         Particles(game);
         game.Tap("data-cubes/infinity/ps/help");
     }},
    {"infinity-station",
     [](TestGame& game) {
         Later(game);
         game.Tap("data-cubes/infinity/menus/es");
     }},
    {"infinity-ultima",
     [](TestGame& game) {
         Later(game);
         game.Tap("data-cubes/infinity/menus/us");
     }},
    // Level 40 with the level-18 and level-36 rewards unclaimed: the covers say where to claim them.
    {"infinity-rewards-unclaimed",
     [](TestGame& game) {
         Later(game);
         game.mm.InfESP = game.mm.InfUSP = false;
         game.mm.DCUI->CheckAccess();
     }},
    {"infinity-quick-buy", QuickBuyPanel},
    {"infinity-quick-buy-running",
     [](TestGame& game) {
         QuickBuyPanel(game);
         game.Tap("infinity-quick-buy/start");
         game.Run(1s);
     }},
    {"infinity-quick-buy-used",
     [](TestGame& game) {
         QuickBuyPanel(game);
         game.Tap("infinity-quick-buy/start");
         game.Run(3s);
     }},
    // The tab's own quick-buy button, green while the run is left and grey once it is used.
    {"infinity-quick-buy-button-ready",
     [](TestGame& game) {
         QuickBuyPanel(game);
         game.Tap("infinity-quick-buy/cancel");
     }},
    {"infinity-quick-buy-button-used",
     [](TestGame& game) {
         QuickBuyPanel(game);
         game.Tap("infinity-quick-buy/start");
         game.Run(3s);
         game.Tap("infinity-quick-buy/cancel");
     }},
};

}  // namespace
}  // namespace orvak
