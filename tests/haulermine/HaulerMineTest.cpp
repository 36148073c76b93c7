#include <gtest/gtest.h>

#include "haulermine/HaulerMineBase.h"
#include "haulermine/HaulerMineNavigation.h"
#include "support/Saves.h"
#include "ui/MenuNavigator.h"

// The hauler mine by taps, with the game's own table: lanes every 4 hours, lane 0 paying 3 rare dirt from its first
// slot, milestone 0 opening layer 1 for 3 rare dirt, the mine for 1500 tokens.

namespace orvak {
namespace {

struct HaulerMineByTaps : testing::Test {
    HaulerMineByTaps() {
        mm.PlayerLevel = 5000;
        mm.TokenSubMenusUnlocked = true;
        game.Refresh();
    }

    void OpenGrowthTab() {
        game.Tap("main/tokens");
        game.Tap("bot-hub/token-shop");
        game.Tap("tokens/tabs/growth");
    }

    bool DotsOn() const {
        return game.Find<Node>("bot-hub/token-shop/hauler-dot").IsActive()
               && game.Find<Node>("main/tokens/dot").IsActive();
    }

    TestGame game = TestGame::AtLevel(2, true);
    MM& mm = game.mm;
    HaulerMineBase& mine = *mm.HaulerMine;
};

TEST_F(HaulerMineByTaps, BoughtItFillsPaysItsLaneOpensTheNextWithAMilestoneAndStartsOverAtItsReset) {
    mm.Tokens = 1500;
    OpenGrowthTab();
    EXPECT_TRUE(game.Shows("tokens/growth/lock/glow")) << "the tokens are there";

    // Locked, the way in only offers the mine.
    game.Tap("tokens/growth/hauler-mine");
    EXPECT_TRUE(game.Shows("hauler-unlock"));
    EXPECT_FALSE(game.Shows("hauler-mine"));
    EXPECT_EQ(game.Text("hauler-unlock/description"), "Unlock The Hauler Mine For 1500 Tokens");
    game.Tap("hauler-unlock/buy");
    EXPECT_TRUE(mm.haulerMineUnlocked);
    EXPECT_EQ(mm.Tokens, 0);
    EXPECT_EQ(game.Text("hauler-unlock/buy"), "Unlocked");
    EXPECT_FALSE(game.CanTap("hauler-unlock/buy")) << "bought once";
    EXPECT_FALSE(game.Shows("tokens/growth/lock"));
    game.Tap("hauler-unlock/cancel");

    game.Tap("tokens/growth/hauler-mine");
    ASSERT_TRUE(game.Shows("hauler-mine"));
    EXPECT_TRUE(mine.TimerRunning());
    EXPECT_TRUE(game.Shows("hauler-mine/lane-1/lock"));
    EXPECT_FALSE(game.CanTap("hauler-mine/lane-0/claim"));
    EXPECT_FALSE(game.Shows("hauler-mine/reset")) << "until the cycle is done";

    // A second before lane 0 is ready, the fixed steps carry the clock over it and the cycle ends there.
    mm.haulerMineLaneProgress = 4 * 3600 - 1;
    game.Run(1.5s);
    EXPECT_FALSE(mine.TimerRunning());
    EXPECT_TRUE(game.CanTap("hauler-mine/lane-0/claim"));
    EXPECT_TRUE(game.CanTap("hauler-mine/reset"));
    EXPECT_EQ(game.Text("hauler-mine/next-layer"), "0:00:00");
    EXPECT_EQ(game.Text("hauler-mine/cycle-done"), "0:00:00");
    EXPECT_TRUE(DotsOn());
    const double ended = mm.haulerMineLaneProgress;
    game.Run(5s);
    EXPECT_EQ(mm.haulerMineLaneProgress, ended) << "the clock waits for the reset";

    game.Tap("hauler-mine/lane-0/claim");
    EXPECT_EQ(mm.rareDirt, 3);
    EXPECT_EQ(mm.rareDirtAllTime, 3);
    EXPECT_EQ(mm.Tokens, 0) << "the lane's second slot isn't open";
    EXPECT_EQ(mm.totalHaulerClaims, 1);
    EXPECT_TRUE(game.Shows("hauler-mine/lane-0/claimed"));
    EXPECT_FALSE(game.CanTap("hauler-mine/lane-0/claim"));
    EXPECT_EQ(game.Text("hauler-mine/rare-dirt/amount"), "3");
    EXPECT_TRUE(DotsOn()) << "the cycle is done";

    game.Tap("hauler-mine/milestones");
    EXPECT_TRUE(game.Shows("hauler-milestones/rare-milestones"));
    EXPECT_FALSE(game.Shows("hauler-milestones/exotic-milestones"));
    EXPECT_EQ(game.Text("hauler-milestones/rare-milestones/m0/description"), "Unlock Layer 1 in the Hauler Mine");
    game.Tap("hauler-milestones/rare-milestones/m0/buy");
    EXPECT_EQ(mm.rareDirt, 0);
    EXPECT_EQ(mm.haulerMineLanesUnlocked, 1);
    EXPECT_EQ(mm.rareDirtTimesExchanged, 1);
    EXPECT_EQ(game.Text("hauler-milestones/rare-milestones/m0/totals"), "Active");
    EXPECT_TRUE(mine.TimerRunning()) << "the cycle goes on to its new end";

    game.Back();
    ASSERT_TRUE(game.Shows("hauler-mine"));
    EXPECT_FALSE(game.Shows("hauler-mine/lane-1/lock"));
    EXPECT_FALSE(game.Shows("hauler-mine/reset"));
    game.Run(1s);
    EXPECT_GT(mm.haulerMineLaneProgress, ended);
    EXPECT_EQ(game.Text("hauler-mine/cycle-done"), "3:59:59");

    mm.haulerMineLaneProgress = 8 * 3600 - 1;
    game.Run(1.5s);
    EXPECT_FALSE(mine.TimerRunning());
    EXPECT_TRUE(game.CanTap("hauler-mine/lane-1/claim"));

    // The reset claims what waits, clears every claim and starts at 0.
    game.Tap("hauler-mine/reset");
    EXPECT_EQ(mm.rareDirt, 3) << "lane 1's first slot";
    EXPECT_EQ(mm.totalHaulerClaims, 2);
    EXPECT_EQ(mm.haulerMineLaneProgress, 0);
    EXPECT_EQ(mm.currentLaneRewardsClaimed, std::vector<bool>(mine.LaneCount(), false));
    EXPECT_TRUE(mine.TimerRunning());
    EXPECT_FALSE(game.CanTap("hauler-mine/lane-0/claim"));
    EXPECT_FALSE(game.Shows("hauler-mine/lane-0/claimed"));
    EXPECT_FALSE(DotsOn());

    // Leaving the mine's page closes the whole hub, which opens on its own page again.
    game.Back();
    EXPECT_FALSE(mm.MN->IsOpen(Menu::AdHub));
    EXPECT_FALSE(mm.MN->IsOpen(Menu::TokenUpgrades));
    game.Tap("main/tokens");
    EXPECT_TRUE(mm.MN->IsOpen(Menu::AdHub));
    EXPECT_FALSE(mm.MN->IsOpen(Menu::TokenUpgrades));
}

TEST_F(HaulerMineByTaps, ShortOfTokensTheMineStaysForSale) {
    mm.Tokens = 1499;
    OpenGrowthTab();
    EXPECT_TRUE(game.Shows("tokens/growth/lock"));
    EXPECT_FALSE(game.Shows("tokens/growth/lock/glow"));
    game.Tap("tokens/growth/hauler-mine");
    EXPECT_FALSE(game.CanTap("hauler-unlock/buy"));
    mine.UnlockPurchaseHaulerMineButton();
    EXPECT_FALSE(mm.haulerMineUnlocked);
    EXPECT_EQ(mm.Tokens, 1499);
}

// The starting dirt comes with the start-up's one-time checks, also to a mine not yet bought, and is announced once, at
// the first opening of the bought mine.
TEST_F(HaulerMineByTaps, TheStartingDirtIsTenAnEventGivenOnceAndAnnouncedOnce) {
    mm.SENumber = 3;
    mm.hasRecievedStartingDirt = false;
    game.Refresh();
    EXPECT_EQ(mm.rareDirt, 30);
    EXPECT_EQ(mm.rareDirtAllTime, 0) << "not dug";
    game.Refresh();
    EXPECT_EQ(mm.rareDirt, 30);

    mm.haulerMineUnlocked = true;
    OpenGrowthTab();
    game.Tap("tokens/growth/hauler-mine");
    EXPECT_TRUE(game.Shows("hauler-starting-dirt"));
    EXPECT_EQ(game.Text("hauler-starting-dirt/amount"), "30 Rare Dirt");
    game.Tap("hauler-starting-dirt/continue");
    game.Back();
    OpenGrowthTab();
    game.Tap("tokens/growth/hauler-mine");
    EXPECT_FALSE(game.Shows("hauler-starting-dirt"));
}

// The save holds the slot flags of the mine's lanes and no more, whatever a load left in the list.
TEST_F(HaulerMineByTaps, TheSaveKeepsTheSlotFlagsOfTheLanesThereAre) {
    mm.unlockedLaneRewardBoxes.assign(mine.LaneCount() + 2, {true, true, false, false});
    const auto text = mm.SS->Files.CreateSaveString();
    ASSERT_TRUE(text);
    const auto saved = mm.SS->Files.DecryptSaveString(*text);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->State.unlockedLaneRewardBoxes.size(), mine.LaneCount());
    EXPECT_EQ(saved->State.unlockedLaneRewardBoxes.back(), (LaneRewardBoxes{true, true, false, false}));
}

// A game with the mine bought, every lane open, launched that long after its save: the welcome back pays the mine its
// time away when it is continued, once, and the mine shows it at its next opening.
FakePlatform MineBackAfter(DateTime::duration away) {
    FakePlatform machine;
    GameState state;
    HoldBots(state);
    state.IsNotNewPlayer = state.popUpMainSeen = state.popUpMain2Seen = state.popUpSingularitySeen = true;
    for (const TutorialRow& tutorial : Tutorials()) state.*tutorial.Flag = true;
    state.PlayerLevel = 5000;
    state.TokenSubMenusUnlocked = state.haulerMineUnlocked = true;
    state.haulerMineLanesUnlocked = 7;
    UpToDate(state);
    state.TimeOfSave = machine.Clock;
    FileOf(machine, MainFile) = *Encipher(EncodeDocument(state).Json, DefaultPassPhrase);
    machine.Clock += away;
    return machine;
}

TEST(HaulerMineAway, TheWelcomeBackAddsTheTimeAwayOnceCappedAsOfflineProgressIs) {
    const struct {
        DateTime::duration Away;
        double Added;
        std::string_view Shown;
    } cases[] = {
        {3h, 3 * 3600, "3h : 0m"}, {30h, 12 * 3600, "12h : 0m"},  // the cap of offline progress
    };
    for (const auto& [away, added, shown] : cases) {
        TestGame game(MineBackAfter(away));
        game.Run(2.05s);
        game.Tap("news/continue");
        game.Tap("warning/continue");
        ASSERT_TRUE(game.Shows("welcome"));
        const double before = game.mm.haulerMineLaneProgress;
        EXPECT_LT(before, 3) << "showing the welcome adds nothing";
        game.Tap("welcome/continue");
        // The seconds on the welcome are paid too, up to the cap.
        EXPECT_NEAR(game.mm.haulerMineLaneProgress - before, added, away > 12h ? 0 : 3);
        const double paid = game.mm.haulerMineLaneProgress;
        game.Run(1s);
        EXPECT_NEAR(game.mm.haulerMineLaneProgress, paid + 1, 0.05) << "and the clock goes on by the step";
        game.Tap("gains/continue");

        game.Tap("main/tokens");
        game.Tap("bot-hub/token-shop");
        game.Tap("tokens/tabs/growth");
        game.Tap("tokens/growth/hauler-mine");
        EXPECT_TRUE(game.Shows("hauler-offline"));
        EXPECT_EQ(game.Text("hauler-offline/amount"), shown);
        game.Tap("hauler-offline/continue");
        game.Back();
        game.Tap("main/tokens");
        game.Tap("bot-hub/token-shop");
        game.Tap("tokens/tabs/growth");
        game.Tap("tokens/growth/hauler-mine");
        EXPECT_FALSE(game.Shows("hauler-offline")) << "shown once";
    }
}

}  // namespace
}  // namespace orvak
