/*
 * Compares the saved state before and after a Simulation Reset, the singularity batch and a hard
 * reset. Playing prepares a filled state, the fixture starts a game from it, and Before runs the
 * game briefly and takes the copy to compare with. ExpectKept then checks whole groups of fields
 * that must be equal, and single expectations cover groups that are cleared only in part. A new
 * saved field in a listed group is therefore covered without a change here.
 */
#include <gtest/gtest.h>

#include "harness/SampleState.h"
#include "harness/TestGame.h"
#include "reset/ResetSimulation.h"

// Each reset, from a game with something in every saved field: what it clears, and what it leaves exactly as it was.

namespace orvak {
namespace {

using enum Particle;

template <class... Features>
void ExpectKept(const GameState& before, const GameState& after) {
    // The null pointer only carries the type to the lambda and is never read. Both states are
    // viewed as that one base and compared whole, so a failure names the group but not the field.
    const auto same = [&]<class Feature>(Feature*) {
        EXPECT_TRUE(static_cast<const Feature&>(before) == static_cast<const Feature&>(after))
            << typeid(Feature).name();
    };
    (same(static_cast<Features*>(nullptr)), ...);
}

// As a running game would have them: levels past the gates, nothing in progress, the last three kinds kept.
GameState Playing() {
    GameState state = FullState();
    state.PlayerLevel = 40;
    state.SR_inProgress = state.SE_inProgress = false;
    // Keeps the last three of the ten particle kinds through a Simulation Reset, those with index
    // 7 and up.
    state.ModL[18] = 3;
    // A pending respec would clear the talents during the reset, and TalentState is expected to
    // stay.
    state.RespecTalents = false;
    return state;
}

struct ResetDepth : testing::Test {
    // Lets the clock run first, so that what it changes is already in the copy. Returning by value
    // detaches the copy from mm, which the reset then alters.
    GameState Before() {
        game.Run(2s);
        return game.mm;
    }

    GameState state = Playing();
    TestGame game = TestGame::From(state);
    MM& mm = game.mm;
};

TEST_F(ResetDepth, ASimulationResetClearsTheRunAndKeepsTheLayersAboveIt) {
    const GameState before = Before();
    mm.RS->ResetSimulationEvent();

    ExpectKept<PlayerState, TalentState, LoadoutState, AchievementState, DataCubeState, InfinityLevelState,
               MenuUnlockState, MenuUnlockAllTimeState, PerkState, OuroborosState, CrystalUpgradeState,
               CrystalShopState, TokenUpgradeState, TokenShopState, DailyRewardState, TutorialState, OnlineState,
               PresentHuntState, BadgeState>(before, mm);
    // These fields stay although their groups aren't in the list above, because other fields
    // beside them are cleared.
    EXPECT_EQ(mm.Unlocked, before.Unlocked);
    EXPECT_EQ(mm.ModL, before.ModL);
    EXPECT_EQ(mm.GammaRank, before.GammaRank);
    EXPECT_EQ(mm.EULevel, before.EULevel);

    EXPECT_EQ(mm.StatLevel, PerStat<int>{});
    EXPECT_EQ(mm.Cash_Amt, 0);
    for (const Particle particle : EveryParticle) {
        // Module 18 at level 3 spares the kinds from index 7 on, and the others go to 0.
        EXPECT_EQ(mm.Amt[particle], IndexOf(particle) >= 7 ? before.Amt[particle] : BD(0)) << ParticleName[particle];
    }
    EXPECT_EQ(mm.SciL + mm.ArchbotsL + mm.RebirthL, 0);
    // The level starts again at 1 here, but at 0 after the singularity batch.
    EXPECT_EQ(mm.GpBaseBoughtLevel, 1);
    EXPECT_FALSE(mm.AUP[36]);
    EXPECT_EQ(mm.Gained[Alpha].ThisSR, 0);
    EXPECT_EQ(mm.ResetTimer, 120);
    EXPECT_EQ(mm.TotalSRsDone, before.TotalSRsDone + 1);
}

TEST_F(ResetDepth, TheSingularityBatchAlsoClearsTheDataCubeLayerButNotWhatLastsForEver) {
    const GameState before = Before();
    mm.RS->SingularityEventResetBatcher();

    // Compared with the Simulation Reset, the groups for Data Cubes, infinity levels and this
    // run's menu unlocks are no longer among those kept.
    ExpectKept<PlayerState, TalentState, LoadoutState, AchievementState, MenuUnlockAllTimeState, PerkState,
               OuroborosState, CrystalUpgradeState, CrystalShopState, TokenUpgradeState, TokenShopState,
               DailyRewardState, TutorialState, BadgeState>(before, mm);
    EXPECT_EQ(mm.DC_Gained, before.DC_Gained);
    EXPECT_EQ(mm.UnlockedAllTime, before.UnlockedAllTime);
    EXPECT_EQ(mm.Unlocked, OnlyAlpha);
    EXPECT_EQ(mm.ModL, before.ModL);
    // Module 18 keeps its level but spares nothing at this depth: all ten amounts are cleared.
    EXPECT_EQ(mm.Amt, PerParticle<BD>{});
    EXPECT_EQ(mm.DC_Amt, 0);
    EXPECT_EQ(mm.EULevel, (Numbered<int, 1, 10>{}));
    EXPECT_EQ(mm.GpBaseBoughtLevel, 0);
    EXPECT_TRUE(static_cast<const MenuUnlockState&>(mm) == MenuUnlockState{});
    for (int milestone = 1; milestone <= 90; ++milestone) EXPECT_FALSE(mm.DCUP[milestone]) << milestone;
    // Only flags 1 to 90 are milestones to clear, and the entry after them keeps its value.
    EXPECT_EQ(mm.DCUP[91], before.DCUP[91]);
}

TEST_F(ResetDepth, AHardResetKeepsOnlyWhatThePlayerPaidForAndTheirName) {
    const GameState before = Before();
    mm.RS->HardReset();

    ExpectKept<AchievementState, CrystalUpgradeState, TokenUpgradeState, TokenShopState, TaskShopState,
               PresentHuntState>(before, mm);
    // The options go back to their defaults, and with them the folds of the crystal shop's one-time boosts.
    CrystalShopState crystals = before;
    crystals.TierOpenState_OT = {{true, false, false, false}};
    EXPECT_TRUE(static_cast<const CrystalShopState&>(mm) == crystals);
    EXPECT_EQ(mm.Username, before.Username);
    EXPECT_EQ(mm.DailyGiftCycleCount, before.DailyGiftCycleCount);
    EXPECT_EQ(mm.PlayerLevel, 0);
    EXPECT_EQ(mm.UnlockedAllTime, OnlyAlpha);
    EXPECT_TRUE(static_cast<const MenuUnlockAllTimeState&>(mm) == MenuUnlockAllTimeState{});
    EXPECT_EQ(mm.ModL, (Numbered<int, 0, 46>{}));
    EXPECT_EQ(mm.CL, (Numbered<int, 1, 47>{}));
    EXPECT_EQ(mm.PPLVL, (Numbered<int, 1, 15>{}));
    EXPECT_EQ(mm.TotalSRsDone, 0);
    EXPECT_EQ(mm.SC_Amt, 0);
    // PerkState isn't kept as a whole, but this set of perks is.
    EXPECT_EQ(mm.Perk_M, before.Perk_M);
    // The marks for opened menus are treated one by one: this one stays while the market's is
    // cleared.
    EXPECT_EQ(mm.hasOpenedCorvus, before.hasOpenedCorvus);
    EXPECT_FALSE(mm.hasOpenedMarket);
}

}  // namespace
}  // namespace orvak
