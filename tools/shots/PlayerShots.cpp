// Levels, the player menu, achievements and talents.

#include "progression/PlayerManager.h"
#include "progression/TalentTrees.h"
#include "shots/Shots.h"
#include "singularity/PerksSingularity.h"

namespace orvak {
namespace {

using Setup = void (*)(TestGame&);

// Starts one level short and lets LevelTracker make the step, so the level comes from the game's
// own levelling code instead of being written in. PlayerLevel is set first, so XPNeeded is asked
// from the level below: for 9, the player stands at 8 with four times the XP asked for.
void ReachLevel(TestGame& game, int level) {
    game.mm.PlayerLevel = level - 1;
    game.mm.CurrentXP = game.mm.PM->XPNeeded() * 4;
    game.mm.PM->LevelTracker();
}

// The reward is claimed after the level has been reached, and the remaining figures are written
// last, over whatever those two calls left behind.
void Early(TestGame& game) {
    ReachLevel(game, 9);
    game.mm.PM->Claim({5});
    game.mm.Cash_Gained.ThisSR = 3.1e6;
    game.mm.StatLevel[Particle::Alpha] = {112, 37, 16};
    game.mm.EPLevel = 12;
    game.mm.LabPAT = true;
}

// The level and the claim come before the purchases, so the talents are bought by a player already
// at 58.
void FirstTalents(TestGame& game) {
    ReachLevel(game, 58);
    game.mm.PM->Claim({50});
    // Each pair is a talent's number and the levels to buy: three of talent 1, five of talent 2
    // and five of talent 4. The first pair must name its type, as the bare braces after it give
    // the compiler nothing to deduce from.
    for (const auto& [number, levels] : {std::pair{1, 3}, {2, 5}, {4, 5}})
        game.mm.TT->Buy(TalentTable[Tree::PP][number], levels);
    game.mm.A_VELevel() = 140;
}

void Late(TestGame& game) {
    MM& mm = game.mm;
    ReachLevel(game, 4321);
    // W is among the widest letters in most fonts, so this name takes up far more room than an
    // ordinary one of its length.
    mm.Username = "WWWWWWWWWWWWWWWWWWWW";
    mm.GenderF = true;
    mm.PM->CheckEverything();
    // Claims the offered rewards below level 300, so one at 299 is taken and one at 300 is left.
    // The badges shot depends on that limit, because it taps the claim button of 300-6 itself.
    for (const auto& [slot, reward] : LevelRewards()) {
        if (slot.Level < 300 && reward.Offered) mm.PM->Claim(slot);
    }
    mm.Premium = mm.TaskTickets = mm.AchievementTrophies = 987'654;
    mm.Tokens = 98'765.43;
    mm.S_TK_Level = 25;

    mm.UnlockedAllTime = PerParticle<bool>::Filled(true);
    // One list of four levels fills the whole table, here and in the line below, so the particles
    // don't differ from each other.
    mm.StatLevel = PerStat<int>::Filled({12'345, 4321, 2345, 1234});
    mm.AchStatLevel = PerStat<int>::Filled({120, 43, 23, 11});
    mm.AchCashThisRunLevel = 200;
    mm.DC_AllTimeEarned() = mm.Sol_Amt = mm.Sci_Amt = WidestAmount;
    mm.LabPAT = mm.ArchivePAT = mm.CoTPAT = mm.InstPAT = mm.GCorpPAT = mm.CorvusPAT = mm.TiberiusPAT = true;
    mm.ACHUnlockLaboratory = mm.ACHUnlockArchive = mm.ME_TalentsP = true;
    mm.SciL = mm.ArchbotsL = mm.RebirthL = mm.OutpostsL = 2500;
    // Only the counters are written here; no single perk is marked as owned.
    mm.PS->ColoredPerksOwned = mm.PS->TotalPerksOwnedCounter = 73;
    mm.PS->WhitePerks = mm.PS->OrangePerks = mm.PS->YellowPerks = mm.PS->PurplePerks = mm.PS->LimePerks = 7;
    // Talents whose number divides by three and whose row is above 4 stop three levels short, so a
    // maximum of 10 would be bought to 7. The others are bought to their maximum.
    for (const Tree tree : BothTrees) {
        // The end of the last two rows is left to buy.
        for (const Talent& talent : TalentTable[tree])
            mm.TT->Buy(talent, talent.MaxLevel - (talent.Number % 3 == 0 && talent.Row() > 4 ? 3 : 0));
    }
}

// Returns the function that plays one shot: start-up, setup, then the taps in order. Setup and
// taps are captured by value, so they outlive the table entry that passed them. As Setup is a
// plain function pointer, a lambda given here can't capture anything.
auto After(Setup setup, std::vector<std::string> taps) {
    return [=](TestGame& game) {
        game.PassStartUp();
        game.mm.MainScreenTalents = true;
        setup(game);
        for (const std::string& path : taps) game.Tap(path);
    };
}

// The order of the taps matters: the late refund opens the talents, then the refund panel, makes
// its two choices and only then taps respec.
const Shots shots{
    {"player-level-up-1", After([](TestGame& game) { ReachLevel(game, 1); }, {})},
    {"player-level-up-9", After(Early, {})},
    {"player-level-up-50", After([](TestGame& game) { ReachLevel(game, 50); }, {})},
    {"player-level-up-late", After(Late, {})},
    {"player-main-late", After(Late, {"level-up/close"})},
    {"player-menu-early", After(Early, {"main/player"})},
    {"player-menu-late", After(Late, {"main/player"})},
    {"player-badges-late", After(Late, {"main/player", "player/300-6/claim", "player/badges"})},
    {"player-rename", After(Early, {"main/player", "player/name", "rename/confirm"})},
    {"player-rename-late", After(Late, {"main/player", "player/name"})},
    {"player-achievements-1-early", After(Early, {"main/achievements"})},
    {"player-achievements-1-late", After(Late, {"main/achievements"})},
    {"player-achievements-2-early", After(Early, {"main/achievements", "achievements/tabs/tier-2"})},
    {"player-achievements-2-late", After(Late, {"main/achievements", "achievements/tabs/tier-2"})},
    {"player-achievements-3-early", After(Early, {"main/achievements", "achievements/tabs/tier-3"})},
    {"player-achievements-3-late", After(Late, {"main/achievements", "achievements/tabs/tier-3"})},
    {"player-talents-pp-early", After(FirstTalents, {"main/talents"})},
    {"player-talents-pp-late", After(Late, {"main/talents"})},
    {"player-talents-ic-early", After(FirstTalents, {"main/talents", "talents/tabs/ic"})},
    {"player-talents-ic-late", After(Late, {"main/talents", "talents/tabs/ic"})},
    {"player-talents-tooltip-early", After(FirstTalents, {"main/talents", "talents/pp1"})},
    {"player-talents-tooltip-locked", After(FirstTalents, {"main/talents", "talents/pp13"})},
    {"player-talents-tooltip-late", After(Late, {"main/talents", "talents/tabs/ic", "talents/ic11"})},
    {"player-talents-refund-early", After(FirstTalents, {"main/talents", "talents/refund"})},
    {"player-talents-refund-late", After(Late, {"main/talents", "talents/refund", "talent-refund/pp/row-6",
                                                "talent-refund/ic/nothing", "talent-refund/respec"})},
    {"player-talents-summary-early", After(FirstTalents, {"main/talents", "talents/summary"})},
    {"player-talents-summary-late", After(Late, {"main/talents", "talents/summary"})},
};

}  // namespace
}  // namespace orvak
