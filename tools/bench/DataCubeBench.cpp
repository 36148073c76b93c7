#include "Case.h"
#include "TimeTap.h"
#include "harness/TestGame.h"
#include "infinity/DCUInfinite.h"
#include "reset/DCU.h"
#include "ui/Customization.h"

namespace orvak {
namespace {

// The milestone tab at its longest: every tier unfolded, half of the milestones owned.
void OpenMilestones(benchmark::State& state) {
    TestGame game = TestGame::AtLevel(60);
    game.mm.DC_Amt = BD(1, 100);
    for (int milestone = 1; milestone <= DCMilestoneCount; milestone += 2) game.mm.DCU->BuyDCM(milestone);
    game.mm.DCU->OpenAllDCMTiers();
    game.mm.DCU->OpenMenu(DataCubeTab::Infinity);
    TimeTap(state, game, "data-cubes/tabs/milestones", "data-cubes/tabs/infinity");
}
const Registered openMilestones = Case("OpenMilestones", OpenMilestones)->Apply(InWindow);

// The infinity tab with every menu unlocked and every fold open: it opens on the particles' 41 rows.
void OpenInfinity(benchmark::State& state) {
    TestGame game = TestGame::AtLevel(60);
    MM& mm = game.mm;
    mm.IUDCInfP = mm.InfESP = mm.InfUSP = true;
    mm.Unlocked = mm.UnlockedAllTime = PerParticle<bool>::Filled(true);
    mm.DC_Amt = BD(1, 100);
    mm.DCU->OpenMenu(DataCubeTab::Milestones);
    TimeTap(state, game, "data-cubes/tabs/infinity", "data-cubes/tabs/milestones");
}
const Registered openInfinity = Case("OpenInfinity", OpenInfinity)->Apply(InWindow);

// A quick buy of half of 1e1000 Data Cubes over all 97 rows, which buys thousands of levels of each.
void QuickBuyAllRows(benchmark::State& state) {
    TestGame game = TestGame::AtLevel(60);
    MM& mm = game.mm;
    mm.IUDCInfP = mm.InfESP = mm.InfUSP = true;
    mm.PItem[25] = mm.InfQBPerc50Unlocked = mm.InfQBMenuESUnlocked = mm.InfQBMenuUSUnlocked = true;
    mm.InfQB_Menu_ES = mm.InfQB_Menu_US = true;
    mm.CUST->Choose(Option::InfQBMax, 4);
    mm.PlayerLevel = 250;
    mm.Unlocked = PerParticle<bool>::Filled(true);
    mm.CoTP = mm.InstP = mm.GCorpP = mm.CorvusP = mm.TiberiusP = true;
    const InfinityLevelState levels = mm;
    for (auto _ : state) {
        state.PauseTiming();
        static_cast<InfinityLevelState&>(mm) = levels;
        mm.DC_Amt = BD(1, 1000);
        mm.InfQBPerformed = false;
        state.ResumeTiming();
        mm.DCUI->InfinityQuickBuy();
    }
}
const Registered quickBuyAllRows = Case("QuickBuyAllRows", QuickBuyAllRows)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvak
