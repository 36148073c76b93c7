/*
 * Times three steps into the crystal shop: opening the premium menu, going on to the upgrades, and
 * switching those to the one-timers. Each case fills a game of its own with LateShop and takes the
 * steps before its own untimed.
 */
#include "Case.h"
#include "TimeTap.h"
#include "harness/TestGame.h"

namespace orvak {
namespace {

// Far on in a game: every row open, levels on every line, half the boosts owned and every tier unfolded.
void LateShop(TestGame& game) {
    MM& mm = game.mm;
    for (const Particle particle : EveryParticle) {
        mm.Unlocked[particle] = true;
        mm.Out_Level[particle] = 120;
        mm.Cost_Level[particle] = 40;
        // Goes by even index: the particle at 0 owns its boost, the one at 1 doesn't.
        mm.OTB[particle] = IndexOf(particle) % 2 == 0;
    }
    mm.LabPAT = mm.ArchivePAT = mm.InstPAT = mm.CoTPAT = mm.GCorpPAT = mm.CorvusPAT = mm.TiberiusPAT = true;
    mm.OTB_DC = mm.OTB_Lab = mm.OTB_Ege = mm.OTB_Arch = mm.OTB_COT = mm.OTB_FInst = mm.OTB_GC = true;
    mm.CrystalSubMenusUnlocked = true;
    mm.TierOpenState_OT = {{true, true, true, true}};
    mm.Premium = 12'000;
    mm.PItem[18] = true;
    // Comes last, as the fields above are set directly rather than through purchases.
    game.Refresh();
}

void OpenPremiumMenu(benchmark::State& state) {
    TestGame game = TestGame::AtLevel(400);
    LateShop(game);
    TimeTap(state, game, "main/shop", "premium/close");
}
const Registered openPremiumMenu = Case("OpenPremiumMenu", OpenPremiumMenu)->Apply(InWindow);

void OpenCrystalUpgrades(benchmark::State& state) {
    TestGame game = TestGame::AtLevel(400);
    LateShop(game);
    game.Tap("main/shop");
    TimeTap(state, game, "premium/upgrades", "crystals/close");
}
const Registered openCrystalUpgrades = Case("OpenCrystalUpgrades", OpenCrystalUpgrades)->Apply(InWindow);

// All 42 boosts at once.
void ShowOneTimers(benchmark::State& state) {
    TestGame game = TestGame::AtLevel(400);
    LateShop(game);
    game.Tap("main/shop");
    game.Tap("premium/upgrades");
    // The output tab is the way back, so that the next round has a switch of tabs to time again.
    TimeTap(state, game, "crystals/tabs/one-timers", "crystals/tabs/output");
}
const Registered showOneTimers = Case("ShowOneTimers", ShowOneTimers)->Apply(InWindow);

}  // namespace
}  // namespace orvak
