/*
 * Checks how the hauler mine's milestones are priced, unlocked, bought and described, on a table
 * of six that covers each case once or twice. A milestone goes through two steps: it is unlocked
 * when its conditions hold, then bought level by level with rare or exotic dirt. A purchase pays a
 * reward, opens a lane or opens a reward slot, and it raises the count of exchanges that later
 * milestones may wait for. The tests call these steps directly on the state they share with the
 * mine, then compare that state, the row's widgets and the texts.
 */
#include <gtest/gtest.h>

#include "harness/TestGame.h"
#include "haulermine/TableMine.h"

// The mine's milestones on a table of the tests' own.

namespace orvak {
namespace {

using enum HaulerMineMilestoneType;
using enum HaulerMineMilestoneRessource;

// Rows are named by their index here, and the tests rely on that order. Fields left out keep their
// defaults: rare dirt as the price, no exchanges needed first, and a single level, which is why
// rows 2 and 5 are maxed after one purchase. Layers and rewards are counted from 0, so row 3 opens
// the third slot of lane 1.
HaulerMineTuning SixMilestones() {
    return {.rewardSOs = {{}, {}, {}, {}},
            .milestoneSOs = {
                {.type = exchange,
                 .rewardType = RewardType::Crystals,
                 .exchangeAmount = 20,
                 .baseCost = 10,
                 .additiveCostIncrease = 2.5f,
                 .maxLevel = 4},
                {.type = exchange, .rewardType = RewardType::Tokens, .exchangeAmount = 5, .baseCost = 1, .maxLevel = 3},
                {.type = unlockLayer, .layerToUnlock = 2, .baseCost = 1},
                {.type = unlockReward, .layerToUnlock = 1, .rewardToUnlock = 2, .baseCost = 1, .unlockRequirement = 1},
                {.type = exchange,
                 .ressource = exoticDirt,
                 .rewardType = RewardType::Timeskip12,
                 .exchangeAmount = 1,
                 .baseCost = 1,
                 .unlockRequirement = 5,
                 .maxLevel = 2},
                {.type = exchange, .rewardType = RewardType::tasksDone, .exchangeAmount = 5, .baseCost = 1},
            }};
}

// All the texts under a node, in order, as the player reads them.
std::string TextIn(const Node& node) {
    std::string text;
    // The cast gives null for a node that isn't a label, which then adds nothing of its own but is
    // still searched. A node's own text comes before that of its children.
    if (const auto* label = dynamic_cast<const Label*>(&node)) text += label->Text();
    for (const auto& child : node.Children()) text += TextIn(*child);
    return text;
}

struct HaulerMilestones : testing::Test {
    HaulerMilestones() {
        mm.haulerMineUnlocked = true;
        // Fills the lists of levels, unlocks and token totals to one entry per milestone, so the
        // tests can index them. After it only milestone 0 is unlocked.
        milestones.Initialize();
    }

    // Returns a reference into the table's widgets, so a row read after a purchase shows its new
    // texts and overlays.
    const HaulerMilestoneWidgets& Row(int index) const { return table.widgets.Rows[index]; }

    TestGame game = TestGame::AtLevel(2, true);
    MM& mm = game.mm;
    TableMine table{mm, SixMilestones()};
    HaulerMineMilestones& milestones = *table.milestones;
};

TEST_F(HaulerMilestones, ALevelCostsTheBaseAndTheIncreaseForEachLevelHadRoundedDown) {
    // The increase is multiplied by the level first and the sum rounded once: level 1 costs 10 +
    // 2.5 = 12.5, so 12, and level 3 costs 10 + 7.5 = 17.5, so 17. Rounding the increase itself
    // would give 16 at level 3.
    for (const auto& [level, cost] : {std::pair{0, 10}, {1, 12}, {2, 15}, {3, 17}})
        EXPECT_EQ(HaulerMineMilestones::CostCalculation(10, 2.5f, level), cost) << level;

    mm.rareDirt = 10;
    milestones.BuyMilestone(0);
    EXPECT_EQ(mm.rareDirt, 0);
    EXPECT_EQ(mm.rareDirtTimesExchanged, 1);
    EXPECT_EQ(mm.Premium, 20);
    EXPECT_EQ(mm.crystalsFromHaulerAllTime, 20);
    // The price is read from the labels inside the button, since the button is a node that holds
    // its text in its children.
    EXPECT_EQ(TextIn(*Row(0).buyButton), "12") << "the next level's price, at once";
    EXPECT_EQ(Row(0).levelText->Text(), "1 / 4");
    EXPECT_EQ(Row(0).totalsText->Text(), "20");
    EXPECT_FALSE(Row(0).buyButton->IsInteractable());
    EXPECT_EQ(table.widgets.rareDirtExchangedText->Text(), "1 / 10");

    // The button is already dead, but the call goes past it. The purchase has to check the dirt
    // itself, and with 0 left against a price of 12 the level stays at 1.
    milestones.BuyMilestone(0);
    EXPECT_EQ(mm.HaulerMineMilestoneLevels[0], 1) << "short of dirt";
}

TEST_F(HaulerMilestones, ANewPlayerHasOnlyTheFirstUnlockedAndNoTokenTotals) {
    // Empties what the fixture's own initializing filled in, and takes back the one-time flag, to
    // stand for a state that has never seen the mine.
    mm.HaulerMineMilestoneLevels.clear();
    mm.HaulerMineMilestonesUnlocked.clear();
    mm.tokensGainedFromMilestones.clear();
    mm.oneTimeSetTokenGains = false;
    milestones.Initialize();
    EXPECT_EQ(mm.HaulerMineMilestoneLevels, std::vector<int>(6, 0));
    EXPECT_EQ(mm.HaulerMineMilestonesUnlocked, (std::vector<bool>{true, false, false, false, false, false}));
    // The one-time sum runs here too, but with every level at 0 it comes to 0 and only sets the
    // flag.
    EXPECT_EQ(mm.tokensGainedFromMilestones, std::vector<int>(6, 0));
    EXPECT_TRUE(mm.oneTimeSetTokenGains);
    EXPECT_FALSE(Row(0).lockedOverlay->IsActive());
    EXPECT_TRUE(Row(1).lockedOverlay->IsActive());
}

// Saves from before the totals were kept get them once, from the levels at today's bonus, halves to even.
// Called directly, a locked milestone takes no dirt and gives nothing; once unlocked it sells as its button does.
TEST_F(HaulerMilestones, ALockedMilestoneSellsNothingWhoeverAsks) {
    // Enough for the price of 1 many times over, so only the lock can be what stops the purchase.
    mm.rareDirt = 10;
    const double tokens = mm.Tokens;
    milestones.BuyMilestone(1);
    EXPECT_EQ(mm.HaulerMineMilestoneLevels[1], 0);
    EXPECT_EQ(mm.rareDirt, 10);
    EXPECT_EQ(mm.rareDirtTimesExchanged, 0);
    EXPECT_EQ(mm.Tokens, tokens);
    milestones.BuyMilestone(2);
    EXPECT_EQ(mm.haulerMineLanesUnlocked, 0) << "no lane opens";

    // The flag alone decides: no new initializing is needed between setting it and buying.
    mm.HaulerMineMilestonesUnlocked[1] = true;
    milestones.BuyMilestone(1);
    EXPECT_EQ(mm.HaulerMineMilestoneLevels[1], 1);
    EXPECT_EQ(mm.rareDirt, 9);
}

TEST_F(HaulerMilestones, AnOlderSavesTokenTotalsAreWorkedOutOnceFromItsLevels) {
    mm.S_TK_Level = 75;  // tokens × 1.75
    // Three levels at 5 × 1.75 tokens make 26.25, kept as 26. The sum is rounded once over all the
    // levels, so it differs from three real purchases, which would pay 8 each and total 24.
    mm.HaulerMineMilestoneLevels = {0, 3, 0, 0, 0, 0};
    mm.tokensGainedFromMilestones.clear();
    mm.oneTimeSetTokenGains = false;
    milestones.SetLists();
    EXPECT_EQ(mm.tokensGainedFromMilestones, (std::vector<int>{0, 26, 0, 0, 0, 0})) << "26.25";

    // The list is emptied again but the flag stays set, so it is filled with zeros although
    // milestone 1 still stands at level 3.
    mm.tokensGainedFromMilestones.clear();
    milestones.SetLists();
    EXPECT_EQ(mm.tokensGainedFromMilestones, std::vector<int>(6, 0)) << "once";

    // Levels are brought back between 0 and the milestone's top, here 4. At 2.5 more for each
    // level, two thousand million levels would ask for about five thousand million dirt, more than
    // an int can hold.
    mm.HaulerMineMilestoneLevels = {2'000'000'000, -5, 0, 0, 0, 0};
    milestones.SetLists();
    EXPECT_EQ(mm.HaulerMineMilestoneLevels[0], 4) << "a level past the top would price past an int";
    EXPECT_EQ(mm.HaulerMineMilestoneLevels[1], 0);
}

TEST_F(HaulerMilestones, ATokenExchangeIsShownRoundedAndPaidFloored) {
    mm.S_TK_Level = 75;
    mm.HaulerMineMilestonesUnlocked[1] = true;
    // Two purchases at 1 dirt each, as this milestone's price doesn't grow.
    mm.rareDirt = 2;
    milestones.Initialize();
    EXPECT_EQ(milestones.DescriptionText(1), "Exchange Rare Dirt for 9 Tokens") << "8.75";
    const double tokens = mm.Tokens;
    milestones.BuyMilestone(1);
    EXPECT_EQ(mm.Tokens, tokens + 8);
    EXPECT_EQ(mm.tokensFromHaulerAllTime, 8);
    EXPECT_EQ(Row(1).totalsText->Text(), "8");
    milestones.BuyMilestone(1);
    // The total adds up what was really paid, 8 + 8. Working it out from the unrounded 8.75 would
    // give 17.5.
    EXPECT_EQ(Row(1).totalsText->Text(), "16");
    EXPECT_EQ(mm.tokensGainedFromMilestones[1], 16);
}

TEST_F(HaulerMilestones, ALayerMilestoneWaitsForTheLayerBeforeItAndNeverClosesALane) {
    EXPECT_EQ(milestones.DescriptionText(2), "Unlock Layer 2 in the Hauler Mine");
    // Layer 2 needs layer 1 open before it, and at this point only lane 0 is.
    EXPECT_FALSE(milestones.UnlockConditionsHold(2));
    EXPECT_EQ(milestones.RequirementText(2), "Unlock Layer 1.");
    milestones.UnlockMilestone(2);
    EXPECT_FALSE(mm.HaulerMineMilestonesUnlocked[2]) << "not while the press is out of reach";

    // Written straight into the state, which doesn't touch the widgets. Changing the tab is what
    // looks at the conditions again and brings the unlock button to life.
    mm.haulerMineLanesUnlocked = 1;
    milestones.ChangeTab();
    EXPECT_TRUE(Row(2).unlockButton->IsInteractable());
    EXPECT_EQ(milestones.RequirementText(2), "Unlock!");
    milestones.UnlockMilestone(2);
    EXPECT_TRUE(mm.HaulerMineMilestonesUnlocked[2]);
    // The unlock above only makes the milestone available. The lane opens with the purchase, which
    // is what the dirt is for.
    mm.rareDirt = 1;
    milestones.BuyMilestone(2);
    EXPECT_EQ(mm.haulerMineLanesUnlocked, 2);
    EXPECT_FALSE(Row(2).lockedOverlay->IsActive());
    EXPECT_TRUE(Row(2).maxOverlay->IsActive());
    EXPECT_EQ(Row(2).totalsText->Text(), "Active");

    // Bought again on a save with more lanes open, it opens none and closes none.
    mm.HaulerMineMilestoneLevels[2] = 0;
    // Lane 3 is open already. Simply storing the milestone's layer would take this from 3 back to
    // 2 and shut a lane the player had.
    mm.haulerMineLanesUnlocked = 3;
    mm.rareDirt = 1;
    milestones.Initialize();
    milestones.BuyMilestone(2);
    EXPECT_EQ(mm.haulerMineLanesUnlocked, 3);
}

TEST_F(HaulerMilestones, AnUnlockRewardMilestoneNamesItsSlotAndWaitsForItsLayer) {
    EXPECT_EQ(milestones.DescriptionText(3), "Unlock the 3rd reward on layer 1");
    // Both conditions are missing, so the text joins them. Each drops out once it is met, and the
    // text is worked out anew at each call, which is why the state can be changed between the
    // checks without a refresh.
    EXPECT_EQ(milestones.RequirementText(3), "Exchange Rare Dirt 1 Additional Times. And Unlock Layer 1.");
    mm.rareDirtTimesExchanged = 1;
    EXPECT_EQ(milestones.RequirementText(3), "Unlock Layer 1.");
    mm.haulerMineLanesUnlocked = 1;
    EXPECT_EQ(milestones.RequirementText(3), "Unlock!");

    milestones.UnlockMilestone(3);
    mm.rareDirt = 1;
    milestones.BuyMilestone(3);
    // The lane comes first and the slot second, both counted from 0, while the description above
    // counts the slot from 1 and calls it the 3rd.
    EXPECT_TRUE(mm.unlockedLaneRewardBoxes[1][2]);
    // Only 2 to 4 have words. A lane has four slots and its first is open without a milestone, so
    // neither 1 nor 5 is a slot that a milestone would name.
    for (const auto& [number, words] : {std::pair{1, "INVALID"}, {2, "2nd"}, {4, "4th"}, {5, "INVALID"}})
        EXPECT_EQ(HaulerMineMilestones::FormatNumberEndToLetters(number), words);
}

TEST_F(HaulerMilestones, AnExoticMilestoneWaitsForItsExchangesAndTheFirstExoticDirt) {
    // The milestone asks for 5 exchanges, so 3 leave 2 to go. Only exchanges paid in exotic dirt
    // are counted for it.
    mm.exoticDirtTimesExchanged = 3;
    EXPECT_EQ(milestones.RequirementText(4), "Exchange Exotic Dirt 2 Additional Times. And Mine 1 Exotic Dirt");
    mm.exoticDirtTimesExchanged = 5;
    EXPECT_EQ(milestones.RequirementText(4), "Mine 1 Exotic Dirt");
    EXPECT_FALSE(milestones.UnlockConditionsHold(4)) << "no exotic dirt was ever dug";
    // Sets the total and the stock together: the conditions now hold, and there is 1 to spend on
    // the purchase below.
    mm.exoticDirtAllTime = mm.exoticDirt = 1;
    EXPECT_EQ(milestones.RequirementText(4), "Unlock!");
    EXPECT_TRUE(milestones.UnlockConditionsHold(4));
    EXPECT_EQ(milestones.DescriptionText(4), "Exchange Exotic Dirt for 1 Large Timeskips");

    milestones.UnlockMilestone(4);
    milestones.BuyMilestone(4);
    EXPECT_EQ(mm.exoticDirt, 0);
    // The purchase counts as an exchange itself, which takes the 5 set above to 6.
    EXPECT_EQ(mm.exoticDirtTimesExchanged, 6);
    EXPECT_EQ(mm.TimeSkip12, 1);
    EXPECT_EQ(mm.timeskip12FromHaulerAllTime, 1);
}

TEST_F(HaulerMilestones, TasksDoneAreTheExchangesToGive) {
    mm.HaulerMineMilestonesUnlocked[5] = true;
    mm.rareDirt = 1;
    const int tasks = mm.BaseTasksDone;
    // Unlike a lane, which skips this kind of reward, a milestone does pay tasks, and it records
    // them in the mine's own total as well.
    milestones.BuyMilestone(5);
    EXPECT_EQ(mm.BaseTasksDone, tasks + 5);
    EXPECT_EQ(mm.tasksDoneFromHaulerAllTime, 5);
    EXPECT_EQ(milestones.DescriptionText(5), "Exchange Rare Dirt for 5 Tasks Done");
}

TEST_F(HaulerMilestones, HidingMaxedRowsTakesARowAwayAsItsLastLevelIsBought) {
    mm.HaulerMineMilestonesUnlocked[5] = true;
    // One button turns the hiding on and off. Row 5 is still at level 0 here, so it stays in view.
    milestones.HideClaimedButton();
    EXPECT_TRUE(mm.claimedHaulerMilestonesHidden);
    EXPECT_TRUE(table.widgets.showClaimedButton->IsActive());
    EXPECT_FALSE(table.widgets.hideClaimedButton->IsActive());
    EXPECT_TRUE(Row(5).Row->IsActive());
    mm.rareDirt = 1;
    milestones.BuyMilestone(5);
    // The purchase reaches the row's only level and the row goes at once, with no second press or
    // change of tab. Row 0 has four levels left to buy and stays.
    EXPECT_FALSE(Row(5).Row->IsActive());
    EXPECT_TRUE(Row(0).Row->IsActive());

    // The second press brings the maxed row back and shows the hide button again.
    milestones.HideClaimedButton();
    EXPECT_TRUE(Row(5).Row->IsActive());
    EXPECT_TRUE(table.widgets.hideClaimedButton->IsActive());
}

}  // namespace
}  // namespace orvak
