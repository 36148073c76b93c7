#include <gtest/gtest.h>

#include "harness/TestGame.h"
#include "infinity/DCUInfinite.h"
#include "loop/OfflineIncome.h"
#include "loop/StartGameSetter.h"
#include "particles/Producer.h"
#include "reset/DCU.h"
#include "reset/ResetSimulation.h"
#include "reset/ResetSteps.h"

namespace orvak {
namespace {

using enum Particle;

struct SimulationReset : testing::Test {
    void Reset() {
        game.Tap("main/bar/reset/open");
        game.Tap("reset-simulation/reset");
        game.Tap("reset-confirm/confirm");
    }

    TestGame game = TestGame::AtLevel(7, true);
    MM& mm = game.mm;
};

TEST_F(SimulationReset, PaysForTheRunsEnergyAndStartsTheNextRunAfterItsScreen) {
    mm.Gained[Alpha].ThisSR = 3'600'000;  // three Data Cubes before bonuses
    mm.Cash_Amt = 5e6;
    mm.A_SRLevel() = 40;
    mm.EPLevel = 12;
    mm.AUP[3] = mm.AUP[80] = true;
    mm.DC_Amt = 10;
    const BD multiplier = mm.RS->TotalDCMultiplier;
    ASSERT_GT(multiplier, 1);

    Reset();
    EXPECT_TRUE(game.Shows("post-reset"));
    EXPECT_EQ(mm.DC_Amt, 10 + 3 * multiplier);
    EXPECT_EQ(mm.DC_Gained.LastSR, 3 * multiplier);
    EXPECT_EQ(mm.Gained[Alpha].ThisSR, 0);
    EXPECT_EQ(mm.Cash_Amt, 0);
    EXPECT_EQ(mm.A_SRLevel(), 0);
    EXPECT_EQ(mm.EPLevel, 0);
    EXPECT_FALSE(mm.AUP[3] || mm.AUP[80]);
    EXPECT_EQ(mm.TotalSRsDone, 1);

    // The screen holds its buttons while its effect plays, and nothing is made meanwhile.
    EXPECT_FALSE(game.CanTap("post-reset/continue"));
    game.Run(5.1s);
    EXPECT_EQ(mm.A_Amt(), 0);
    EXPECT_EQ(mm.ResetTimer, 120);
    game.Tap("post-reset/continue");
    EXPECT_FALSE(mm.SR_inProgress);
    EXPECT_TRUE(game.CanTap("main/sell"));
    game.Run(2s);
    EXPECT_GT(mm.A_Amt(), 0);
}

// Thirty minutes played since the last reset: the calendar says two hours, or, with the reset's moment an hour ahead of
// the clock, nothing at all, and then the time since is the time played, which has passed for certain.
TEST_F(SimulationReset, TheTimeSinceTheLastResetIsNeverLessThanThePlayOfIt) {
    const struct {
        std::int64_t ResetAgo;
        const char* Since;
    } cases[] = {{2 * 3600, "0d : 2h : 0m"}, {-3600, "0d : 0h : 30m"}};
    for (const auto& [ago, since] : cases) {
        mm.TotalSRsDone = 1;
        mm.TimeofLastSR = mm.OI->UnixNow() - ago;
        mm.TicksAtSR = mm.TicksAllTime - 30 * 60;
        game.Tap("main/bar/reset/open");
        game.Tap("reset-simulation/reset");
        EXPECT_EQ(game.Text("reset-confirm/since"), since) << ago;
        EXPECT_EQ(game.Text("reset-confirm/played"), "0d : 0h : 30m") << ago;
        game.Back();
        game.Back();
    }
}

// The confirmation says what starts again and what stays, and the reset does as it says: a player level is no upgrade
// level, and the G-Points, the expeditions and the companions go with the facilities.
TEST_F(SimulationReset, TheConfirmationSaysWhatGoesAndWhatStays) {
    game.SkipToLevel(30, true);
    mm.Cash_Amt = 5e6;
    mm.A_SRLevel() = 40;
    mm.SciL = 7;
    mm.GPnts = 300;
    mm.RadarLevel = 4;
    mm.CL[1] = 10;
    mm.AUP[80] = true;
    mm.DC_Amt = 10;
    mm.PPLVL[1] = 2;
    mm.LabP = true;
    game.Tap("main/bar/reset/open");
    game.Tap("reset-simulation/reset");
    EXPECT_EQ(game.Text("reset-confirm/what-goes"),
              "The particles' and the market's upgrades, Cash, particle amounts, the facilities, G-Points, Corvus, "
              "Tiberius, companions of a low level and this run's researches start again. Data Cubes and their "
              "milestones, unlocks, your player level and talents stay.");
    game.Tap("reset-confirm/confirm");
    EXPECT_EQ(mm.Cash_Amt, 0);
    EXPECT_EQ(mm.A_SRLevel(), 0);
    EXPECT_EQ(mm.SciL, 0);
    EXPECT_EQ(mm.GPnts, 0);
    EXPECT_EQ(mm.RadarLevel, 0);
    EXPECT_EQ(mm.CL[1], 0);
    EXPECT_FALSE(mm.AUP[80]);
    EXPECT_GE(mm.DC_Amt, 10);
    EXPECT_EQ(mm.PlayerLevel, 30);
    EXPECT_EQ(mm.PPLVL[1], 2);
    EXPECT_TRUE(mm.LabP);
}

// The screen after the reset gives the Data Cubes the reset paid: none for a run whose Energy figure was damaged, which
// the sanitiser sets to 0 before the payment.
TEST_F(SimulationReset, ItsScreenGivesWhatTheResetPaid) {
    for (const BD energy : {BD(3'600'000), BD(-3'600'000)}) {
        SCOPED_TRACE(energy > 0 ? "a run's Energy" : "a damaged figure");
        mm.Gained[Alpha].ThisSR = energy;
        mm.DC_Amt = 10;
        const BD multiplier = mm.RS->TotalDCMultiplier;
        Reset();
        const BD paid = mm.DC_Amt - 10;
        EXPECT_EQ(paid, energy > 0 ? 3 * multiplier : BD(0));
        EXPECT_EQ(game.Text("post-reset/gain"), "+" + mm.Numbers.NumberToString(paid, TwoDecimals));
        game.Run(5.1s);
        game.Tap("post-reset/continue");
        game.Run(121s);
    }
}

// Both chips show the Data Cubes on hand the moment a milestone is bought, on the way there and back.
TEST_F(SimulationReset, TheDataCubeChipsFollowAPurchaseAtOnce) {
    mm.DC_Amt = 1000;
    game.Tap("main/bar/reset/open");
    EXPECT_EQ(game.Text("reset-simulation/amount"), "1,000.00");
    game.Tap("reset-simulation/data-cubes");
    game.Tap("data-cubes/tier-1/milestone-1/buy");
    const std::string left = mm.Numbers.NumberToString(mm.DC_Amt, TwoDecimals);
    ASSERT_LT(mm.DC_Amt, 1000);
    EXPECT_EQ(game.Text("data-cubes/amount"), left);
    game.Back();
    EXPECT_EQ(game.Text("reset-simulation/amount"), left);
    game.Back();

    Reset();
    game.Run(5.1s);
    const std::string gained = mm.Numbers.NumberToString(mm.DC_Amt, TwoDecimals);
    EXPECT_EQ(game.Text("post-reset/amount"), gained);
    game.Tap("post-reset/milestones");
    game.Tap("data-cubes/tier-1/milestone-2/buy");
    ASSERT_NE(mm.Numbers.NumberToString(mm.DC_Amt, TwoDecimals), gained);
    game.Back();
    EXPECT_EQ(game.Text("post-reset/amount"), mm.Numbers.NumberToString(mm.DC_Amt, TwoDecimals));
}

// The replicator's box is green with dark text while it adds to the resets, grey with light text while not; a quick buy
// under way keeps the cube boxes as they were until it ends.
TEST_F(SimulationReset, TheReplicatorsBoxSaysWhetherItAddsAndAQuickBuyHoldsTheCubeBoxes) {
    mm.PItem[4] = true;
    mm.RS->Replicator.DCReplicatorBonus = 0;
    game.Tap("main/bar/reset/open");
    EXPECT_EQ(game.Find<Image>("reset-simulation/replicator").ShownColor(), Color::Rgb(0x404040));
    EXPECT_EQ(game.Find<Label>("reset-simulation/replicator/title").Style().Ink, Color::Rgb(0xCBCBCB));
    game.Back();
    mm.RS->Replicator.DCReplicatorBonus = 5;
    game.Tap("main/bar/reset/open");
    EXPECT_EQ(game.Find<Image>("reset-simulation/replicator").ShownColor(), Color::Rgba(0x6BD48596));
    EXPECT_EQ(game.Find<Label>("reset-simulation/replicator/note").Style().Ink, Color::Rgb(0x262626));

    mm.DC_Amt = 1000;
    mm.RS->DataCubesResourceBoxesUpdater();
    mm.DCUI->QuickBuyInProgress = true;
    mm.DC_Amt = 400;
    mm.RS->DataCubesResourceBoxesUpdater();
    EXPECT_EQ(game.Text("reset-simulation/amount"), "1,000.00");
    mm.DCUI->QuickBuyInProgress = false;
    mm.RS->DataCubesResourceBoxesUpdater();
    EXPECT_EQ(game.Text("reset-simulation/amount"), "400.00");
}

// What a reset pays and what is held go through the one converter, so that a player compares them in one notation: with
// the letters up to D, and past D, or with the scientific form chosen, as powers of ten. 1,200,000 Energy make a cube.
TEST_F(SimulationReset, ThePayAndTheHoldReadInTheSameNotation) {
    const struct {
        BD Held, Energy;
        bool Scientific;
        const char *HeldText, *GainText;
    } cases[] = {
        {BD(2.5, 15), BD(1.8, 21), false, "2.50qa", "1.50qa"},
        {BD(2.5, 15), BD(1.8, 21), true, "2.50e15", "1.50e15"},
        {BD(2.5, 40), BD(3.6, 41), false, "2.50e40", "300.00D"},
        {BD(2.5, 40), BD(3.6, 41), true, "2.50e40", "3.00e35"},
    };
    for (const auto& [held, energy, scientific, heldText, gainText] : cases) {
        SCOPED_TRACE(heldText + std::string(scientific ? " scientific" : ""));
        mm.NumbersSci = scientific;
        mm.NumbersSta = !scientific;
        mm.DC_Amt = held;
        mm.Gained[Alpha].ThisSR = energy;
        mm.RS->TotalDCMultiplier = 1;
        game.Tap("main/bar/reset/open");
        EXPECT_EQ(game.Text("reset-simulation/amount"), heldText);
        EXPECT_EQ(game.Text("reset-simulation/gain"), gainText);
        game.Back();
    }
}

TEST_F(SimulationReset, TheHeldContinueButtonCountsDownTheSecondsItWaits) {
    const struct {
        bool EffectsOff;
        std::vector<std::pair<Seconds, std::string>> Captions;
    } cases[] = {
        {false,
         {{0s, "NEW SIMULATION IN 5 SECONDS"},
          {1.2s, "NEW SIMULATION IN 4 SECONDS"},
          {3.5s, "NEW SIMULATION IN 1 SECOND"}}},
        {true, {{0s, "NEW SIMULATION IN 2 SECONDS"}, {1.2s, "NEW SIMULATION IN 1 SECOND"}}},
    };
    for (const auto& [effectsOff, captions] : cases) {
        TestGame played = TestGame::AtLevel(7);
        played.mm.BatteryALLCompleteDisable = effectsOff;
        played.Tap("main/bar/reset/open");
        played.Tap("reset-simulation/reset");
        played.Tap("reset-confirm/confirm");
        for (const auto& [after, caption] : captions) {
            played.Run(after);
            EXPECT_EQ(played.Text("post-reset/continue"), caption) << effectsOff;
            EXPECT_FALSE(played.CanTap("post-reset/continue"));
        }
        played.Run(2s);
        EXPECT_EQ(played.Text("post-reset/continue"), "NEW SIMULATION");
        EXPECT_TRUE(played.CanTap("post-reset/continue"));
    }
}

TEST_F(SimulationReset, TheNextResetWaitsTwoMinutesOfPlay) {
    Reset();
    game.Run(5.1s);
    game.Tap("post-reset/continue");
    game.Run(60s);
    game.Tap("main/bar/reset/open");
    EXPECT_TRUE(game.Shows("reset-simulation/reset-lock"));
    EXPECT_EQ(game.Text("reset-simulation/reset-lock/seconds"), "60");
    EXPECT_FALSE(game.CanTap("reset-simulation/reset"));
    game.Run(61s);
    EXPECT_FALSE(game.Shows("reset-simulation/reset-lock"));
    EXPECT_TRUE(game.CanTap("reset-simulation/reset"));
}

TEST_F(SimulationReset, TheConfirmationWarnsOfASingularityOnlyFromLevel22AndLegibly) {
    mm.Gained[Alpha].ThisSR = 1e30;  // far past the first battery's goal
    for (const auto& [level, warned] : {std::pair(21, false), std::pair(22, true)}) {
        mm.PlayerLevel = level;
        game.Tap("main/bar/reset/open");
        game.Tap("reset-simulation/reset");
        EXPECT_EQ(game.Text("reset-confirm/question").find("SINGULARITY EVENT INSTEAD") != std::string::npos, warned);
        // The warning is written in black: every word of the question has to stand out from its card.
        const auto& question = game.Find<Label>("reset-confirm/question");
        const Color card = static_cast<const Image&>(*question.Parent()).ShownColor();
        for (const TextRun& run : question.Runs())
            EXPECT_GE(Contrast(run.Ink.value_or(question.Style().Ink), card), 4.5f) << level << ": " << run.Text;
        game.Tap("reset-confirm/cancel");
        game.Tap("reset-simulation/close");
    }
}

TEST_F(SimulationReset, BelowLevelSixNothingIsCountedAndTheCountStopsAt255) {
    mm.PlayerLevel = 5;
    mm.RS->ResetSimulationEvent();
    EXPECT_EQ(mm.TotalSRsDone, 0);

    mm.PlayerLevel = 30;
    mm.SRsThisSE = 255;
    mm.RS->ResetSimulationEvent();
    EXPECT_EQ(mm.SRsThisSE, 255);
    EXPECT_EQ(mm.TotalSRsDone, 1);
}

TEST_F(SimulationReset, WithTalentsOpenItAsksAboutARespecAndHonoursTheAnswerAtOnce) {
    mm.TalentsP = true;
    mm.PPLVL[1] = 3;
    game.Tap("main/bar/reset/open");
    game.Tap("reset-simulation/reset");
    game.Tap("reset-confirm/confirm");
    EXPECT_FALSE(mm.SR_inProgress);
    EXPECT_EQ(game.Text("respec-popup/title"), "SIMULATION RESET INCOMING!");
    game.Tap("respec-popup/talents");
    EXPECT_TRUE(mm.RespecTalents);
    game.Tap("respec-popup/reset");
    EXPECT_TRUE(mm.SR_inProgress);
    EXPECT_FALSE(mm.RespecTalents);
    EXPECT_EQ(mm.PPLVL[1], 0);
}

TEST_F(SimulationReset, ModuleEighteenKeepsTheLastKindsCountedBackFromJuno) {
    for (const auto& [module, firstKept] : {std::pair(0, 10), std::pair(3, 7), std::pair(9, 1), std::pair(10, 0)}) {
        mm.ModL[18] = module;
        mm.Amt = PerParticle<BD>::Filled(50);
        ResetParticlesAndCashSimulationReset(mm);
        for (const Particle particle : EveryParticle) {
            EXPECT_EQ(mm.Amt[particle], IndexOf(particle) >= firstKept ? 50 : 0) << module << ParticleName[particle];
        }
    }
}

TEST_F(SimulationReset, CompanionCardsSurviveByTheirLevelAndTheDepthOfTheReset) {
    // card, level, kept by a Simulation Reset, kept by a Singularity Event
    constexpr struct {
        int Card, Level;
        bool Simulation, Singularity;
    } cases[] = {
        {1, 24, false, false}, {1, 25, true, false},  {14, 3, true, false}, {22, 1, true, true},
        {41, 50, true, false}, {41, 100, true, true}, {44, 1, true, true},  {47, 49, false, false},
    };
    for (const auto& [card, level, simulation, singularity] : cases) {
        for (const auto& [depth, kept] :
             {std::pair(ResetDepth::Simulation, simulation), std::pair(ResetDepth::Singularity, singularity),
              std::pair(ResetDepth::Hard, false)}) {
            mm.CL[card] = level;
            ResetMainUgradeMenus(mm, depth);
            EXPECT_EQ(mm.CL[card], kept ? level : 0) << "card " << card << " at " << level;
        }
    }
}

TEST_F(SimulationReset, APerkKeepsTheFirstTierOfResearchesAndTheCountFollows) {
    mm.AUP[1] = mm.AUP[35] = mm.AUP[36] = mm.AUP[150] = true;
    mm.Perk_R[5] = true;
    ResetResearches(mm, false);
    EXPECT_TRUE(mm.AUP[1] && mm.AUP[35]);
    EXPECT_FALSE(mm.AUP[36] || mm.AUP[150]);
    EXPECT_EQ(mm.NumberOfRschesDone, 2);
    ResetResearches(mm, true);
    EXPECT_FALSE(mm.AUP[1] || mm.AUP[35]);
    EXPECT_EQ(mm.NumberOfRschesDone, 0);
}

TEST_F(SimulationReset, TheSanitiserZeroesWhatIsBrokenAndSaysWhy) {
    mm.Cash_Amt = -5;
    mm.B_Amt() = BD(std::nan(""), 0);
    mm.Gained[Alpha].ThisSR = mm.RS->MaximumValue;
    mm.DC_Amt = 1e50;
    mm.GammaRank = 1023;
    mm.GpIntervalBoughtLevel = 254;
    mm.MaxPOH = -1;
    game.platform.LogLines.clear();

    mm.RS->SetIncredibleValues();
    EXPECT_EQ(mm.Cash_Amt, 0);
    EXPECT_EQ(mm.B_Amt(), 0);
    EXPECT_EQ(mm.Gained[Alpha].ThisSR, 0);
    EXPECT_EQ(mm.DC_Amt, 1e50);
    EXPECT_EQ(mm.GammaRank, 0);
    EXPECT_EQ(mm.GpIntervalBoughtLevel, 254);
    EXPECT_EQ(mm.MaxPOH, 0);
    EXPECT_EQ(game.platform.LogLines,
              (std::vector<std::string>{"Cash was < 0", "MM.TotalEnergyGained was > 1e9999", "BetaGoo was > NaN"}));
}

TEST_F(SimulationReset, TheSingularityBatchClearsTheDataCubeLayerAndTheRunsUnlocks) {
    mm.DC_Amt = 1e9;
    mm.DC_Gained.AllTime = 5e9;
    mm.DCUP[4] = true;
    mm.DCMsPurchased = 1;
    mm.DCIMOLevel[Beta] = 3;
    mm.Unlocked[Beta] = mm.UnlockedAllTime[Beta] = true;
    mm.LabP = mm.LabPAT = true;
    mm.SRsThisSE = 40;
    mm.RS->SingularityEventResetBatcher();
    EXPECT_EQ(mm.DC_Amt, 0);
    EXPECT_EQ(mm.DC_Gained.AllTime, 5e9);
    EXPECT_FALSE(mm.DCUP[4]);
    EXPECT_EQ(mm.DCMsPurchased, 0);
    EXPECT_EQ(mm.DCIMOLevel[Beta], 0);
    EXPECT_FALSE(mm.Unlocked[Beta] || mm.LabP);
    EXPECT_TRUE(mm.UnlockedAllTime[Beta] && mm.LabPAT);
    EXPECT_EQ(mm.SRsThisSE, 0);
    EXPECT_EQ(mm.ResetTimer, 120);
}

}  // namespace
}  // namespace orvak

namespace orvak {
namespace {

struct HardReset : testing::Test {
    TestGame game = TestGame::AtLevel(40);
    MM& mm = game.mm;
};

TEST_F(HardReset, StartsANewGameAndKeepsWhatThePlayerPaidFor) {
    mm.Premium = 500;
    mm.Tokens = 70;
    mm.ACHUnlockArchive = true;
    mm.Username = "Vesna";
    mm.DailyGiftCycleCount = 6;
    mm.DaysClaimed = 12;
    mm.DC_Amt = 1e20;
    mm.DCUP[5] = mm.DCUP[95] = true;
    mm.Unlocked[Ceti] = mm.UnlockedAllTime[Ceti] = true;
    mm.LabPAT = true;
    mm.PPLVL[2] = 4;
    mm.Perk_R[1] = mm.Perk_M[1] = true;
    mm.PersonalLog[LogGroup::Alpha][1] = {.Unlocked = true, .Read = true, .TimeStamp = 99};
    mm.PersonalLog[LogGroup::ExCen][1] = {.Unlocked = true, .Read = true, .TimeStamp = 99};
    mm.hasOpenedCorvus = mm.hasOpenedMarket = true;
    mm.TicksAllTime = 5000;
    mm.Mod19DCReplicatorRetained = 3;

    game.Tap("main/settings");
    game.Tap("settings/new-game");
    game.Tap("hard-reset/wipe");
    EXPECT_TRUE(game.Shows("restart"));
    EXPECT_EQ(mm.PlayerLevel, 0);
    EXPECT_FALSE(mm.L1PMMarketP || mm.ResetSimP);
    EXPECT_EQ(mm.DC_Amt, 0);
    EXPECT_FALSE(mm.DCUP[5]);
    EXPECT_TRUE(mm.DCUP[95]);  // not offered, and so not taken
    EXPECT_FALSE(mm.Unlocked[Ceti] || mm.UnlockedAllTime[Ceti] || mm.LabPAT);
    EXPECT_EQ(mm.PPLVL[2], 0);
    EXPECT_FALSE(mm.Perk_R[1]);
    EXPECT_TRUE(mm.Perk_M[1]);
    EXPECT_EQ(mm.PersonalLog[LogGroup::Alpha][1], LogEntry{});
    EXPECT_EQ(mm.PersonalLog[LogGroup::ExCen][1].TimeStamp, 99);
    EXPECT_TRUE(mm.hasOpenedCorvus);
    EXPECT_FALSE(mm.hasOpenedMarket);
    EXPECT_EQ(mm.DaysClaimed, 0);
    EXPECT_EQ(mm.HardResetsDone, 1);

    EXPECT_EQ(mm.Premium, 500);
    EXPECT_EQ(mm.Tokens, 70);
    EXPECT_TRUE(mm.ACHUnlockArchive);
    EXPECT_EQ(mm.Username, "Vesna");
    EXPECT_EQ(mm.DailyGiftCycleCount, 6);

    // The new game is what was saved, played time and retained bonuses included.
    TestGame again = game.Restart();
    EXPECT_EQ(again.mm.PlayerLevel, 0);
    EXPECT_EQ(again.mm.TicksAllTime, 0);
    EXPECT_EQ(again.mm.Mod19DCReplicatorRetained, 0);
    EXPECT_EQ(again.mm.DC_Amt, 0);
}

TEST_F(HardReset, TheRestartPageLeadsToTheTitleScreenOfTheNewGame) {
    mm.RS->HardReset();
    EXPECT_FALSE(game.CanTap("main/sell"));
    game.Run(3s);
    EXPECT_EQ(mm.A_Amt(), 0);  // nothing runs under the page
    game.Tap("restart/restart");
    EXPECT_TRUE(game.Shows("news"));
}

TEST_F(HardReset, CountsUpToThirty) {
    mm.HardResetsDone = 30;
    mm.RS->HardReset();
    EXPECT_EQ(mm.HardResetsDone, 30);
}

}  // namespace
}  // namespace orvak

namespace orvak {
namespace {

// Whenever the game is closed around a reset, the next start has the Data Cubes of before or of after it: never none,
// never twice.
TEST(ResetAndQuit, DataCubesAreNeverLostNorPaidTwice) {
    for (int frames = 0; frames <= 420; frames += 35) {
        SCOPED_TRACE(frames);
        TestGame game = TestGame::AtLevel(7);
        game.mm.DC_Amt = 10;
        game.mm.Gained[Particle::Alpha].ThisSR = 3'600'000;
        game.Run(1s);
        const BD before = game.mm.DC_Amt, after = before + game.mm.RS->DCToGain();
        ASSERT_GT(after, before);

        game.Tap("main/bar/reset/open");
        game.Tap("reset-simulation/reset");
        game.Tap("reset-confirm/confirm");
        for (int frame = 0; frame < frames; ++frame) game.Frame();
        if (game.CanTap("post-reset/continue")) game.Tap("post-reset/continue");

        TestGame again = game.Restart();
        again.PassStartUp();
        EXPECT_EQ(again.mm.DC_Amt, after);
        EXPECT_FALSE(again.mm.SR_inProgress);
        again.mm.A_Amt() = 0;
        again.Run(2s);
        EXPECT_GT(again.mm.A_Amt(), 0);
    }
}

}  // namespace
}  // namespace orvak

namespace orvak {
namespace {

// The first prestige as a player meets it: a reset, a milestone bought from the screen after it, and a faster run.
TEST(FirstPrestige, AResetBuysAMilestoneAndTheNextRunIsFaster) {
    TestGame game = TestGame::AtLevel(6);
    MM& mm = game.mm;
    game.Run(2s);
    const BD multiplier = mm.RS->TotalDCMultiplier;
    ASSERT_GT(multiplier, 0);
    mm.Gained[Particle::Alpha].ThisSR = 1'200'000 * 5 / multiplier;  // five Data Cubes' worth

    game.Tap("main/bar/reset/open");
    game.Tap("reset-simulation/reset");
    game.Tap("reset-confirm/confirm");
    EXPECT_EQ(mm.DC_Amt, 5);
    game.Run(5.1s);
    game.Tap("post-reset/milestones");
    mm.DCU->OpenAllDCMTiers();
    game.Tap("data-cubes/tier-1/milestone-1/buy");
    EXPECT_TRUE(mm.DCUP[1]);
    EXPECT_EQ(mm.DC_Amt, 1);
    game.Back();
    EXPECT_TRUE(game.Shows("post-reset")) << "the Data Cube menu returns to the reset's own screen";
    game.Tap("post-reset/continue");

    // The same start as the first run, with the milestone's bonus: without it the clock's next recomputation is slower.
    game.Run(1.5s);
    const BD faster = mm.Producers[Particle::Alpha]->OutputPerSec;
    mm.DCUP[1] = false;
    mm.DCU->SetAllDCUBonuses();
    game.Run(1s);
    EXPECT_GT(faster, mm.Producers[Particle::Alpha]->OutputPerSec);
    mm.DCUP[1] = true;
    mm.DCU->SetAllDCUBonuses();

    // The second reset pays for the Energy of the second run alone.
    game.Run(130s);
    const BD made = mm.Gained[Particle::Alpha].ThisSR;
    EXPECT_GT(made, 0);
    EXPECT_LT(made, 1'200'000 * 5 / multiplier);
    const BD expected = made * mm.RS->TotalDCMultiplier / 1'200'000;
    game.Tap("main/bar/reset/open");
    game.Tap("reset-simulation/reset");
    game.Tap("reset-confirm/confirm");
    EXPECT_EQ(mm.DC_Amt, 1 + expected);
    EXPECT_EQ(mm.DC_Gained.AllTime, 5 + expected);
}

}  // namespace
}  // namespace orvak
