/*
 * Checks the plain functions behind the reward lanes on hand-built rewards and on the game's own
 * table, with no game running. A reward first goes through SetValues, which fills in its
 * requirement and its amount from the tier table and the token bonus; StateOf, Amount, AmountText
 * and SumLanes then work from the filled reward. A test therefore calls SetValues before any of
 * those readers. The last two tests take the same path over tuning::StarmasLanes, to hold the
 * game's numbers to the rules and to the station's daily income.
 */
#include <gtest/gtest.h>

#include "events/december/LaneRules.h"
#include "events/december/StationDay.h"
#include "tuning/StarmasLanes.h"

// The lanes' rules apart from their screens: the presents each reward waits for, what it pays, when it can be claimed,
// and the info panel's sums.

namespace orvak {
namespace {

using namespace atnas;
using Type = RewardType;

// Ids 25 to 48 and 50 come out premium, 1 to 24 and 49 free. The requirement and the amount are
// not set here; SetValues fills them.
LaneReward Reward(int id, Type type = Type::Crystal, MilestoneTier tier = MilestoneTier::Tier1) {
    return {.ID = id, .Tier = tier, .Type = type, .isPaidReward = id > 24 && id != 49};
}

// Tiers are indexed from 0, so Tiers[4] is Tier5. The tiers not named here keep their defaults,
// which the payment cases below expect to pay 0.
RewardLaneTuning Table() {
    RewardLaneTuning tuning;
    tuning.Tiers[0] = {
        .Diamonds = 100, .Tokens = 7, .Timeskip03 = 2, .Timeskip05 = 3, .Timeskip12 = 4, .TaskTickets = 5};
    tuning.Tiers[4] = {.Diamonds = 3200, .Tokens = 1000};
    tuning.Tiers[9] = {
        .Diamonds = 900, .Tokens = 90, .Timeskip03 = 1, .Timeskip05 = 1, .Timeskip12 = 1, .TaskTickets = 9};
    return tuning;
}

TEST(LaneRules, EachFullDayOfPresentsOpensOneRewardOfEachRowAndTheClosingPairOpensAt577) {
    const struct {
        int id;
        int requirement;
    } cases[] = {{1, 25}, {5, 121}, {24, 577}, {25, 25}, {29, 121}, {48, 577}, {49, 577}, {50, 577}};
    // The requirement is 24 × n + 1, where n is the place in the row: reward 29 is the 29 − 24 =
    // 5th premium one, so 24 × 5 + 1 = 121, as for free reward 5. Rewards 49 and 50 share the 577
    // of the 24th place.
    for (const auto& c : cases) EXPECT_EQ(Requirement(Reward(c.id)), c.requirement) << "reward " << c.id;
}

TEST(LaneRules, ARewardIsLockedBelowItsRequirementThenClaimableUntilClaimed) {
    std::string error;
    LaneReward free5 = Reward(5), premium29 = Reward(29);
    ASSERT_TRUE(SetValues(free5, Table(), 1, error));
    ASSERT_TRUE(SetValues(premium29, Table(), 1, error));
    // The braced list copies both rewards, so their values have to be set before the loop.
    for (const LaneReward& reward : {free5, premium29}) {
        EXPECT_EQ(StateOf(reward, false, 120), ClaimState::Locked) << reward.ID;
        EXPECT_EQ(StateOf(reward, false, 121), ClaimState::Claimable) << reward.ID;
        EXPECT_EQ(StateOf(reward, true, 121), ClaimState::Claimed) << reward.ID;
        // The requirement outranks the claimed flag: a reward marked claimed but below its
        // requirement still reads as locked.
        EXPECT_EQ(StateOf(reward, true, 120), ClaimState::Locked) << reward.ID;
    }
}

TEST(LaneRules, ARewardPaysItsTiersAmountOfItsOwnKindTokensWithTheBonus) {
    const struct {
        Type type;
        MilestoneTier tier;
        double tkBonus;
        double amount;
        const char* text;
    } cases[] = {
        {Type::Crystal, MilestoneTier::Tier1, 1.5, 100, "100"},
        {Type::Token, MilestoneTier::Tier1, 1.1, 7.7f, "7.70"},  // 7 × 1.1 in single precision, to the cent
        {Type::Token, MilestoneTier::Tier5, 1.25, 1250, "1,250"},
        {Type::Crystal, MilestoneTier::Tier5, 1, 3200, "3,200"},
        {Type::Token, MilestoneTier::Tier10, 1, 90, "90"},
        {Type::Timeskip03, MilestoneTier::Tier1, 2, 2, "2"},
        {Type::Timeskip05, MilestoneTier::Tier1, 2, 3, "3"},
        {Type::Timeskip12, MilestoneTier::Tier1, 2, 4, "4"},
        {Type::TaskTicket, MilestoneTier::Tier10, 2, 9, "9"},
        {Type::Crystal, MilestoneTier::Tier2, 1, 0, "0"},  // a tier the table leaves empty
        {Type::Crystal, static_cast<MilestoneTier>(10), 1, 0, "0"},
        {Type::Token, static_cast<MilestoneTier>(-1), 1, 0, "0"},
    };
    const bool scientific = false;
    const Converter numbers(scientific);
    for (const auto& c : cases) {
        // Id 3 gives 3 × 24 + 1 = 73 in each case, since neither kind nor tier enters the
        // requirement.
        LaneReward reward = Reward(3, c.type, c.tier);
        std::string error;
        // The tiers cast from 10 and −1 lie outside the table, yet SetValues succeeds and the
        // reward pays 0; an unknown kind is what makes it fail.
        EXPECT_TRUE(SetValues(reward, Table(), c.tkBonus, error));
        EXPECT_EQ(Amount(reward), c.amount) << &c - cases;
        EXPECT_EQ(AmountText(reward, numbers), c.text) << &c - cases;
        EXPECT_EQ(reward.requirement, 73);
    }
}

TEST(LaneRules, AKindOutsideTheSixIsLoggedAndKeepsTheRequirementItHad) {
    // The kinds run from 0 to 5, so 6 is the first value past them. A successful call would have
    // replaced the 40 below with 7 × 24 + 1 = 169.
    LaneReward reward = Reward(7, static_cast<Type>(6), MilestoneTier::Tier3);
    reward.requirement = 40;
    std::string error;
    EXPECT_FALSE(SetValues(reward, Table(), 1, error));
    EXPECT_EQ(reward.requirement, 40);
    EXPECT_EQ(error, "Error happened at Milestone ID: 7 Tier: Tier3 Type: 6");
}

TEST(LaneRules, TheInfoPanelCountsReward49FreeAnd50PremiumAndWholeTokens) {
    std::vector<LaneReward> rewards = {Reward(1, Type::Token),
                                       Reward(24, Type::Crystal),
                                       Reward(25, Type::Token),
                                       Reward(48, Type::TaskTicket),
                                       Reward(49, Type::Crystal, MilestoneTier::Tier10),
                                       Reward(50, Type::Token, MilestoneTier::Tier10)};
    std::string error;
    for (LaneReward& reward : rewards) ASSERT_TRUE(SetValues(reward, Table(), 1.1, error));
    // Both arrays are indexed by RewardType, tokens at 0, crystals at 1 and tickets at 5.
    const LaneTotals totals = SumLanes(rewards);
    // Tokens of 7.7 count as 7; 90 × 1.1 comes to 99.
    EXPECT_EQ(totals.free, (std::array<int, 6>{7, 100 + 900, 0, 0, 0, 0}));
    EXPECT_EQ(totals.premium, (std::array<int, 6>{7 + 99, 0, 0, 0, 0, 5}));
}

TEST(LaneRules, TheLanesFillIsEmptyAtItsStartOfOne) {
    // A plain division would give 1/577 here. Only the starting value is drawn as empty: at 2 the
    // fill is 2/577, not 1/577.
    EXPECT_EQ(LaneFill(1, 577), 0);
    EXPECT_FLOAT_EQ(LaneFill(2, 577), 2.f / 577);
    EXPECT_EQ(LaneFill(577, 577), 1);
}

TEST(LaneRules, TheGamesLaneHasItsFiftyRewardsInIdOrderInTheirRows) {
    const RewardLaneTuning lanes = tuning::StarmasLanes();
    ASSERT_EQ(lanes.laneRewards.size(), 50u);
    for (std::size_t p = 0; p < lanes.laneRewards.size(); ++p) {
        const LaneReward& reward = lanes.laneRewards[p];
        EXPECT_EQ(reward.ID, static_cast<int>(p) + 1);
        // The paid flag is stored in the record while InFreeLane judges the reward itself, so the
        // two must agree for all fifty.
        EXPECT_EQ(reward.isPaidReward, !InFreeLane(reward)) << reward.ID;
        std::string error;
        LaneReward set = reward;
        EXPECT_TRUE(SetValues(set, lanes, 1, error)) << error;
        EXPECT_GT(Amount(set), 0) << reward.ID;  // no reward of the game pays nothing
    }
    // The closing rewards open where the lane ends, once every present of 24 full days is found.
    EXPECT_EQ(lanes.rewardLaneProgressGoal, ClosingRequirement);
}

TEST(LaneRules, EachRowIsWorthAboutAWeekOfTheStationsCrystalsAndTokens) {
    const double crystalsADay = station::CrystalsADay, tokensADay = station::TokensADay;
    RewardLaneTuning lanes = tuning::StarmasLanes();
    std::string error;
    // A bonus of 1 leaves the token upgrade out of the comparison.
    for (LaneReward& reward : lanes.laneRewards) ASSERT_TRUE(SetValues(reward, lanes, 1, error));
    const LaneTotals totals = SumLanes(lanes.laneRewards);
    for (const auto& row : {totals.free, totals.premium}) {
        // With 450 crystals a day the bounds allow a row more than 2,700 and fewer than 3,600;
        // with 193 tokens a day, more than 1,158 and fewer than 1,737.
        const double crystalDays = row[static_cast<int>(Type::Crystal)] / crystalsADay;
        const double tokenDays = row[static_cast<int>(Type::Token)] / tokensADay;
        EXPECT_GT(crystalDays, 6);
        EXPECT_LT(crystalDays, 8);
        EXPECT_GT(tokenDays, 6);
        EXPECT_LT(tokenDays, 9);
    }
}

}  // namespace
}  // namespace orvak
