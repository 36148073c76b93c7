/*
 * Drives a RewardLane object against real widgets and a test game's state, without going through
 * the game's menus. The fixture's Build makes the screens, which fill the widget table, and then
 * the lane, which reads progress and claimed flags from the game state and writes to the widgets.
 * Tests change that state directly, so they either do it before Build or call
 * CheckMilestonesProgress, SetAllMilestoneTexts or OnMenuOpened afterwards to have the widgets
 * follow. Claims run through the buttons' OnClick or straight into the lane, and are checked both
 * in the state and on the widgets.
 */
#include <memory>

#include <gtest/gtest.h>

#include "events/december/LaneScreens.h"
#include "events/december/RewardLane.h"
#include "harness/TestGame.h"
#include "tuning/StarmasLanes.h"

// The lanes as the hunt's menu shows them: what a claim pays and shows, when it is refused, the dots, the bars, the
// info panel and where the lane opens. The game's own records, with amounts of the test's.

namespace orvak {
namespace {

using atnas::RewardType;

// Members are destroyed in reverse order, so the lane goes first, then the screens, then the
// widget table and the game they refer to. A new member that the lane uses belongs above it.
struct Lanes : testing::Test {
    // Tier1 pays these; the other tiers are left empty, so what a reward pays is known by its kind alone.
    static RewardLaneTuning Table() {
        // The ids and the free or premium flags stay those of the game; only tiers, kinds and
        // amounts are replaced.
        RewardLaneTuning tuning = tuning::StarmasLanes();
        // Clearing the game's amounts makes a reward read from the wrong tier show up as a wrong
        // payment.
        tuning.Tiers = {};
        tuning.Tiers[0] = {
            .Diamonds = 100, .Tokens = 7, .Timeskip03 = 2, .Timeskip05 = 3, .Timeskip12 = 4, .TaskTickets = 5};
        for (atnas::LaneReward& reward : tuning.laneRewards) {
            reward.Tier = atnas::MilestoneTier::Tier1;
            reward.Type = RewardType::Crystal;
        }
        return tuning;
    }

    // Progress, claimed flags and the token bonus level are best set before this call, as it ends
    // by working out the amounts and texts from them.
    void Build(const RewardLaneTuning& tuning = Table()) {
        screens = {StarmasLanes(tuning, widgets), StarmasInfoPanelBody(widgets), RewardPopUp(widgets),
                   MainLaneBar(widgets)};
        // The pop-up starts hidden, so finding it active later proves that a claim opened it.
        widgets.rewardPopUp->SetActive(false);
        // Bare nodes stand for the two dots, which belong to screens that are not built here.
        widgets.EventButtonNotification = &dots[0].As();
        widgets.EventAchievementNotification = &dots[1].As();
        lane = std::make_unique<RewardLane>(mm, widgets, tuning);
        lane->SetAllMilestoneTexts();
    }

    // Ids count from 1 and the widgets from 0. The button's handler is called directly, with no
    // tap on a screen.
    void Claim(int id) { widgets.laneRewards[static_cast<std::size_t>(id - 1)].claimButton->OnClick(); }
    bool Claimable(int id) const {
        return widgets.laneRewards[static_cast<std::size_t>(id - 1)].claimButton->IsActive();
    }
    // Both dots have to be lit for this to be true.
    bool DotsShow() const { return dots[0].As().IsActive() && dots[1].As().IsActive(); }

    // The game is declared before mm because the reference below binds to its member, and members
    // are initialised in order of declaration.
    TestGame game = TestGame::AtLevel(16, true);
    MM& mm = game.mm;
    RewardLaneWidgets widgets;
    std::vector<View> screens;  // they hold the widgets
    View dots[2] = {View::Of<Node>(), View::Of<Node>()};
    std::unique_ptr<RewardLane> lane;
};

TEST_F(Lanes, FreeRewardFiveAndPremiumRewardTwentyNineOpenTogetherAt121AndNotBefore) {
    mm.atnasRewardLaneProgress = 120;
    Build();
    EXPECT_FALSE(Claimable(5) || Claimable(29));
    // Rewards 4 and 28 need 4 × 24 + 1 = 97, so they are already open at 120.
    EXPECT_TRUE(Claimable(4) && Claimable(28));
    const int crystals = mm.Premium;
    lane->ClaimDiamondMilestone(5);  // past its hidden button
    lane->ClaimDiamondMilestone(29);
    EXPECT_EQ(mm.Premium, crystals);
    // The lane checks the requirement itself: the refused claims neither pay nor set the flags,
    // which sit at id − 1.
    EXPECT_FALSE(mm.atnasLaneRewardClaimed[4] || mm.atnasLaneRewardClaimed[28]);

    mm.atnasRewardLaneProgress = 121;
    // The progress is a plain field, so the buttons change only once the lane is told to look
    // again.
    lane->CheckMilestonesProgress();
    EXPECT_TRUE(Claimable(5) && Claimable(29));
    EXPECT_FALSE(Claimable(6) || Claimable(30));
    Claim(5);
    lane->ClaimDiamondMilestone(5);  // a second press of a claimed reward
    // The reward's 100 crystals arrive once, although it was pressed twice.
    EXPECT_EQ(mm.Premium, crystals + 100);
    EXPECT_FALSE(Claimable(5));
    EXPECT_TRUE(widgets.laneRewards[4].claimedOverlay->IsActive());
    EXPECT_TRUE(mm.atnasLaneRewardClaimed[4]);
}

TEST_F(Lanes, AClaimPaysItsKindAndOnlyCrystalsAndTokensCountAllTime) {
    // The level is set before Build, because the amounts take the token bonus when the texts are
    // set.
    mm.S_TK_Level = 10;  // tokens × 1.1
    const struct {
        RewardType type;
        double tokens;
        int crystals, skips03, skips05, skips12, tickets;
        const char* popUp;
    } cases[] = {
        {RewardType::Token, 7.7, 0, 0, 0, 0, 0, "7"},  // 7 × 1.1, shown cut to 7
        {RewardType::Crystal, 0, 100, 0, 0, 0, 0, "100"}, {RewardType::Timeskip03, 0, 0, 2, 0, 0, 0, "2"},
        {RewardType::Timeskip05, 0, 0, 0, 3, 0, 0, "3"},  {RewardType::Timeskip12, 0, 0, 0, 0, 4, 0, "4"},
        {RewardType::TaskTicket, 0, 0, 0, 0, 0, 5, "5"},
    };
    RewardLaneTuning tuning = Table();
    // Free rewards 1 to 6 take one kind each, so case c is claimed as id c + 1.
    for (std::size_t c = 0; c < std::size(cases); ++c) tuning.laneRewards[c].Type = cases[c].type;
    // At 577 the whole lane is open, so no claim below is refused for want of presents.
    mm.atnasRewardLaneProgress = 577;
    Build(tuning);
    // A copy of the state, against which the running totals are compared after all six claims.
    const GameState before = mm;
    for (std::size_t c = 0; c < std::size(cases); ++c) {
        const auto& want = cases[c];
        // The counters are read anew for each case, so a claim that also paid another kind would
        // show as a difference.
        const double tokens = mm.Tokens, allTimeTokens = mm.AllTimeTokensGained;
        const int crystals = mm.Premium, allTimeCrystals = mm.AllTimePremiumGained;
        const int s03 = mm.TimeSkip03, s05 = mm.TimeSkip05, s12 = mm.TimeSkip12, tickets = mm.TaskTickets;
        Claim(static_cast<int>(c) + 1);
        EXPECT_DOUBLE_EQ(mm.Tokens - tokens, want.tokens) << c;
        EXPECT_DOUBLE_EQ(mm.AllTimeTokensGained - allTimeTokens, want.tokens) << c;
        EXPECT_EQ(mm.Premium - crystals, want.crystals) << c;
        EXPECT_EQ(mm.AllTimePremiumGained - allTimeCrystals, want.crystals) << c;
        EXPECT_EQ(mm.TimeSkip03 - s03, want.skips03) << c;
        EXPECT_EQ(mm.TimeSkip05 - s05, want.skips05) << c;
        EXPECT_EQ(mm.TimeSkip12 - s12, want.skips12) << c;
        EXPECT_EQ(mm.TaskTickets - tickets, want.tickets) << c;
        EXPECT_TRUE(widgets.rewardPopUp->IsActive()) << c;
        EXPECT_EQ(widgets.popUpRewardAmountText->Text(), want.popUp) << c;
        // Hidden again, so that the next case proves its own claim opened it.
        widgets.rewardPopUp->SetActive(false);
    }
    // Nothing of the lane is counted as the mine's, nor in the totals that presents raise.
    EXPECT_EQ(mm.Total03TimeSkipsGained, before.Total03TimeSkipsGained);
    EXPECT_EQ(mm.Total05TimeSkipsGained, before.Total05TimeSkipsGained);
    EXPECT_EQ(mm.Total12TimeSkipsGained, before.Total12TimeSkipsGained);
    EXPECT_EQ(mm.AllTimeTaskTicketsGained, before.AllTimeTaskTicketsGained);
    EXPECT_EQ(mm.crystalsFromHaulerAllTime, before.crystalsFromHaulerAllTime);
    EXPECT_EQ(mm.tokensFromHaulerAllTime, before.tokensFromHaulerAllTime);

    // The token reward's card shows what it pays, and the info panel counts it whole.
    EXPECT_EQ(widgets.laneRewards[0].valueText->Text(), "7.70");
    lane->SetInfoPanel();
    // Reward 1 is claimed by now and still counted: the panel sums what the lane holds, not what
    // is left.
    EXPECT_EQ(widgets.freeLaneTexts[static_cast<int>(RewardType::Token)]->Text(), "7");
}

TEST_F(Lanes, TheInfoPanelSumsEachLaneByKindWithTheClosingRewardsInTheirOwnLanes) {
    RewardLaneTuning tuning = Table();
    // Index 48 is reward 49 and index 49 is reward 50, so the free one sits between premium ids
    // and must be sorted by lane, not by range.
    tuning.laneRewards[48].Type = RewardType::TaskTicket;  // the free lane's closing reward
    tuning.laneRewards[49].Type = RewardType::Timeskip12;  // the premium lane's
    tuning.laneRewards[24].Type = RewardType::Timeskip12;  // premium reward 25
    Build(tuning);
    lane->SetInfoPanel();
    const auto text = [](const std::array<Label*, 6>& lane, RewardType type) {
        return lane[static_cast<std::size_t>(type)]->Text();
    };
    EXPECT_EQ(text(widgets.freeLaneTexts, RewardType::Crystal), "2,400");  // 24 × 100
    EXPECT_EQ(text(widgets.freeLaneTexts, RewardType::TaskTicket), "5");
    EXPECT_EQ(text(widgets.freeLaneTexts, RewardType::Timeskip12), "0");
    EXPECT_EQ(text(widgets.premiumLaneTexts, RewardType::Crystal), "2,300");  // 23 × 100
    // Premium rewards 25 and 50 pay 4 skips each, 4 + 4 = 8.
    EXPECT_EQ(text(widgets.premiumLaneTexts, RewardType::Timeskip12), "8");
    EXPECT_EQ(text(widgets.premiumLaneTexts, RewardType::TaskTicket), "0");
}

TEST_F(Lanes, TheLaneStartsAtOneWithAnEmptyFillAndTheDotsShowWhileARewardWaits) {
    Build();
    EXPECT_EQ(mm.atnasRewardLaneProgress, 1);
    lane->OnMenuOpened();
    // The label counts from 1 while the fill treats that same 1 as nothing found.
    EXPECT_EQ(widgets.rewardLaneFill->Fill(), 0);
    EXPECT_EQ(widgets.MilestoneProgressBarText->Text(), "1 / 577");
    EXPECT_EQ(widgets.MainMilestoneProgressBarText->Text(), "1 / 577");
    EXPECT_FALSE(DotsShow());

    mm.atnasRewardLaneProgress = 25;
    // Opening the menu redraws both bars and the dots from the field just changed.
    lane->OnMenuOpened();
    EXPECT_FLOAT_EQ(widgets.rewardLaneFill->Fill(), 25.f / 577);
    EXPECT_FLOAT_EQ(widgets.MilestoneProgressBar->Fill(), 25.f / 577);
    EXPECT_TRUE(DotsShow());
    // At 25 presents two rewards are open, free 1 and premium 25, since both need 24 × 1 + 1.
    Claim(1);
    EXPECT_TRUE(DotsShow());  // premium reward 25 still waits
    Claim(25);
    EXPECT_FALSE(DotsShow());
}

TEST_F(Lanes, TheClaimedFlagsAreKeptUnlessTheLanesLengthChanges) {
    mm.atnasLaneRewardClaimed.assign(50, false);
    mm.atnasLaneRewardClaimed[0] = true;
    mm.atnasRewardLaneProgress = 30;
    Build();
    EXPECT_TRUE(widgets.laneRewards[0].claimedOverlay->IsActive());
    // Reward 25 needs 25 of the 30 presents and has no flag, so keeping the flag of reward 1 does
    // not touch it.
    EXPECT_TRUE(Claimable(25));

    mm.atnasLaneRewardClaimed.assign(3, true);  // a lane of another length
    lane->SetAllMilestoneTexts();
    // A list of the wrong length is replaced by fifty cleared flags, not padded: its three set
    // flags are gone, and reward 1 can be claimed again.
    EXPECT_EQ(mm.atnasLaneRewardClaimed, std::vector<bool>(50, false));
    EXPECT_TRUE(Claimable(1));
}

TEST_F(Lanes, TheLaneOpensAtTheFirstFreeRewardNotYetClaimedAndStopsAtItsEnd) {
    Build();
    // Marks the first rewards as claimed, opens the menu and returns the node it asks to scroll
    // to. The flags are rebuilt on each call, so the calls do not depend on one another.
    const auto openedAt = [this](int claimed) {
        mm.atnasLaneRewardClaimed.assign(50, false);
        std::fill_n(mm.atnasLaneRewardClaimed.begin(), claimed, true);
        lane->OnMenuOpened();
        return widgets.scrollViewContent->TakeScrollRequest().get();
    };
    // With nothing claimed the target is the content itself, not the first row.
    EXPECT_EQ(openedAt(0), widgets.scrollViewContent);
    // Three claimed leaves reward 4 as the first one waiting, at index 3, in the row of day 4.
    EXPECT_EQ(openedAt(3), widgets.laneRewards[3].Row);
    EXPECT_EQ(openedAt(3)->Name(), "day4");
    // After the 24 free rewards of the days, the next id, 25, is premium; the search goes on to
    // free reward 49 in the closing row.
    EXPECT_EQ(openedAt(24)->Name(), "closing");
}

}  // namespace
}  // namespace orvak
