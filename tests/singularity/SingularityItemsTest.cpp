#include <fmt/format.h>
#include <gtest/gtest.h>

#include "facilities/Research.h"
#include "harness/TestGame.h"
#include "reset/DCIM.h"
#include "reset/DCU.h"
#include "singularity/ItemChecklist.h"
#include "singularity/ItemTable.h"
#include "singularity/SingularityItemHandler.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

struct SingularityItems : testing::Test {
    SingularityItems() {
        mm.SingularityP = true;
        SetEvents(1);
    }

    // The events done: prisms held count as events.
    void SetEvents(int events) { mm.ChargedPrisms = mm.TotalSEsDone = mm.SENumber = events; }

    void Open() {
        game.Tap("main/bar/reset/open");
        game.Tap("reset-simulation/singularity");
        game.Tap("singularity/items");
    }
    static std::string Card(int position, std::string_view part = {}) {
        return part.empty() ? fmt::format("singularity-items/item-{}", position)
                            : fmt::format("singularity-items/item-{}/{}", position, part);
    }
    // The cover is tapped away first.
    void ClaimByTaps(int position) {
        if (Covered(position)) game.Tap(Card(position, "cover")), game.Run(0.5s);
        game.Tap(Card(position, "card/claim"));
    }
    bool Covered(int position) const { return game.Shows(Card(position, "cover")); }
    bool Revealable(int position) const { return game.CanTap(Card(position, "cover")); }
    bool PageOpens(int page) const { return game.CanTap(fmt::format("singularity-items/tabs/page-{}", page)); }

    TestGame game = TestGame::AtLevel(22, true);
    MM& mm = game.mm;
    SingularityItemHandler& items = *mm.SIHandler;
};

TEST_F(SingularityItems, ByTapsTheFirstItemIsClaimedFromTheSingularityMenu) {
    Open();
    ASSERT_TRUE(game.Shows("singularity-items"));
    EXPECT_EQ(game.Text("singularity-items/claimed"), "0 / 37");
    EXPECT_FALSE(game.CanTap(Card(2, "card/claim")));
    EXPECT_EQ(game.Text(Card(2, "card/claim")), "2 events") << "what it waits for, not a dim Claim";
    EXPECT_EQ(game.Text(Card(1, "card/claim")), "Claim");

    game.Tap(Card(1, "card/claim"));
    EXPECT_TRUE(mm.PItem[1] && mm.PItemClaimed[1]);
    EXPECT_EQ(game.Text("singularity-items/claimed"), "1 / 37");
    EXPECT_FALSE(game.Shows(Card(1, "card/claim")));
    EXPECT_FALSE(items.ItemIsClaimable());

    // The menu automations and the infinity multipliers open with it.
    mm.MN->Open(Menu::Automation);
    EXPECT_TRUE(game.Shows("automation/all-on"));
}

TEST_F(SingularityItems, PreviewsWithinFiveOfTheLastReachedCanBeRevealedAndThePagesFollowThem) {
    SetEvents(8);
    Open();
    for (int position = 2; position <= 13; ++position) EXPECT_TRUE(Revealable(position)) << position;
    EXPECT_FALSE(Covered(1));
    EXPECT_TRUE(Covered(14));
    EXPECT_FALSE(Revealable(14));
    EXPECT_TRUE(PageOpens(1));
    EXPECT_FALSE(PageOpens(2));

    // A tap writes the preview to the state at once, and the cover lifts a moment later.
    game.Tap(Card(13, "cover"));
    EXPECT_TRUE(mm.PItemUnlocked[18]);
    EXPECT_TRUE(Covered(13));
    game.Run(1s);
    EXPECT_FALSE(Covered(13));

    // At 20 events the items up to position 19 count, so the second page opens; the third needs 31.
    game.Back();
    SetEvents(20);
    game.Tap("singularity/items");
    game.Tap("singularity-items/tabs/page-2");
    EXPECT_TRUE(Revealable(19));
    EXPECT_FALSE(Revealable(20));
    EXPECT_TRUE(PageOpens(2));
    EXPECT_FALSE(PageOpens(3));
}

// A cover's padlock pulses while a tap can reveal the item, and stops with the tap; a cover out of reach stays still.
TEST_F(SingularityItems, ACoverPulsesWhileATapCanRevealIt) {
    const auto pulses = [this](int position) { return game.Find(Card(position, "cover/padlock")).IsAnimating(); };
    Open();
    EXPECT_TRUE(pulses(2));
    EXPECT_TRUE(pulses(6)) << "five past the last item reached";
    EXPECT_FALSE(pulses(7));
    game.Tap(Card(2, "cover"));
    EXPECT_FALSE(pulses(2)) << "at once, though the cover lifts a moment later";
    game.Run(0.5s);
    EXPECT_FALSE(Covered(2));

    game.Back(), game.Back(), game.Back();
    SetEvents(2);
    Open();
    EXPECT_TRUE(pulses(7)) << "one more event brings one more within reach";
}

// The vortex of the Singularity menu rests behind the items and turns again when they close.
TEST_F(SingularityItems, TheVortexRestsWhileTheItemsAreOpen) {
    const Node& vortex = game.Find("singularity/vortex");
    game.Tap("main/bar/reset/open");
    game.Tap("reset-simulation/singularity");
    EXPECT_TRUE(vortex.IsVisible());
    game.Tap("singularity/items");
    EXPECT_FALSE(vortex.IsVisible());
    game.Back();
    EXPECT_TRUE(game.Shows("singularity"));
    EXPECT_TRUE(vortex.IsVisible());
}

TEST_F(SingularityItems, PagesOpenOnlyWhenTheCountedItemsPassAWholePage) {
    // 15 counted items: page 1 only, as 15 / 15 is not more than 1; 16 open page 2.
    Open();
    for (const auto& [revealed, opens] : {std::pair{15, false}, {16, true}}) {
        for (int position = 1; position <= ItemCount; ++position)
            mm.PItemUnlocked[GetSERequirement(position)] = position <= revealed;
        game.Back();
        game.Tap("singularity/items");
        EXPECT_EQ(PageOpens(2), opens) << revealed;
    }
}

TEST_F(SingularityItems, WithClaimedItemsHiddenAClaimedCardGoesAMomentAfterItsClaim) {
    SetEvents(3);
    mm.PItem[1] = mm.PItemClaimed[1] = true;
    Open();
    game.Tap("singularity-items/hide-claimed");
    EXPECT_TRUE(mm.claimedItemsHidden);
    EXPECT_FALSE(game.Shows(Card(1)));

    ClaimByTaps(2);
    game.Run(2.5s);
    EXPECT_TRUE(game.Shows(Card(2)));
    game.Run(0.1s);
    EXPECT_FALSE(game.Shows(Card(2)));
    EXPECT_TRUE(game.Shows(Card(3)));

    game.Tap("singularity-items/show-claimed");
    EXPECT_TRUE(game.Shows(Card(1)) && game.Shows(Card(2)));

    // Shown again before its time is up, a claimed card stays.
    game.Tap("singularity-items/hide-claimed");
    ClaimByTaps(3);
    game.Tap("singularity-items/show-claimed");
    game.Run(3s);
    EXPECT_TRUE(game.Shows(Card(3)));
}

// The tick of a claim turns as the claim lands and comes to rest; an older claim, met as the menu opens, stands still.
TEST_F(SingularityItems, AClaimsTickTurnsAsItLandsAndStandsAtTheNextOpening) {
    const auto tick = [this](int position) -> const Node& {
        return *game.Find(Card(position, "card/owned")).Children().front();
    };
    SetEvents(2);
    mm.PItem[1] = mm.PItemClaimed[1] = true;
    Open();
    ASSERT_TRUE(game.Shows(Card(1, "card/owned")));
    EXPECT_FALSE(tick(1).IsAnimating());

    ClaimByTaps(2);
    ASSERT_TRUE(game.Shows(Card(2, "card/owned")));
    EXPECT_TRUE(tick(2).IsAnimating());
    EXPECT_FALSE(tick(1).IsAnimating());
    game.Run(1s);
    EXPECT_FALSE(tick(2).IsAnimating());
    EXPECT_EQ(tick(2).AnimatedPose(), Pose{});

    game.Back(), game.Back(), game.Back();
    Open();
    EXPECT_FALSE(tick(2).IsAnimating());
}

TEST_F(SingularityItems, Item70PaysItsCrystalsOnce) {
    SetEvents(70);
    const int crystals = mm.Premium, allTime = mm.AllTimePremiumGained;
    Open();
    game.Tap("singularity-items/tabs/page-2");
    ClaimByTaps(27);
    EXPECT_EQ(mm.Premium, crystals + 3000);
    EXPECT_EQ(mm.AllTimePremiumGained, allTime + 3000);
    EXPECT_TRUE(mm.PItem[70] && mm.PItem70Crystals);

    // Claimed again after a hard reset of the items, it pays nothing more.
    mm.PItem[70] = mm.PItemClaimed[70] = false;
    ASSERT_TRUE(items.Claim(27));
    EXPECT_EQ(mm.Premium, crystals + 3000);
}

// Every claim needs its events and an unclaimed item, item 12's no more than any other.
TEST_F(SingularityItems, AClaimNeedsItsEventsAndAnUnclaimedItem) {
    SetEvents(19);
    EXPECT_FALSE(items.Claim(14));  // item 20
    EXPECT_FALSE(mm.PItem[20] || mm.PItemClaimed[20]);
    EXPECT_FALSE(items.Claim(0));
    EXPECT_FALSE(items.Claim(38));

    EXPECT_TRUE(items.Claim(11));  // item 12: its claimed mark is its only flag
    EXPECT_TRUE(mm.PItemClaimed[12]);
    EXPECT_FALSE(items.Claim(11));

    SetEvents(20);
    mm.Art_Amt = 5;
    mm.EgeDCTradesLevel = 3;
    mm.ArtL[Particle::Beta] = 4;
    EXPECT_TRUE(items.Claim(14));
    EXPECT_TRUE(mm.PItem[20] && mm.PItemClaimed[20]);
    EXPECT_EQ(mm.Art_Amt, 0);
    EXPECT_EQ(mm.EgeDCTradesLevel, 0);
    EXPECT_EQ(mm.ArtL[Particle::Beta], 0);
}

// Items 12 and 18 may stand claimed in a save with fewer events: the marks go, and item 18's bonus stays.
TEST_F(SingularityItems, StartUpTakesBackTheClaimsOfItems12And18BelowTheirEvents) {
    SetEvents(17);
    mm.PItemClaimed[12] = mm.PItemClaimed[18] = mm.PItem[18] = true;
    items.SetSingularityItemsOnStart();
    EXPECT_TRUE(mm.PItemClaimed[12]);
    EXPECT_FALSE(mm.PItemClaimed[18]);
    EXPECT_TRUE(mm.PItem[18]);
    EXPECT_EQ(items.Si018DeltaOutputBonus(), 25);

    SetEvents(11);
    items.SetSingularityItemsOnStart();
    EXPECT_FALSE(mm.PItemClaimed[12]);

    SetEvents(18);
    EXPECT_TRUE(items.Claim(13));
    EXPECT_TRUE(mm.PItemClaimed[18]);
}

TEST_F(SingularityItems, TheDotsShowWhileAnItemWaitsForItsClaim) {
    const auto doorDot = [this] { return game.Find("singularity/items").Parent()->Children()[1]->IsVisible(); };
    SetEvents(0);
    game.Tap("main/bar/reset/open");
    EXPECT_FALSE(game.Shows("reset-simulation/singularity/dot"));
    game.Back();

    SetEvents(1);
    game.Tap("main/bar/reset/open");
    EXPECT_TRUE(game.Shows("reset-simulation/singularity/dot"));
    game.Tap("reset-simulation/singularity");
    EXPECT_TRUE(doorDot());
    game.Tap("singularity/items");
    game.Tap(Card(1, "card/claim"));
    game.Back();
    EXPECT_FALSE(doorDot());
}

TEST_F(SingularityItems, EachGetterGivesItsValueOnlyWithItsFlag) {
    const struct {
        int (SingularityItemHandler::*Getter)() const;
        int Item, Value;
    } cases[] = {
        {&SingularityItemHandler::Si004FoundationsBonus, 5, 500},  // item 5's flag, not item 4's
        {&SingularityItemHandler::Si004DCMPurchasedBonus, 4, 20},
        {&SingularityItemHandler::Si007FreeAndMaxLevel, 7, 1},
        {&SingularityItemHandler::Si015GPBonus, 15, 10},
        {&SingularityItemHandler::Si070GPBonus, 70, 25},
        {&SingularityItemHandler::Si030SuppliesMaxLVLBonus, 30, 15},
        {&SingularityItemHandler::Si115SupplyBotParticleBonusMaxLVLBonus, 115, 50},
        {&SingularityItemHandler::Si120SCReplicatorMaxSCBonus, 120, 4},
    };
    for (const auto& [getter, item, value] : cases) {
        EXPECT_EQ((items.*getter)(), 0) << item;
        mm.PItem[item] = true;
        EXPECT_EQ((items.*getter)(), value) << item;
        mm.PItem[item] = false;
    }
    mm.PItem[4] = true;
    EXPECT_EQ(items.Si004FoundationsBonus(), 0);

    // Item 33 lifts a halving, and item 37 counts by its claimed mark.
    EXPECT_EQ(items.Si033ExoticCompanionNerf(), 2);
    mm.PItemClaimed[33] = true;
    EXPECT_EQ(items.Si033ExoticCompanionNerf(), 1);
    EXPECT_EQ(items.Si037RadarBonus(), 0);
    mm.PItemClaimed[37] = true;
    EXPECT_EQ(items.Si037RadarBonus(), 0.04);

    // Research: 30 and 25 percent from items 2 and 80, none from item 25 unclaimed.
    mm.PItem[2] = mm.PItem[80] = true;
    EXPECT_EQ(items.ResearchesBonus(2) + items.ResearchesBonus(80) + items.ResearchesBonus(25), 55);
}

// Worked by hand: 1 + 1 for items 6 and 9, and 2 for item 95; 1.1^5 = 1.61051.
TEST_F(SingularityItems, TheInfinityLevelsAddUpAndItem100CompoundsByTheRedPerk) {
    for (const int item : {6, 9, 95}) mm.PItem[item] = true;
    EXPECT_EQ(items.IMultMaxLevelBonus(), 4);

    mm.InfPLvl[2] = 5;
    EXPECT_EQ(items.Si100AllParticlesBonus(), 1);
    mm.PItem[100] = mm.PItemClaimed[100] = true;
    EXPECT_NEAR(items.Si100AllParticlesBonus(), 1.61051, 1e-12);
    mm.InfPLvl[3] = 2;
    mm.InfPLvl[4] = 3;
    EXPECT_EQ(items.Si100CoolScientistBonus(), 2);
    EXPECT_EQ(items.Si100ArcheologistExpertBonus(), 3);
}

// The readers take the claims in: 1.2 x 1.5 x 2 on the Data Cube milestones for items 4, 90 and 110, 1.3 on
// research for item 2, and 1 + 1 + 2 infinity levels for items 6, 9 and 95.
TEST_F(SingularityItems, TheFeaturesThatReadTheItemsTakeTheirClaimsIn) {
    const double milestones = mm.DCU->TotalDCMMulti();
    const BD research = mm.Rsch->TotalRschMulti();
    const int levels = mm.DCIM->InfMultiMaxLevelBonus();
    SetEvents(110);
    for (const int item : {2, 4, 6, 9, 90, 95, 110}) ASSERT_TRUE(items.Claim(PositionOf(item))) << item;
    EXPECT_NEAR(mm.DCU->TotalDCMMulti() / milestones, 3.6, 1e-6);  // percents in single precision
    EXPECT_NEAR((mm.Rsch->TotalRschMulti() / research).ToDouble(), 1.3, 1e-12);
    EXPECT_EQ(mm.DCIM->InfMultiMaxLevelBonus(), levels + 4);
}

TEST_F(SingularityItems, Item100sTextsShowTheirBonusOnceClaimed) {
    SetEvents(100);
    mm.InfPLvl[2] = 5;
    Open();
    game.Tap("singularity-items/tabs/page-3");
    const std::string before = game.Find<Label>(Card(33, "card/bonus")).Text();
    EXPECT_NE(before.find("Claim item to view bonus"), std::string::npos);
    ClaimByTaps(33);
    EXPECT_NE(game.Find<Label>(Card(33, "card/bonus")).Text().find("Current Bonus: +0"), std::string::npos);
}

// The checklist shows a line reached by the events and writes no flag; its claim is the menu's.
TEST_F(SingularityItems, TheChecklistIsASecondViewOverTheSameItems) {
    ItemChecklist& checklist = *mm.SIChecklist;
    SetEvents(14);
    const GameState before = mm;
    checklist.OpenSingularityItemsMenu();
    EXPECT_TRUE(game.Shows("item-checklist"));
    EXPECT_EQ(static_cast<const GameState&>(mm).PItem, before.PItem);
    EXPECT_TRUE(game.Shows("item-checklist/item-10/claim"));
    EXPECT_FALSE(game.Shows("item-checklist/item-15/claim"));
    EXPECT_FALSE(checklist.Claim(15));
    EXPECT_FALSE(checklist.Claim(12));  // not on the list

    SetEvents(15);
    checklist.CheckPItemClaims();
    game.Tap("item-checklist/item-15/claim");
    EXPECT_TRUE(mm.PItem[15] && mm.PItemClaimed[15]);
    EXPECT_TRUE(game.Shows("item-checklist/item-15/claimed"));

    game.Tap("item-checklist/cancel");
    EXPECT_FALSE(game.Shows("item-checklist"));
}

}  // namespace
}  // namespace orvak
