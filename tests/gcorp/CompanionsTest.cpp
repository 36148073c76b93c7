/*
 * Checks the companion cards from two sides: through taps on the menu, and through direct calls on
 * mm.CU at chosen levels. The menu cases share a fixture: they write levels, G-Points or a rank
 * into its state, and a tap, a refresh or a second of game time carries them to the screen. A
 * purchase ties the parts together: it takes G-Points, raises a level in mm.CL and counts as
 * spent, which can raise the rank that later cards ask for. The plain cases at the end build games
 * of their own.
 */
#include <gtest/gtest.h>

#include "gcorp/Companions.h"
#include "gcorp/GCorp.h"
#include "harness/TestGame.h"
#include "particles/BulkBuy.h"
#include "particles/Producer.h"
#include "reset/ResetSimulation.h"
#include "support/BDMatchers.h"
#include "ui/MenuNavigator.h"

// With the game's tuning: card 1 unlocks for 100 G-Points at rank 0; each level after costs the one before times
// n + 1.4, the first 100 / 5 = 20. Its bonus is 1 + L^1.2 / 10 × (1 + 0.02 × 2 × 3). Card 21 asks rank 16.

namespace orvak {
namespace {

struct CompanionMenu : testing::Test {
    CompanionMenu() {
        mm.Unlocked[Particle::Ceti] = true;
        mm.StatLevel[Particle::Ceti][0] = 5;
        mm.Unlocked[Particle::Gamma] = mm.GCorpP = true;
        game.Refresh();
    }

    // Through the Gamma Corporation and its G-Point shop, whose door leads to the cards.
    void Open() {
        // While the shop is already showing, the way to it is skipped, so Open can be called again
        // after the companions menu was closed.
        if (!game.Shows("gp-shop")) {
            game.Tap("main/bar/upgrades/open");
            game.Tap("main/upgrades/gamma-corporation");
            game.Tap("gcorp/shop");
        }
        game.Tap("gp-shop/companions");
    }

    // Lets a second of game time pass before it reads, so that a level changed just before counts
    // in the figure. It moves the game on, and so isn't a plain getter.
    BD CetiOutput() {
        game.Run(1s);
        return mm.Producers[Particle::Ceti]->OutputPerSec;
    }

    static std::string Card(int card, std::string_view part) {
        return "companions/card-" + std::to_string(card) + "/" + std::string(part);
    }

    // Must stay above mm: members are initialised in the order they are declared, and mm refers
    // into this object.
    TestGame game = TestGame::AtLevel(30);
    MM& mm = game.mm;
};

TEST_F(CompanionMenu, UnlockAndLevelACardByTaps) {
    const BD before = CetiOutput();
    mm.GPnts = 1e9;
    Open();
    ASSERT_TRUE(mm.MN->IsOpen(Menu::Companions));
    // Set before the unlock, so that an unlock that followed the bulk amount would show as more
    // than one level.
    mm.BB->BBval = 100;
    EXPECT_FALSE(game.CanTap(Card(1, "buy"))) << "under its cover";
    game.Tap(Card(1, "lock/unlock"));
    EXPECT_EQ(mm.CL[1], 1) << "an unlock is one level, whatever the bulk amount";
    EXPECT_EQ(mm.GPnts, 1e9 - 100);
    EXPECT_FALSE(game.Shows(Card(1, "lock")));

    mm.BB->BBval = 10;
    game.Tap(Card(1, "buy"));
    EXPECT_EQ(mm.CL[1], 11);
    // 20 + 48 + 163.2 + … , the tenth 20 × 2.4 × 3.4 × … × 9.4
    EXPECT_THAT(mm.GPSpentThisSR, IsAbout(100 + 167'062'534.679));
    EXPECT_THAT(mm.GPnts + mm.GPSpentThisSR, IsAbout(1e9));
    // 1 + 11^1.2 / 10 × 1.12
    EXPECT_THAT(mm.CU->TotalOutput(Particle::Ceti), IsAbout(2.99017, 1e-5));
    EXPECT_THAT(CetiOutput(), IsAbout(before * 2.99017, 1e-5));
    EXPECT_EQ(game.Text(Card(1, "level")), "11\n/200");
    EXPECT_EQ(game.Text(Card(1, "bonus-1")), "x2.99");
}

TEST_F(CompanionMenu, AHoldStopsAtTheMaximum) {
    // Three levels below the maximum of 200, with far more G-Points than they cost: only the
    // maximum can end the buying.
    mm.CL[5] = 197;
    mm.GPnts = BD(1, 1'000);
    const BD lastThree = mm.CU->FinalCCost(5, 3);
    Open();
    game.Hold(Card(5, "buy"), 3s);
    EXPECT_EQ(mm.CL[5], 200);
    EXPECT_EQ(mm.GPSpentThisSR, lastThree);
    EXPECT_TRUE(game.Shows(Card(5, "maxed")));
    EXPECT_FALSE(game.Shows(Card(5, "buy")));
}

TEST_F(CompanionMenu, ARankShowsItsUnlocksAtTheNextRefresh) {
    mm.GammaRank = 15;
    Open();
    game.Tap("companions/tabs/tier-2");
    EXPECT_TRUE(game.Shows(Card(21, "lock")));
    // The rank asked is the bare figure, its word beside it.
    EXPECT_EQ(game.Text(Card(21, "lock/rank")), "16");
    EXPECT_THAT(game.Text(Card(21, "lock")), testing::HasSubstr("Gamma Rank | 16"));
    EXPECT_FALSE(game.Shows(Card(21, "lock/unlock")));
    EXPECT_FALSE(game.Shows(Card(1, "lock"))) << "tier 1 is hidden";

    // A G-Point short of the next rank: tier 1's first card pays for it, and tier 2 shows what it opened when it is
    // next shown.
    mm.GPnts = 1e12;
    // One short of the goal, so the 100 that card 1's unlock costs passes it and brings rank 16,
    // the rank card 21 asks.
    mm.GPSpentAllTime = mm.GC->GpntsRankGoal() - 1;
    game.Tap("companions/tabs/tier-1");
    game.Tap(Card(1, "lock/unlock"));
    EXPECT_EQ(mm.GammaRank, 16);
    // With nothing on hand, what card 21 shows can't come from the G-Points. The tap on its unlock
    // below is accepted by the button and refused by the purchase, which leaves the level at 0.
    mm.GPnts = 0;
    game.Tap("companions/tabs/tier-2");
    EXPECT_TRUE(game.Shows(Card(21, "lock/unlock")));
    EXPECT_FALSE(game.Shows(Card(21, "lock/rank"))) << "reached, the rank no longer locks it";
    EXPECT_TRUE(game.Shows(Card(21, "lock/cost")));
    EXPECT_TRUE(game.Shows(Card(22, "lock/rank"))) << "card 22 waits for a higher rank";
    EXPECT_TRUE(game.CanTap(Card(21, "lock/unlock"))) << "offered, though the G-Points don't cover it";
    game.Tap(Card(21, "lock/unlock"));
    EXPECT_EQ(mm.CL[21], 0);
}

TEST_F(CompanionMenu, AnAffordableUnlockPulsesItsCover) {
    Open();
    // Exactly card 1's price, and set after the menu was opened: the ready look has to come while
    // the game runs, and a price equal to the G-Points counts as affordable.
    mm.GPnts = 100;
    game.Run(1s);
    EXPECT_EQ(mm.CU->LockLookOf(1), LockLook::UnlockReady);
    EXPECT_EQ(mm.CU->LockLookOf(4), LockLook::Default) << "card 4 costs 120";
    EXPECT_EQ(mm.CU->LockLookOf(21), LockLook::Default) << "tier 2 isn't selected";
    mm.GPnts = 99;
    mm.CU->OpenAndUpgradeBatcher();
    game.Run(1s);
    EXPECT_EQ(mm.CU->LockLookOf(1), LockLook::Default);
}

TEST_F(CompanionMenu, ATabAndALoadKeepTheTierChosen) {
    mm.CL[3] = 7;
    Open();
    game.Tap("companions/tabs/tier-3");
    EXPECT_TRUE(mm.CU->TierSelected(3));
    // Leaves tier 1 selected beside tier 3, so two tiers can be selected at once until the menu is
    // opened again; that opening settles on the tier last tapped and drops tier 1.
    mm.CU->CheckEverything();
    EXPECT_TRUE(mm.CU->TierSelected(1) && mm.CU->TierSelected(3));
    mm.MN->Close(Menu::Companions);
    Open();
    EXPECT_TRUE(mm.CU->TierSelected(3));
    EXPECT_FALSE(mm.CU->TierSelected(1));
    EXPECT_TRUE(game.Shows(Card(41, "lock")));
}

TEST_F(CompanionMenu, LorePanelsToggleOneByOneAndCloseAsTheMenuOpens) {
    Open();
    game.Tap(Card(1, "info"));
    game.Tap(Card(2, "info"));
    EXPECT_TRUE(game.Shows(Card(1, "info-panel")));
    EXPECT_TRUE(game.Shows(Card(2, "info-panel")));
    game.Tap(Card(2, "info"));
    EXPECT_FALSE(game.Shows(Card(2, "info-panel")));
    // The cards are numbered 1 to 47, so these are the neighbours just outside. Such a number must
    // change nothing: card 1's panel, still open, stays so.
    for (const int outside : {0, 48}) mm.CU->ToggleInfoPanels(outside);
    EXPECT_TRUE(game.Shows(Card(1, "info-panel")));
    mm.MN->Close(Menu::Companions);
    Open();
    EXPECT_FALSE(game.Shows(Card(1, "info-panel")));
}

// The wallet holds the G-Points on hand alone: the rank is the G-Point shop's to show, and the cover of each locked
// card says what it asks.
TEST_F(CompanionMenu, TheWalletHoldsTheGPointsOnHandAndNoRank) {
    mm.GPnts = 1234.5;
    mm.GammaRank = 7;
    Open();
    EXPECT_EQ(game.Text("companions/g-points/amount"), "1,234.50");
    EXPECT_EQ(game.Find("companions").Find("gamma-rank"), nullptr);
}

TEST_F(CompanionMenu, RowsShowTheirStateAndTexts) {
    mm.CL[2] = 200;
    mm.CL[4] = 3;  // its next level costs 120 / 5 × 2.4 × 3.4
    Open();
    EXPECT_EQ(game.Text(Card(3, "level")), "0\n/200");
    EXPECT_EQ(game.Text(Card(4, "buy")), "195.84") << "two decimals where the price has them, on cards 1 to 10";
    EXPECT_TRUE(game.Shows(Card(2, "maxed")));
    EXPECT_FALSE(game.Shows(Card(2, "buy")));
    game.Tap("companions/tabs/tier-2");
    // This card and the two read below are at level 0, so each bonus is the neutral 1 and the
    // texts differ by format alone: the decimals, a second figure in brackets on card 35, a slash
    // in place of the x on card 47.
    EXPECT_EQ(game.Text(Card(29, "bonus-1")), "x1.000") << "three decimals for cards 29 to 33";
    EXPECT_EQ(game.Text(Card(35, "bonus-1")), "x1.00 (x1.00)");
    game.Tap("companions/tabs/tier-3");
    EXPECT_EQ(game.Text(Card(47, "bonus-5")), "/1.00");
    EXPECT_EQ(game.Text(Card(47, "bonus-4")), "x1.00");
}

// The save reads a companion's level no higher than this.
TEST(Companions, TheLastVaultMilestoneRaisesTheLastLevelToTheHighest) {
    TestGame game = TestGame::AtLevel(1);
    EXPECT_EQ(game.mm.CU->MaxLevel(1), 200);
    game.mm.SCMilestone[12] = 10;
    EXPECT_EQ(game.mm.CU->MaxLevel(47), 300);
    EXPECT_EQ(HighestCompanionLevel, 300);
}

TEST(Companions, ANewGamesTotalsAreOne) {
    TestGame game = TestGame::AtLevel(1);
    const Companions& cards = *game.mm.CU;
    // The cast relies on the totals being numbered from 0 without gaps. The 1 is the value that
    // changes nothing in a factor or a divider, where a 0 would spoil the result.
    for (int total = 0; total < CompanionTotalCount; ++total)
        EXPECT_EQ(cards.Total(static_cast<CompanionTotal>(total)), 1) << total;
    // 47 cards with a maximum of 200 each.
    EXPECT_EQ(cards.TotalMaxLevel(), 9'400);
    EXPECT_EQ(cards.TotalCompLevels(), 0);
    for (const int tier : {1, 2, 3}) EXPECT_FALSE(cards.TierIsMaxed(tier));
}

TEST(Companions, OnlyCard28RaisesItsFourTotals) {
    TestGame game = TestGame::AtLevel(1);
    game.mm.CL[28] = 10;
    using enum CompanionTotal;
    const CompanionTotal raised[] = {AlphaOutput, FenixOutput, EnergyPrice, BuyersAmount};
    for (int total = 0; total < CompanionTotalCount; ++total) {
        const auto which = static_cast<CompanionTotal>(total);
        const bool rises = std::find(std::begin(raised), std::end(raised), which) != std::end(raised);
        EXPECT_EQ(game.mm.CU->Total(which) > 1, rises) << total;
    }
    EXPECT_EQ(game.mm.CU->TotalOutput(Particle::Alpha), game.mm.CU->CardBonus(28, 1));
}

TEST(Companions, PurchasesClampAtTheMaximumAndRunTheirHooks) {
    TestGame game = TestGame::AtLevel(1);
    MM& mm = game.mm;
    mm.GPnts = BD(1, 1'000);
    mm.CL[5] = 198;
    mm.CU->UpgradeCard(5, 25);
    EXPECT_EQ(mm.CL[5], 200);
    const BD spent = mm.GPSpentAllTime;
    mm.CU->UpgradeCard(5, 25);
    EXPECT_EQ(mm.GPSpentAllTime, spent) << "nothing left to buy";
    EXPECT_EQ(mm.CU->FinalCCost(5, 25), 0);

    mm.CL[33] = 30;
    mm.CU->UpgradeCard(33, 10);
    EXPECT_EQ(mm.CL[33], 40);
    EXPECT_FALSE(mm.ACHC33Level42);
    // Goes from 40 to 45 without stopping at 42, so a check for exactly that level would miss it.
    mm.CU->UpgradeCard(33, 5);
    EXPECT_EQ(mm.CL[33], 45);
    EXPECT_TRUE(mm.ACHC33Level42);

    // Exactly the price: the purchase goes through and leaves nothing.
    mm.GPnts = mm.CU->FinalCCost(7, 1);
    mm.CU->UpgradeCard(7, 1);
    EXPECT_EQ(mm.CL[7], 1);
    EXPECT_EQ(mm.GPnts, 0);
    mm.GPnts = mm.CU->FinalCCost(8, 1) * 0.999;
    mm.CU->UpgradeCard(8, 1);
    EXPECT_EQ(mm.CL[8], 0);
}

TEST(Companions, LoadedLevelsBelowZeroAreRepairedAndAboveTheMaximumCountAsComplete) {
    // Copies the state out of a temporary game, which is gone once this line has run, so the
    // levels can be spoilt before a new game loads them.
    GameState state = TestGame::AtLevel(1).mm;
    state.CL[44] = -3;
    state.CL = Numbered<int, 1, 47>::Filled(200);
    state.CL[44] = -3;
    state.CL[45] = 250;
    TestGame game = TestGame::From(state);
    EXPECT_EQ(game.mm.CL[44], 0);
    EXPECT_EQ(game.mm.CL[45], 250);
    EXPECT_TRUE(game.mm.CU->TierIsMaxed(1));
    EXPECT_FALSE(game.mm.CU->TierIsMaxed(3)) << "card 44 is at 0";
    // Still the neutral 1 with the other 46 cards at 200 or more: card 44, repaired to 0, adds
    // nothing.
    EXPECT_EQ(game.mm.CU->Total(CompanionTotal::ScientistsCostDivider), 1);
}

// From one state: a Simulation Reset keeps card 24 at 40 and clears card 43 at 49; a Singularity Event clears card 24
// at 40 and keeps card 26 at 1. The keep markers say the same before each.
TEST(Companions, ResetsClearByTheCardsOwnLevels) {
    // Level is what the card has before the reset. A card is either kept at that level or cleared
    // to 0, so one flag for each kind of reset is enough.
    struct Case {
        int Card, Level;
        bool KeptBySimulation, KeptBySingularity;
    };
    const Case cases[] = {{24, 40, true, false}, {43, 49, false, false}, {26, 1, true, true},
                          {1, 25, true, false},  {46, 60, true, false},  {45, 100, true, true}};
    // Each kind of reset gets a fresh game, because the first would already have cleared some of
    // the levels the second is checked on.
    for (const bool singularity : {false, true}) {
        TestGame game = TestGame::AtLevel(30);
        MM& mm = game.mm;
        for (const Case& c : cases) mm.CL[c.Card] = c.Level;
        game.Refresh();
        mm.MN->Open(Menu::Companions);
        for (const int tier : {2, 3, 1}) {
            game.Tap("companions/tabs/tier-" + std::to_string(tier));
            for (const Case& c : cases) {
                if (CompanionCardAt(c.Card).Tier != tier) continue;
                const std::string row = "companions/card-" + std::to_string(c.Card) + "/";
                if (CompanionCardAt(c.Card).ClearedBySimulation != NeverCleared) {
                    EXPECT_EQ(game.Shows(row + "kept-dc"), c.KeptBySimulation) << c.Card;
                }
                if (CompanionCardAt(c.Card).ClearedBySingularity != NeverCleared) {
                    EXPECT_EQ(game.Shows(row + "kept-sc"), c.KeptBySingularity) << c.Card;
                }
            }
        }
        mm.MN->CloseAllUpgradesMenus(true, false);
        if (singularity)
            mm.RS->SingularityEventResetBatcher();
        else
            mm.RS->ResetSimulationEvent();
        for (const Case& c : cases) {
            const bool kept = singularity ? c.KeptBySingularity : c.KeptBySimulation;
            EXPECT_EQ(mm.CL[c.Card], kept ? c.Level : 0) << c.Card << (singularity ? " by the event" : "");
        }
    }
}

}  // namespace
}  // namespace orvak
