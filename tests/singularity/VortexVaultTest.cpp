#include <gtest/gtest.h>

#include "core/CompactText.h"
#include "harness/TestGame.h"
#include "singularity/PerksSingularity.h"
#include "singularity/SCMilestones.h"
#include "singularity/SingularityDump.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

using enum Particle;

struct VortexVault : testing::Test {
    VortexVault() {
        mm.SingularityP = true;
        mm.SENumber = 1;
        mm.PItemClaimed[3] = mm.PItem[3] = true;
    }

    void Open() {
        game.Tap("main/bar/reset/open");
        game.Tap("reset-simulation/singularity");
        game.Tap("singularity/vortex-vault");
    }
    // The turning part of a maxed row's mark.
    const Node& MaxedMark(int milestone) const {
        return *game.Find(fmt::format("vortex-vault/milestone-{}/maxed", milestone)).Children().front();
    }
    std::string Row(int milestone, std::string_view part) const {
        return game.Text(fmt::format("vortex-vault/milestone-{}/{}", milestone, part));
    }

    TestGame game = TestGame::AtLevel(22, true);
    MM& mm = game.mm;
};

// Worked by hand: 1.25^4, 1.25^10 x 100, 1.08^10 x 2, 8 x 7.
TEST_F(VortexVault, EachMilestoneIsItsBaseToTheLevelAndMoreAtTheLast) {
    const struct {
        int Milestone, Level;
        double Value;
    } cases[] = {{3, 4, 2.44140625},
                 {3, 10, 931.3225746154785},
                 {1, 10, 4.317849994545576},
                 {12, 7, 56},
                 {12, 10, 100},
                 {4, 9, 19'683},
                 {4, 10, 590'490'000},
                 {14, 11, 1e14}};
    for (const auto& [milestone, level, value] : cases) {
        mm.SCMilestone[milestone] = level;
        EXPECT_NEAR(mm.SCM->Value(milestone).ToDouble() / value, 1, 1e-9) << milestone << " " << level;
    }
    EXPECT_EQ(mm.SCM->FinalCompanionLevelIncrease(), 100);
    EXPECT_EQ(mm.SCM->FinalBonus(Beta), mm.SCM->Value(3));
    EXPECT_EQ(mm.SCM->FinalBonus(Juno), mm.SCM->Value(11));
    // A level past the last, from an odd save, reads as the last and has no price.
    EXPECT_EQ(mm.SCM->Level(14), 10);
    EXPECT_EQ(mm.SCM->Cost(14), 0);
}

TEST_F(VortexVault, ByTapsALevelCostsItsCubesAndTheRowSaysWhatItGives) {
    mm.SCMilestone[3] = 3;
    mm.milestoneUnlocked[3] = true;
    mm.SC_Amt = BD(1, 18);
    Open();
    EXPECT_EQ(Row(3, "level"), "3 / 10");
    const BD price = mm.SCM->Cost(3);
    game.Tap("vortex-vault/milestone-3/buy");
    EXPECT_EQ(mm.SCMilestone[3], 4);
    EXPECT_EQ(mm.SC_Amt, BD(1, 18) - price);
    EXPECT_EQ(Row(3, "bonus"), "X" + NumberToText(BD(2.44140625)));
    EXPECT_EQ(Row(3, "level"), "4 / 10");

    // One level a press, whatever the bulk, until the last; then the row says so.
    mm.SCMilestone[1] = 9;
    mm.SC_Amt = BD(1, 12);
    game.Back(), game.Back(), game.Back();
    Open();
    game.Tap("vortex-vault/milestone-1/buy");
    EXPECT_EQ(mm.SCMilestone[1], 10);
    EXPECT_TRUE(game.Shows("vortex-vault/milestone-1/maxed"));
    EXPECT_EQ(Row(1, "bonus"), "X" + NumberToText(mm.SCM->Value(1)));
}

TEST_F(VortexVault, HoldingBuysALevelAFrameWhileTheCubesLast) {
    mm.SC_Amt = 13;  // levels 1 to 3 of milestone 1 cost 1, 3 and 9
    Open();
    game.Hold("vortex-vault/milestone-1/buy", 2s);
    EXPECT_EQ(mm.SCMilestone[1], 3);
    EXPECT_EQ(mm.SC_Amt, 0);
}

// A milestone is unlocked by its cover's button once the one before has a level, and not before, whatever is pressed.
TEST_F(VortexVault, TheNextMilestoneUnlocksOnceTheOneBeforeHasALevel) {
    mm.SC_Amt = BD(1, 20);
    Open();
    EXPECT_FALSE(game.CanTap("vortex-vault/milestone-2/unlock-cover/unlock"));
    mm.SCM->UnlockMilestone(2);
    mm.SCM->BuyMilestone(2);
    EXPECT_FALSE(mm.milestoneUnlocked[2]);
    EXPECT_EQ(mm.SCMilestone[2], 0);

    EXPECT_EQ(game.Text("vortex-vault/milestone-2/unlock-cover/unlock"), "Milestone 1") << "what it waits for";
    game.Tap("vortex-vault/milestone-1/buy");
    EXPECT_TRUE(mm.SCM->DotsShown());
    EXPECT_EQ(game.Text("vortex-vault/milestone-2/unlock-cover/unlock"), "Unlock");
    game.Tap("vortex-vault/milestone-2/unlock-cover/unlock");
    EXPECT_TRUE(mm.milestoneUnlocked[2]);
    // The cover goes with the tap, and the row can be bought at once.
    EXPECT_FALSE(game.Shows("vortex-vault/milestone-2/unlock-cover"));
    EXPECT_TRUE(game.CanTap("vortex-vault/milestone-2/buy"));
    game.Tap("vortex-vault/milestone-2/buy");
    EXPECT_EQ(mm.SCMilestone[2], 1);
    game.Back(), game.Back(), game.Back();
    Open();
    EXPECT_FALSE(game.Shows("vortex-vault/milestone-2/unlock-cover"));
}

// A cover's unlock button pulses only while a tap would unlock it: from the level of the milestone before, to the tap.
TEST_F(VortexVault, ACoverPulsesWhileItsMilestoneCanBeUnlocked) {
    mm.SC_Amt = BD(1, 30);
    const auto pulses = [this](int milestone) {
        return game.Find(fmt::format("vortex-vault/milestone-{}/unlock-cover/unlock", milestone)).IsAnimating();
    };
    Open();
    EXPECT_FALSE(pulses(2)) << "milestone 1 has no level yet";
    game.Tap("vortex-vault/milestone-1/buy");
    EXPECT_TRUE(pulses(2));
    EXPECT_FALSE(pulses(3));
    game.Run(3s);
    EXPECT_TRUE(pulses(2)) << "it goes on until the tap";
    game.Tap("vortex-vault/milestone-2/unlock-cover/unlock");
    EXPECT_FALSE(pulses(2));
    game.Tap("vortex-vault/milestone-2/buy");
    EXPECT_TRUE(pulses(3));

    // A load that takes the level away stills the cover again.
    mm.SCMilestone[2] = 0;
    mm.SCM->InitializeSCMilestoneMenu();
    EXPECT_FALSE(pulses(3));
}

// A maxed row's mark spins at the vault's first opening since the app began and after the purchase that maxes it;
// at any other opening, and once the dump has been seen, it stands finished.
TEST_F(VortexVault, AMaxedMarkSpinsWhenItIsNew) {
    mm.SCMilestone[1] = 10;
    mm.SCMilestone[2] = 9;
    mm.milestoneUnlocked[2] = true;
    mm.SC_Amt = BD(1, 30);
    Open();
    EXPECT_TRUE(MaxedMark(1).IsAnimating());
    EXPECT_FALSE(game.Shows("vortex-vault/milestone-2/maxed"));
    game.Run(1s);
    EXPECT_FALSE(MaxedMark(1).IsAnimating());
    EXPECT_EQ(MaxedMark(1).AnimatedPose(), Pose{});

    game.Back(), game.Back(), game.Back();
    Open();
    EXPECT_FALSE(MaxedMark(1).IsAnimating());
    game.Tap("vortex-vault/milestone-2/buy");
    EXPECT_TRUE(game.Shows("vortex-vault/milestone-2/maxed"));
    EXPECT_TRUE(MaxedMark(2).IsAnimating());
    EXPECT_FALSE(MaxedMark(1).IsAnimating());

    mm.Perk_R[7] = true;
    mm.PS->ColoredPerksOwned = 3;  // as the tree counts them
    mm.SD->CheckAccess();
    game.Tap("vortex-vault/tabs/dump");
    EXPECT_FALSE(MaxedMark(2).IsAnimating());
}

// The reset menu's way to the Singularity has a dot while the vault has a level to buy or a milestone to unlock,
// and not while a prism keeps the vault shut.
TEST_F(VortexVault, TheResetMenusSingularityLinkShowsWhatWaitsInTheVault) {
    mm.dumpHasBeenEnteredAfterSE = true;      // the dump's own reason for a dot is spent
    mm.PItemClaimed[1] = mm.PItem[1] = true;  // and no item waits for its claim
    const auto dotAfterOpening = [this] {
        game.Tap("main/bar/reset/open");
        const bool shown = game.Shows("reset-simulation/singularity/dot");
        game.Back();
        return shown;
    };
    mm.SC_Amt = 0.5;  // level 1 of milestone 1 costs 1
    EXPECT_FALSE(dotAfterOpening());
    mm.SC_Amt = 1;
    EXPECT_TRUE(dotAfterOpening());
    mm.ChargedPrisms = 1;
    EXPECT_FALSE(dotAfterOpening());
    mm.ChargedPrisms = 0;

    // A level of milestone 1 readies milestone 2's unlock; both done in the vault, the way back shows no dot.
    mm.SC_Amt = 0;
    mm.SCMilestone[1] = 1;
    EXPECT_TRUE(dotAfterOpening());
    mm.SCMilestone[1] = 0;
    mm.SC_Amt = 1;
    Open();
    game.Tap("vortex-vault/milestone-1/buy");
    game.Tap("vortex-vault/milestone-2/unlock-cover/unlock");
    game.Back(), game.Back();
    ASSERT_TRUE(mm.MN->IsOpen(Menu::ResetSim));
    EXPECT_FALSE(game.Shows("reset-simulation/singularity/dot"));
}

// Worked by hand: a third of 90 is 30; 100 over the energy price's pot and three open ones is 25 each.
TEST_F(VortexVault, TheDumpsMoveTheirShareOfWhatIsHeld) {
    mm.SC_Amt = 90;
    mm.SD->SetFraction(4);
    EXPECT_DOUBLE_EQ(mm.SD->Fraction(), 0.3333333333333333);
    mm.SD->DumpShare(EnergyPricePot);
    EXPECT_NEAR(mm.EP_SCDumped.ToDouble(), 30, 1e-12);
    EXPECT_NEAR(mm.SC_Amt.ToDouble(), 60, 1e-12);

    // A closed pot takes nothing.
    mm.SD->DumpAll(1);
    EXPECT_EQ(mm.SCDumped[Alpha], 0);

    mm.EP_SCDumped = 0;
    mm.SC_Amt = 100;
    mm.Perk_R[7] = mm.Perk_Y[7] = mm.Perk_T[7] = true;
    mm.SD->AllocateAllSC_Evenly();
    EXPECT_EQ(mm.EP_SCDumped, 25);
    for (const Particle particle : {Alpha, Ceti, Ixion}) EXPECT_EQ(mm.SCDumped[particle], 25);
    EXPECT_EQ(mm.SCDumped[Beta], 0);
    EXPECT_EQ(mm.SC_Amt, 0);
    EXPECT_EQ(mm.SD->TotalSCDumped(), 100);

    // The bonuses follow at the next recomputation, and only for open pots.
    EXPECT_GE(mm.SD->OutputBonus(Alpha), 0);
    mm.SCDumped[Beta] = BD(1, 20);
    mm.SD->CalculateAllDumps();
    EXPECT_EQ(mm.SD->OutputBonus(Beta), 0);
    EXPECT_GT(mm.SD->EPBonus(), 0);
}

// Worked by hand: the square root of 100 is 10, twice that less 5 is 15, or 1,500 %; less 25 it would be below none.
TEST(DumpPots, AParticlesPotIsAPowerTimesItsMultiplierPlusItsAddend) {
    EXPECT_DOUBLE_EQ(ParticlePotBonus(100, {.Exponent = 0.5, .Multiplier = 2, .Addend = -5}), 1'500);
    EXPECT_DOUBLE_EQ(ParticlePotBonus(100, {.Exponent = 0.5, .Multiplier = 2, .Addend = -25}), 0);
}

// A pot that holds more than a double can gives what the largest double gives: 1.798e308 to the power 0.1 is 6.69e30,
// less 1, which is 6.69e32 %. Worked out in a plain double, it was infinite, and turned the particle's gains to NaN.
TEST_F(VortexVault, APotPastWhatADoubleHoldsGivesWhatTheLargestDoubleGives) {
    mm.Perk_R[7] = true;
    mm.SCDumped[Alpha] = BD(1, 321);
    mm.SD->CalculateAllDumps();
    EXPECT_NEAR(mm.SD->OutputBonus(Alpha), 6.69e32, 0.01e32);
}

// The shares' cover pulses its button once a particle's pot lets it be unlocked, and not before.
TEST_F(VortexVault, TheSharesCoverPulsesOnceItCanBeUnlocked) {
    mm.PS->ColoredPerksOwned = 3;
    const auto pulses = [this] { return game.Find("vortex-vault/first-buttons/lock/unlock").IsAnimating(); };
    Open();
    game.Tap("vortex-vault/tabs/dump");
    EXPECT_FALSE(pulses());
    game.Back(), game.Back(), game.Back();

    mm.Perk_R[7] = true;
    Open();
    game.Tap("vortex-vault/tabs/dump");
    EXPECT_TRUE(pulses());
    game.Tap("vortex-vault/first-buttons/lock/unlock");
    EXPECT_FALSE(pulses());
}

// The cover over the shares waits for a particle's pot, and goes with the tap on its button.
TEST_F(VortexVault, TheSharesCoverGoesWithTheTapOnceAParticlesPotIsOpen) {
    mm.SC_Amt = 50;
    mm.PS->ColoredPerksOwned = 3;  // the dump's tab, and no particle's pot yet
    Open();
    game.Tap("vortex-vault/tabs/dump");
    EXPECT_TRUE(game.Shows("vortex-vault/first-buttons/lock"));
    EXPECT_FALSE(game.CanTap("vortex-vault/first-buttons/lock/unlock"));
    game.Back(), game.Back(), game.Back();

    mm.Perk_R[7] = true;
    Open();
    game.Tap("vortex-vault/tabs/dump");
    EXPECT_FALSE(game.CanTap("vortex-vault/first-buttons/tabs/share-10"));
    game.Tap("vortex-vault/first-buttons/lock/unlock");
    EXPECT_TRUE(mm.allocateAllDumpUnlocked);
    EXPECT_FALSE(game.Shows("vortex-vault/first-buttons/lock"));
    game.Tap("vortex-vault/first-buttons/tabs/share-10");
    EXPECT_DOUBLE_EQ(mm.SD->Fraction(), 0.1);
}

TEST_F(VortexVault, TheDumpTabWaitsForThreePerksAndTheAlphaPreviewHasNoPlus) {
    mm.SC_Amt = 50;
    Open();
    EXPECT_FALSE(game.Shows("vortex-vault/tabs/dump"));
    game.Back(), game.Back(), game.Back();

    mm.Perk_R[7] = true;
    mm.PS->ColoredPerksOwned = 3;  // as the tree counts them
    Open();
    game.Tap("vortex-vault/tabs/dump");
    EXPECT_TRUE(mm.dumpHasBeenEnteredAfterSE);
    EXPECT_EQ(game.Text("vortex-vault/pot-alpha/share-percent"), "25%");
    EXPECT_NE(game.Text("vortex-vault/pot-alpha/all-preview").front(), '+');
    EXPECT_EQ(game.Text("vortex-vault/pot-beta/all-preview").front(), '+');
    EXPECT_FALSE(game.Shows("vortex-vault/pot-beta"));
    game.Tap("vortex-vault/pot-alpha/all");
    EXPECT_EQ(mm.SCDumped[Alpha], 50);
    EXPECT_FALSE(game.CanTap("vortex-vault/pot-energy/all"));  // nothing held
}

}  // namespace
}  // namespace orvak
