/*
 * Puts a game into a chosen state around a singularity, then taps its way to the screen to be
 * pictured. The states build on each other: Later starts from Charged, and OpenVault runs Later
 * and then OpenMenu. An entry that needs something different overwrites single fields after its
 * base state and before the first tap, so that the screens open on the final values. Registering
 * the table adds its entries to the list shared by all features; the setups themselves run only
 * when they are handed a game.
 */
#include "loop/OfflineIncome.h"
#include "reset/ResetSimulation.h"
#include "shots/Shots.h"
#include "singularity/PerksSingularity.h"
#include "singularity/RespecPopUpPanel.h"
#include "singularity/Singularity.h"

namespace orvak {
namespace {

// Level 22, in a run worth twice battery 1's goal.
void Charged(TestGame& game) {
    game.SkipToLevel(22, true);
    MM& mm = game.mm;
    mm.SingularityP = true;
    mm.TimeofLastSE = mm.OI->UnixNow();
    // Alpha's count stands at 1 while the goal and the multiplier are read, and is then replaced
    // by the result. The formula works backwards from the worth wanted: with a goal of 6 and a
    // multiplier of 3 it gives 6 * 2 / 3 * 1'200'000 = 4'800'000, which divided by 1'200'000 and
    // multiplied by 3 is 12 again, twice the goal.
    mm.Gained[Particle::Alpha].ThisSR = 1;
    mm.Gained[Particle::Alpha].ThisSR = mm.Sing->DCGoalBattery1() * 2 / mm.RS->TotalDCMultiplier * 1'200'000;
}

void OpenMenu(TestGame& game) {
    game.Tap("main/bar/reset/open");
    game.Tap("reset-simulation/singularity");
    game.Run(3s);  // the greeting is typed out
}

// Eight events in, with the vault's item, the first milestones bought and three coloured paths' seventh perks.
void Later(TestGame& game) {
    Charged(game);
    MM& mm = game.mm;
    mm.SENumber = 8;
    mm.TotalSEsDone = 8;
    // Replaces the "just now" that Charged wrote: 25'200 + 1'500 puts the last event 26'700
    // seconds back, or 7 h 25 min. The tick mark below is separate and lies 10'800 ticks back.
    mm.TimeofLastSE = mm.OI->UnixNow() - 7 * 3'600 - 25 * 60;
    mm.TicksAtSE = mm.TicksAllTime - 3 * 3'600;
    mm.PItemClaimed[3] = mm.PItem[3] = mm.PItemClaimed[4] = mm.PItemClaimed[12] = true;
    mm.SC_Amt = 4.2e7;
    mm.SCMilestone[1] = 10;
    mm.SCMilestone[2] = 4;
    mm.milestoneUnlocked[2] = mm.milestoneUnlocked[3] = true;
    mm.Perk_R[7] = mm.Perk_Y[7] = mm.Perk_T[7] = true;
    // The count is a field apart from the flags, so it is written by hand to match the three set
    // above.
    mm.PS->ColoredPerksOwned = 3;
    mm.EP_SCDumped = 1.5e6;
    mm.SCDumped[Particle::Alpha] = 8e5;
    mm.SCDumped[Particle::Ixion] = 2.2e6;
}

// Returns right after the tap, with no wait, so that the caller picks the moment: 0.25 s catches
// the spin under way and 1 s finds it done.
void OpenVault(TestGame& game) {
    Later(game);
    OpenMenu(game);
    game.Tap("singularity/vortex-vault");
}

const Shots shots{
    {"singularity-menu", [](TestGame& game) { Charged(game), OpenMenu(game); }},
    {"singularity-menu-later", [](TestGame& game) { Later(game), OpenMenu(game); }},
    {"singularity-perform", [](TestGame& game) { Charged(game), OpenMenu(game), game.Tap("singularity/perform"); }},
    {"singularity-popup-event",
     [](TestGame& game) {
         Charged(game), OpenMenu(game), game.Tap("singularity/perform"), game.Tap("perform-singularity/go");
     }},
    {"singularity-popup-respec",
     [](TestGame& game) {
         Later(game), OpenMenu(game);
         // Opened by a direct call in perk mode, over the menu already on screen, and not by way
         // of an event.
         game.mm.RPP->OpenSEPopUpPanel(RespecMode::PerkRespec);
     }},
    {"singularity-popup-reset",
     [](TestGame& game) {
         Later(game);
         game.mm.TalentsP = true;
         game.Tap("main/bar/reset/open"), game.Tap("reset-simulation/reset"), game.Tap("reset-confirm/confirm");
     }},
    {"singularity-after",
     [](TestGame& game) {
         Charged(game), OpenMenu(game), game.Tap("singularity/perform"), game.Tap("perform-singularity/go");
         game.Tap("respec-popup/singularity");
         game.Run(3.5s);
     }},
    {"singularity-overview",
     [](TestGame& game) {
         Later(game);
         game.mm.AUP[79] = game.mm.AUP[85] = game.mm.DCUP[24] = game.mm.Perk_G[5] = true;
         OpenMenu(game), game.Tap("singularity/multipliers");
     }},
    {"singularity-vault-milestones", [](TestGame& game) { OpenVault(game), game.Run(1s); }},  // the spin done
    {"singularity-vault-maxed-spin", [](TestGame& game) { OpenVault(game), game.Run(0.25s); }},
    {"singularity-reset-dot", [](TestGame& game) { Later(game), game.Tap("main/bar/reset/open"); }},
    {"singularity-after-tree",
     [](TestGame& game) {
         Charged(game);
         // Added to Charged, not taken from Later, so the other claims, perks and milestones of
         // the later state stay out of this picture.
         game.mm.PItemClaimed[3] = game.mm.PItem[3] = true;
         OpenMenu(game), game.Tap("singularity/perform"), game.Tap("perform-singularity/go");
         game.Tap("respec-popup/singularity");
         game.Run(3.5s);
         game.Tap("post-singularity/perks");
     }},
    {"singularity-vault-milestones-early",
     [](TestGame& game) {
         Later(game);
         // Empties the whole array, including the levels 10 and 4 that Later gave milestones 1 and
         // 2; the next line does the same for the unlock flags.
         game.mm.SCMilestone = {};
         game.mm.milestoneUnlocked = {};
         game.mm.SC_Amt = 3;
         OpenMenu(game), game.Tap("singularity/vortex-vault");
     }},
    {"singularity-vault-dump",
     [](TestGame& game) {
         Later(game);
         game.mm.Perk_R[7] = game.mm.Perk_Y[7] = game.mm.Perk_T[7] = false;
         game.mm.EP_SCDumped = 0;
         game.mm.SCDumped = {};
         OpenMenu(game), game.Tap("singularity/vortex-vault"), game.Tap("vortex-vault/tabs/dump");
         game.Run(3s);
     }},
    {"singularity-vault-dump-pots",
     [](TestGame& game) { OpenVault(game), game.Tap("vortex-vault/tabs/dump"), game.Run(3s); }},
    // Milestone 1 has its first level: milestone 2's unlock button breathes, caught at its faintest.
    {"singularity-vault-unlock-ready",
     [](TestGame& game) {
         Later(game);
         game.mm.SCMilestone = {};
         game.mm.milestoneUnlocked = {};
         // Has to follow the clearing above, which would wipe it. This level and the wait at the
         // end are all that differ from the early picture.
         game.mm.SCMilestone[1] = 1;
         game.mm.SC_Amt = 3;
         OpenMenu(game), game.Tap("singularity/vortex-vault");
         game.Run(0.9s);
     }},
    // The next milestone just unlocked: its cover gone with the tap, its row ready to buy.
    {"singularity-vault-unlocked",
     [](TestGame& game) {
         Later(game);
         // Later has unlocked milestones 2 and 3 already; a first level in 3 is what readies the
         // button of 4, tapped below.
         game.mm.SCMilestone[3] = 1;
         OpenMenu(game), game.Tap("singularity/vortex-vault");
         game.Tap("vortex-vault/milestone-4/unlock-cover/unlock");
         game.Run(1s);
     }},
    // The shares and the even split just unlocked.
    {"singularity-vault-dump-shares",
     [](TestGame& game) {
         OpenVault(game), game.Tap("vortex-vault/tabs/dump");
         game.Tap("vortex-vault/first-buttons/lock/unlock");
         game.Run(3s);
     }},
};

}  // namespace
}  // namespace orvak
