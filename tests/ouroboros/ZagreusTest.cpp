#include <chrono>

#include <gtest/gtest.h>

#include "harness/TestGame.h"
#include "kit/Theme.h"
#include "loop/OfflineIncome.h"
#include "ouroboros/OuroborosZagreus.h"
#include "ouroboros/ZagreusTree.h"
#include "particles/AllParticles.h"
#include "singularity/Singularity.h"
#include "ui/BottomMenuHandler.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

using enum Particle;

double Ratio(BD value, double expected) {
    return value.ToDouble() / expected;
}

// Worked by hand: 1e15 x 1e3^2; 1.002^150; 1.005^100 x 1.001^200.
TEST(ZagreusRules, LoopsAskMoreEachTimeAndNodesGrowWithTheTechsAndShares) {
    const ZagreusTuning tuning{.BaseLoopRequirement = BD(1, 15), .LoopRequirementExponent = 1'000};
    EXPECT_EQ(LoopRequirement(tuning, 0), BD(1, 5));
    EXPECT_EQ(LoopRequirement(tuning, 1), BD(1, 10));
    EXPECT_NEAR(Ratio(LoopRequirement(tuning, 2), 1e18), 1, 1e-12);
    EXPECT_NEAR(Ratio(LoopRequirement(tuning, 3), 1e21), 1, 1e-12);

    const ZagreusNodeTuning branch{.Bonus1Exponent = 0.001}, centre{.Bonus1Exponent = 0.005, .Bonus2Exponent = 0.001};
    const struct {
        int Node;
        const ZagreusNodeTuning& Tuning;
        int Level, TechLevels, Shares;
        double Bonus;
    } cases[] = {
        {2, branch, 2, 150, 200, 1.349454}, {0, centre, 1, 100, 200, 2.011044},
        {2, branch, 2, 0, 200, 1},          // no tech level yet
        {2, branch, 0, 150, 200, 1},        // not owned
        {0, centre, 0, 100, 200, 1},        // nor the centre
        {16, centre, 1, 0, 200, 1.221281},  // but an owned hub gives its shares' factor with no tech level
    };
    for (const auto& [node, row, level, techLevels, shares, bonus] : cases)
        EXPECT_NEAR(Ratio(ZagreusBonus(node, row, level, techLevels, shares), bonus), 1, 1e-6)
            << node << " at " << level << ", " << techLevels << " tech levels";
}

struct Zagreus : testing::Test {
    Zagreus() {
        mm.OuroborosP = mm.OuroborosPAT = true;
        mm.SharesBought = 100;
        game.Refresh();
    }

    void OpenTree() {
        mm.MN->Open(Menu::Zagreus);
        if (!mm.ZagreusUnlocked) game.Tap("zagreus/unlock/go");
        game.Tap("zagreus/tree/open");
    }
    void Buy(int node) {
        game.Tap(fmt::format("zagreus-tree/tree/ZAT{}", node));
        game.Tap("zagreus-node/buy");
    }
    bool Lit(int node) const { return game.Shows(fmt::format("zagreus-tree/tree/lit-{}", node)); }

    TestGame game = TestGame::AtLevel(22, true);
    MM& mm = game.mm;
};

// A loop a tick, and only from the hundredth share: 1e10 all-time stones cover the first two loops, not the third.
TEST_F(Zagreus, LoopsCountAllTimeJunoFromTheShareRequirementOneATick) {
    mm.Gained[Juno].AllTime = BD(1, 10);
    mm.Amt[Juno] = 7;
    mm.SharesBought = 99;
    game.Run(1s);
    EXPECT_EQ(mm.OuroCycles, 0);

    mm.SharesBought = 100;
    mm.OZ->TryPerformLoop();
    EXPECT_EQ(mm.OuroCycles, 1);
    EXPECT_EQ(mm.OZ->FinalLoopRequirement(), BD(1, 10));
    game.Run(1s);
    EXPECT_EQ(mm.OuroCycles, 2);
    EXPECT_EQ(mm.Penrose_Amt, 2);
    EXPECT_EQ(mm.Amt[Juno], 7);
    EXPECT_EQ(mm.Gained[Juno].AllTime, BD(1, 10));

    // Halfway to the third loop's 1e14.
    mm.Gained[Juno].AllTime = BD(5, 13);
    mm.MN->Open(Menu::Zagreus);
    game.Run(1s);
    EXPECT_EQ(mm.OuroCycles, 2);
    EXPECT_EQ(game.Text("zagreus/dial/cycles"), "Cycles Done: 2");
    EXPECT_FLOAT_EQ(game.Find<Image>("zagreus/dial/fill").Fill(), 0.5f);
}

TEST_F(Zagreus, ByTapsTheProjectUnlocksAndPointsBuyTheTreeInItsOrder) {
    mm.Gained[Juno].AllTime = BD(1, 10);
    game.Run(1s);
    ASSERT_EQ(mm.Penrose_Amt, 2);

    mm.MN->Open(Menu::Zagreus);
    EXPECT_FALSE(game.Shows("zagreus/tree"));
    game.Tap("zagreus/unlock/go");
    EXPECT_TRUE(mm.ZagreusUnlocked);
    EXPECT_FALSE(game.Shows("zagreus/unlock"));
    EXPECT_TRUE(game.Shows("zagreus/tree/dot"));
    game.Tap("zagreus/tree/open");
    EXPECT_EQ(game.Text("zagreus-tree/advancements"), "0 / 53");

    // ZAT2 waits for ZAT1, ZAT6 for ZAT5, whatever the balance.
    Buy(0);
    game.Back();
    game.Tap("zagreus-tree/tree/ZAT2");
    EXPECT_EQ(game.Text("zagreus-node/title"), "ZAT2 \u00B7 Beta");
    EXPECT_EQ(game.Text("zagreus-node/needs"), "Needs ZAT1 \u00B7 Data Cubes");
    EXPECT_FALSE(game.CanTap("zagreus-node/buy"));
    EXPECT_FALSE(mm.OZ->BuyZAT(2) || mm.OZ->BuyZAT(6));
    EXPECT_TRUE(game.Shows("zagreus-tree/tree/needs-2"));
    game.Back();
    Buy(1);
    EXPECT_EQ(mm.ZATLevel[0], 1);
    EXPECT_EQ(mm.ZATLevel[1], 1);
    EXPECT_EQ(mm.ZATLevel[2], 0);
    EXPECT_EQ(mm.Penrose_Amt, 0);
    EXPECT_TRUE(Lit(1) && !Lit(2));
    EXPECT_FALSE(game.Shows("zagreus-tree/tree/needs-2"));
    EXPECT_TRUE(game.Shows("zagreus-node/description"));
    EXPECT_EQ(game.Text("zagreus-tree/advancements"), "2 / 53");

    // The return walks out a layer at a time: the tooltip, the tree, the project, to the shares.
    game.Back();
    EXPECT_TRUE(game.Shows("zagreus-tree"));
    EXPECT_FALSE(game.Shows("zagreus-node"));
    game.Back();
    EXPECT_FALSE(game.Shows("zagreus-tree"));
    EXPECT_TRUE(mm.MN->IsOpen(Menu::Zagreus));
    game.Back();
    EXPECT_FALSE(mm.MN->IsOpen(Menu::Zagreus));
    EXPECT_TRUE(mm.MN->IsOpen(Menu::Ouroboros));
}

// A node's card gives its level bare, as on the tree; what it grows with is said in words, its figures being the loop
// techs' and the shares' own.
TEST_F(Zagreus, ANodesCardGivesItsLevelBareAndWhatItGrowsWithInWords) {
    mm.ZagreusUnlocked = true;
    mm.ZATLevel[0] = mm.ZATLevel[6] = 2;
    OpenTree();
    game.Tap("zagreus-tree/tree/ZAT6");
    EXPECT_EQ(game.Text("zagreus-node/level"), "LEVEL | 2 / 3");
    EXPECT_EQ(game.Text("zagreus-node/grows"), "Grows with the loop techs' levels");
    game.Back();
    game.Tap("zagreus-tree/tree/ZAT0");
    EXPECT_EQ(game.Text("zagreus-node/grows"), "Grows with the loop techs' levels and the shares held");
}

// The dots want more than a hub's price, though exactly its price buys it; no level goes past the last.
TEST_F(Zagreus, AHubBuysAtItsPriceAndNoNodePassesItsLastLevel) {
    for (int node : {0, 1, 2, 3, 5, 6, 7, 9, 10, 11, 13, 14, 15}) mm.ZATLevel[node] = 1;
    mm.ZagreusUnlocked = true;
    mm.Penrose_Amt = 3;  // ZAT4's price
    mm.OZ->CheckNotificationDots();
    EXPECT_FALSE(mm.OZ->NotificationDotShown());
    EXPECT_FALSE(game.Shows("main/upgrades/ouroboros/dot"));
    mm.Penrose_Amt = 4;
    mm.OZ->CheckNotificationDots();
    EXPECT_TRUE(mm.OZ->NotificationDotShown());
    mm.BMH->OpenUpgradeMenuSelectionButton();
    EXPECT_TRUE(game.Shows("main/upgrades/ouroboros/dot")) << "the station's tile, in every layout";

    mm.Penrose_Amt = 3;
    EXPECT_TRUE(mm.OZ->BuyZAT(4));
    EXPECT_EQ(mm.Penrose_Amt, 0);
    EXPECT_FALSE(mm.OZ->BuyZAT(4));

    mm.Penrose_Amt = 10;
    mm.ZATLevel[2] = 3;
    EXPECT_FALSE(mm.OZ->BuyZAT(2));
    mm.ZATLevel[2] = 7;  // from an odd save: it stays, and buys no more
    EXPECT_FALSE(mm.OZ->BuyZAT(2));
    EXPECT_EQ(mm.ZATLevel[2], 7);
    EXPECT_EQ(mm.Penrose_Amt, 10);
    EXPECT_FALSE(mm.OZ->BuyZAT(17) || mm.OZ->CheckZATPurchased(17));

    // A hub's face is bright at a balance of exactly its price.
    mm.Penrose_Amt = 4;
    OpenTree();
    EXPECT_EQ(game.Find<Image>("zagreus-tree/tree/ZAT8").Tint(), theme::Affordable);
    EXPECT_EQ(game.Find<Image>("zagreus-tree/tree/ZAT16").Tint(), theme::Unaffordable);
    game.Tap("zagreus-tree/tree/ZAT2");
    EXPECT_TRUE(game.Shows("zagreus-node/maxed"));
    EXPECT_TRUE(game.Shows("zagreus-tree/tree/maxed-2"));
    EXPECT_FALSE(game.Shows("zagreus-tree/tree/maxed-3"));
}

// The faces say only whether the points on hand pay for a node, bought, maxed or not: the marks say the rest.
TEST_F(Zagreus, EveryFaceFollowsThePointsOnHandAloneWhetherBoughtOrNot) {
    mm.ZagreusUnlocked = true;
    mm.ZATLevel[0] = mm.ZATLevel[1] = 1;
    mm.ZATLevel[2] = 3;  // its last level
    mm.Penrose_Amt = 1;
    OpenTree();
    const auto face = [this](int node) {
        return game.Find<Image>(fmt::format("zagreus-tree/tree/ZAT{}", node)).Tint();
    };
    Buy(3);
    ASSERT_EQ(mm.Penrose_Amt, 0);
    for (const int node : {1, 2, 3, 5})
        EXPECT_EQ(face(node), theme::Unaffordable) << "ZAT" << node << " with no point on hand";

    // A loop brings a point, and every face that one point pays for lights with it.
    mm.Gained[Juno].AllTime = mm.OZ->FinalLoopRequirement();
    game.Run(1s);
    ASSERT_EQ(mm.Penrose_Amt, 1);
    for (const int node : {1, 2, 3, 5}) EXPECT_EQ(face(node), theme::Affordable) << "ZAT" << node;
    EXPECT_TRUE(game.Shows("zagreus-tree/tree/maxed-2"));
}

// 1 + 3 + 1 + 2 + 5: every level back at today's prices.
TEST_F(Zagreus, ARespecGivesBackEveryPointOnlyWhenAsked) {
    mm.ZATLevel[0] = 1, mm.ZATLevel[13] = 3, mm.ZATLevel[14] = 1, mm.ZATLevel[15] = 2, mm.ZATLevel[16] = 1;
    mm.Penrose_Amt = 2;
    mm.currentZATLoadout = NoLoadout;
    mm.OZ->RespecZAT();
    EXPECT_EQ(mm.ZATLevel[13], 3);

    mm.ZATRespec = true;
    mm.OZ->RespecZAT();
    EXPECT_EQ(mm.Penrose_Amt, 14);
    EXPECT_EQ(mm.OZ->TotalAdvancementLevels(), 0);
    EXPECT_FALSE(mm.ZATRespec);
}

// The re-buy stops at the node's last level at once, however many levels the loadout holds.
TEST_F(Zagreus, ASingularityEventWithTheRespecOnRefundsAndBuysTheLoadoutAgain) {
    mm.SingularityP = true;
    mm.TimeofLastSE = mm.OI->UnixNow();
    mm.ZagreusUnlocked = true;
    mm.ZATLevel[0] = 2, mm.ZATLevel[9] = 3, mm.ZATLevel[10] = 1;
    mm.Penrose_Amt = 1;
    ZATLoadout loadout{.loadoutIsSet = true};
    loadout.zatLevels[0] = 1'000'000;
    loadout.zatLevels[5] = 2;
    loadout.zatLevels[6] = 5;  // ZAT6 waits for ZAT5, which comes first
    mm.zatLoadouts[1] = loadout;
    mm.currentZATLoadout = 1;

    OpenTree();
    game.Tap("zagreus-tree/respec");
    EXPECT_TRUE(mm.ZATRespec);
    game.Back(), game.Back(), game.Back();

    const auto start = std::chrono::steady_clock::now();
    mm.Sing->RegularSingularityEvent();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    // 7 points back, 1 held: 5 for ZAT0, 2 for ZAT5 and none left for ZAT6.
    EXPECT_EQ(mm.ZATLevel[0], 5);
    EXPECT_EQ(mm.ZATLevel[5], 2);
    EXPECT_EQ(mm.ZATLevel[6], 0);
    EXPECT_EQ(mm.ZATLevel[9], 0);
    EXPECT_EQ(mm.Penrose_Amt, 0);
    EXPECT_EQ(mm.currentZATLoadout, NoLoadout);
    EXPECT_FALSE(mm.ZATRespec);
}

// The centre's share factor reaches the all-particle bonus at the next recomputation: 1.001^100 with no tech level.
TEST_F(Zagreus, TheCentreMultipliesTheAllParticleBonus) {
    game.Run(1s);
    const BD before = mm.AllP->AllParticleBonus;
    mm.Penrose_Amt = 1;
    ASSERT_TRUE(mm.OZ->BuyZAT(0));
    game.Run(2s);
    EXPECT_NEAR(Ratio(mm.AllP->AllParticleBonus / before, 1.105116), 1, 1e-5);
}

}  // namespace
}  // namespace orvak
