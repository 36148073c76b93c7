/*
 * Times the menus of the singularity layer, each from the tap that opens it. Every bench hands a
 * new game to Later, which leaves the reset menu open, and then taps its way down to the menu that
 * holds the button it measures. The order of the taps matters, as each button is reached through
 * the one before.
 */
#include "Case.h"
#include "TimeTap.h"
#include "harness/TestGame.h"
#include "loop/OfflineIncome.h"
#include "singularity/PerksSingularity.h"

namespace orvak {
namespace {

// The layer as a player some way into it has it: the vault open, milestones bought, three pots filled.
void Later(TestGame& game) {
    // Comes first, so that nothing done on the way up can overwrite the fields set below.
    game.SkipToLevel(60);
    MM& mm = game.mm;
    mm.SingularityP = true;
    mm.SENumber = mm.TotalSEsDone = 8;
    // Counted back from the game's own clock, so it is an hour ago whenever the bench runs.
    mm.TimeofLastSE = mm.OI->UnixNow() - 3'600;
    mm.PItemClaimed[3] = mm.PItem[3] = true;
    mm.SC_Amt = 4.2e7;
    mm.SCMilestone[1] = 10;
    mm.SCMilestone[2] = 4;
    mm.milestoneUnlocked[2] = mm.milestoneUnlocked[3] = true;
    mm.Perk_R[7] = mm.Perk_Y[7] = mm.Perk_T[7] = true;
    // Matches the three flags set by hand in the line above; a change to one needs the other
    // changed too.
    mm.PS->ColoredPerksOwned = 3;
    mm.SCDumped[Particle::Alpha] = 8e5;
    game.Tap("main/bar/reset/open");
}

void OpenSingularityMenu(benchmark::State& state) {
    TestGame game;
    Later(game);
    TimeTap(state, game, "reset-simulation/singularity");
}
const Registered openSingularityMenu = Case("OpenSingularityMenu", OpenSingularityMenu)->Apply(InWindow);

void OpenCubeMultipliers(benchmark::State& state) {
    TestGame game;
    Later(game);
    game.Tap("reset-simulation/singularity");
    TimeTap(state, game, "singularity/multipliers");
}
const Registered openCubeMultipliers = Case("OpenCubeMultipliers", OpenCubeMultipliers)->Apply(InWindow);

void OpenVortexVault(benchmark::State& state) {
    TestGame game;
    Later(game);
    game.Tap("reset-simulation/singularity");
    TimeTap(state, game, "singularity/vortex-vault");
}
const Registered openVortexVault = Case("OpenVortexVault", OpenVortexVault)->Apply(InWindow);

void OpenTheDump(benchmark::State& state) {
    TestGame game;
    Later(game);
    game.Tap("reset-simulation/singularity");
    game.Tap("singularity/vortex-vault");
    // The dump is a tab, so it is left by a tap on another one, the milestones, before it can be
    // opened again.
    TimeTap(state, game, "vortex-vault/tabs/dump", "vortex-vault/tabs/milestones");
}
const Registered openTheDump = Case("OpenTheDump", OpenTheDump)->Apply(InWindow);

// The items menu's first page, with five items claimed and three to claim.
void OpenItems(benchmark::State& state) {
    TestGame game;
    Later(game);
    // Later has already set item 3, so the list makes five in all, not six.
    for (const int item : {1, 2, 3, 4, 5}) game.mm.PItem[item] = game.mm.PItemClaimed[item] = true;
    game.Tap("reset-simulation/singularity");
    TimeTap(state, game, "singularity/items");
}
const Registered openItems = Case("OpenItems", OpenItems)->Apply(InWindow);

}  // namespace
}  // namespace orvak
