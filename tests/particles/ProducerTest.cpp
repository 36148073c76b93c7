/*
 * Checks what particles produce, what their upgrades cost and how their chips on the main screen
 * are written. Output is the product of a particle's stats and bonuses, so a single stat at zero
 * stops it; Juno differs in taking a small power of the product and in producing only while
 * unlocked. The tests write levels and flags straight into the state, then tick, buy or run the
 * game so that output, prices and texts catch up.
 */
#include <gmock/gmock.h>

#include "core/StepMemo.h"
#include "harness/TestGame.h"
#include "particles/AllParticles.h"
#include "particles/Juno.h"
#include "particles/ParticleManager.h"
#include "particles/Producer.h"
#include "support/BDMatchers.h"
#include "tuning/Production.h"
#include "ui/BottomMenuHandler.h"
#include "ui/BuyLine.h"

namespace orvak {
namespace {

using enum Particle;
using testing::HasSubstr;
using testing::Not;

// OutputPerSec holds the result of the last calculation, so after a direct write to the state it
// has to be worked out again by a tick before it is read.
BD OutputOf(TestGame& game, Particle particle) {
    game.mm.Producers[particle]->OutputTick();
    return game.mm.Producers[particle]->OutputPerSec;
}

TEST(Producer, OnlyAlphaProducesInANewGame) {
    TestGame game = TestGame::AfterTutorial();
    for (Particle particle : EveryParticle)
        EXPECT_EQ(OutputOf(game, particle), particle == Alpha ? 30 : 0) << ParticleName[particle];
}

TEST(Producer, OutputIsTheProductOfTheStatsAndTheBonuses) {
    const PerParticle<double> builtInBonus = {{1.5, 1.5, 1, 1, 1, 2, 2, 1, 1, 1}};
    TestGame game = TestGame::AfterTutorial();
    game.mm.AllP->AllParticleBonus = 1e100;
    for (Particle particle : EveryParticle) {
        game.mm.Unlocked[particle] = true;
        // Different levels for the stats make a mix-up between them show. The last lies close to
        // the top of a 32-bit int, so multiplying it in whole numbers would overflow.
        game.mm.StatLevel[particle] = {7, 5, 3, 2'000'000'000};

        const ProducerTuning tuning = tuning::ProducerOf(particle);
        double expected = builtInBonus[particle] * 1e100 / tuning.OutputDivider;
        for (int stat = 0; stat < StatCount[particle]; ++stat)
            expected *= tuning.Stats[stat].Base + tuning.Stats[stat].UpgradeBase * game.mm.StatLevel[particle][stat];
        // Juno's output is the product to the power 0.01, which turns 1e100 into 10. The exponent
        // is a float widened to double, slightly off 0.01, and is written the same way here.
        if (particle == Juno) expected = std::pow(expected, double{0.01f});
        EXPECT_THAT(OutputOf(game, particle), IsAbout(expected)) << ParticleName[particle];
    }
}

// Within a reading that changes nothing, such as the one of every line's price, a particle's common price divider is
// worked out once; the next reading works it out again, so that a price follows what its divider is made of.
TEST(Producer, APriceReadInAStillSpanFollowsItsDividerInTheNext) {
    TestGame game = TestGame::AfterTutorial();
    MM& mm = game.mm;
    mm.StatLevel[Alpha] = {40, 30, 0, 0};
    const BuyLine& spawnRate = mm.Producers[Alpha]->Line(0);
    const BuyLine& lifetime = mm.Producers[Alpha]->Line(1);
    const BD spawnRateBefore = spawnRate.Price(1), lifetimeBefore = lifetime.Price(1);
    {
        const StillSpan reading(mm.Step);
        EXPECT_EQ(spawnRate.Price(1), spawnRateBefore);
        EXPECT_EQ(lifetime.Price(1), lifetimeBefore) << "the other line of the particle shares its divider";
    }

    mm.Cost_AP_Level = 10;  // the crystal shop's divider of Alpha's prices
    const BD spawnRateAfter = spawnRate.Price(1), lifetimeAfter = lifetime.Price(1);
    // Had the prices not fallen, the second reading below could not tell a fresh divider from the
    // old one.
    ASSERT_LT(spawnRateAfter, spawnRateBefore);
    ASSERT_LT(lifetimeAfter, lifetimeBefore);
    {
        const StillSpan reading(mm.Step);
        EXPECT_EQ(spawnRate.Price(1), spawnRateAfter) << "the divider of the reading before";
        EXPECT_EQ(lifetime.Price(1), lifetimeAfter);
    }
}

// A locked particle's chip is out of sight and left unwritten; it shows its amount and rate the moment it opens.
TEST(Producer, AChipIsWrittenAsItShows) {
    TestGame game = TestGame::AfterTutorial();
    MM& mm = game.mm;
    mm.Amt[Beta] = 12.5;
    game.Run(2s);
    ASSERT_FALSE(game.Shows("main/goo"));
    EXPECT_NE(game.Text("main/goo/amount"), "12.50") << "written while nobody could see it";

    mm.Cash_Amt = BD(1, 30);
    // No time runs between the purchase and the checks, so the unlock itself has to write the chip
    // rather than leave it to the next tick.
    mm.PartMan->PurchaseParticle(Beta);
    ASSERT_TRUE(game.Shows("main/goo"));
    EXPECT_EQ(game.Text("main/goo/amount"), "12.50");
    EXPECT_EQ(game.Text("main/goo/rate"), "0.00/s") << "idle at level 0";
}

// The rate is written again only when it would read otherwise: a change of notation or unit with the output as it was
// still shows at the next tick.
TEST(Producer, AChipsRateFollowsTheNotationAndTheUnitWhileTheOutputStands) {
    TestGame game = TestGame::AfterTutorial();
    game.Run(1s);
    EXPECT_EQ(game.Text("main/energy/rate"), "30.00/s");
    // Low enough for 30 to be written in scientific notation, but the threshold counts for nothing
    // until NumbersSci is on.
    game.mm.Numbers.SciThreshold = 10;
    game.Run(1s);
    EXPECT_EQ(game.Text("main/energy/rate"), "30.00/s") << "scientific notation is off";
    game.mm.NumbersSci = true;
    game.Run(1s);
    EXPECT_EQ(game.Text("main/energy/rate"), "3.00e1/s");
    game.mm.Numbers.SciThreshold = 100;
    game.Run(1s);
    EXPECT_EQ(game.Text("main/energy/rate"), "30.00/s");
    // The threshold is still 100: 30 a second stayed below it, while 1,800 a minute passes it and
    // turns scientific.
    game.mm.GainsPerMin = true;
    game.Run(1s);
    EXPECT_EQ(game.Text("main/energy/rate"), "1.80e3/m") << "30 a second, 1,800 a minute";
}

TEST(Producer, BetaToIxionAreIdleAtLevelZeroLockedOrNotAndJunoOnlyWhileLocked) {
    TestGame game = TestGame::AfterTutorial();
    MM& mm = game.mm;
    mm.Cash_Amt = BD(1, 300);
    for (Particle particle : EveryParticle) {
        if (particle == Alpha) continue;
        SCOPED_TRACE(ParticleName[particle]);
        mm.Unlocked[particle] = true;
        EXPECT_EQ(OutputOf(game, particle) > 0, particle == Juno);

        // The stat on this line is what holds Beta to Ixion at zero, so a single level starts
        // them.
        mm.Producers[particle]->Line(1).Buy(1);
        EXPECT_GT(mm.Producers[particle]->OutputPerSec, 0);
        mm.Unlocked[particle] = false;
        // Locked again with that level in place, Beta to Ixion go on producing and Juno alone
        // stops.
        EXPECT_EQ(OutputOf(game, particle) > 0, particle != Juno);
    }
}

TEST(Producer, BuyingAStatPaysRaisesTheOutputAndShowsIt) {
    TestGame game = TestGame::AfterTutorial();
    game.mm.Cash_Amt = 5;
    game.mm.BMH->OpenActiveParticleUpgrade();
    EXPECT_EQ(game.Text("main/alpha/spawn-rate"), "Spawn rate | lvl. 0 | 10.0/s | 5.00");

    game.Tap("main/alpha/spawn-rate/buy");
    // The 5 Cash pay for the first tap only; the second changes nothing. One level lifts the
    // output from 30 to 30 x 12.5 / 10 = 37.5 and the price from 5.00 to 5 x 1.1 = 5.50.
    game.Tap("main/alpha/spawn-rate/buy");
    EXPECT_EQ(game.mm.Cash_Amt, 0);
    EXPECT_EQ(game.mm.Producers[Alpha]->OutputPerSec, 37.5);
    EXPECT_EQ(game.Text("main/alpha/spawn-rate"), "Spawn rate | lvl. 1 | 12.5/s | 5.50");
}

TEST(Producer, ATapOnTheParticlesGivesAHundredthOfASecondsEnergy) {
    TestGame game = TestGame::AfterTutorial();
    game.Tap("main/tap");
    EXPECT_THAT(game.mm.A_Amt(), IsAbout(0.3));
}

// Its sheet shows the stats and their levels, the 0 among them, and no words of its own beside them.
TEST(Producer, ANewParticleMakesNothingUntilItsStatAtZeroIsBought) {
    TestGame game = TestGame::AfterTutorial();
    game.mm.Cash_Amt = 1e6;
    game.mm.Unlocked[Beta] = true;
    game.mm.ParticleSelected = Beta;
    game.mm.BMH->OpenActiveParticleUpgrade();
    EXPECT_EQ(game.mm.Producers[Beta]->OutputPerSec, 0);
    EXPECT_THAT(game.Text("main/beta"), Not(HasSubstr("Idle")));

    game.Tap("main/beta/lifetime/buy");
    EXPECT_EQ(game.mm.Producers[Beta]->OutputPerSec, 1);
}

TEST(Producer, PricesSteepenAtEveryHundredthLevel) {
    TestGame game = TestGame::AfterTutorial();
    game.mm.A_SRLevel() = 99;
    // Two levels bought from 99 fall on both sides of the step. The first costs the plain 5 x
    // 1.1^99, about 62,639; the second starts from level 100 and is raised to the power 1.02,
    // about 86,100 instead of 68,903.
    const double both = 5 * std::pow(1.1, 99) + std::pow(5 * std::pow(1.1, 100), 1.02);
    EXPECT_THAT(game.mm.Producers[Alpha]->Line(0).Price(2), IsAbout(both));
}

TEST(Juno, TheResetTakesAwayJunoAndOuroborosAndNothingElse) {
    TestGame game = TestGame::AfterTutorial();
    MM& mm = game.mm;
    // Set before the snapshot, so the comparison at the end would show it if the reset touched
    // them.
    mm.I_Amt() = 5;
    mm.ColossusP = true;
    const GameState before = mm.State();

    mm.Unlocked[Juno] = mm.UnlockedAllTime[Juno] = mm.OuroborosP = mm.OuroborosPAT = true;
    mm.ZagreusUnlocked = mm.ZATRespec = true;
    mm.ParticleSelected = Juno;
    mm.J_Amt() = mm.Gained[Juno].LastSE = 9;
    mm.J_Var4Level() = mm.DCUI_PS_Out[Juno] = mm.DCUI_PS_Stat[Juno][3] = mm.LTLevel[15] = mm.ZATLevel[16] = 3;
    mm.SharesBought = mm.OuroCycles = mm.Penrose_Amt = 2;
    // Besides proving that Juno runs, this leaves its OutputPerSec above zero. The last check
    // reads the field without a tick, so JunoReset must clear it itself.
    ASSERT_GT(OutputOf(game, Juno), 0);

    JunoReset(mm);
    EXPECT_TRUE(mm.State() == before);
    EXPECT_EQ(mm.Producers[Juno]->OutputPerSec, 0);
}

TEST(Juno, ItsVisualSpawnRateGrowsInBands) {
    // Stat 0 starts at 5 and gains 1000 a level up to 50, 100 up to 100, 10 up to 200 and 1
    // beyond: level 202 gives 5 + 50,000 + 5,000 + 1,000 + 2 = 56,007. Stat 1 has no bands: 1 + 2
    // x 300 = 601.
    const JunoVisualTuning visuals{{5, 1}, {1000, 2}, {100, 10, 1}};
    for (const auto& [level, value] : {std::pair{49, 49'005}, {51, 50'105}, {101, 55'015}, {202, 56'007}})
        EXPECT_EQ(visuals.VisualVarOutput(0, level), value);
    EXPECT_EQ(visuals.VisualVarOutput(1, 300), 601);
}

}  // namespace
}  // namespace orvak
