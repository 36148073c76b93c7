/*
 * Works through the player menu: the rewards of the levels, their claim buttons and the dot that
 * points to them, and then the player's name. A claim is recorded in LVLRewardClaimed by level and
 * slot, where "8-2" in a widget path is the second slot of level 8, and bonuses and unlocks follow
 * from that record. The name tests first put the text rules through a table without a game, then
 * rename by taps, and finally check the default names and an imported one.
 */
#include <gtest/gtest.h>

#include "harness/TestGame.h"
#include "progression/PlayerManager.h"
#include "progression/Username.h"

namespace orvak {
namespace {

// Level points pile up from the first level, but only the talents spend them: until those open, the menu counts none,
// and the talents' link says when they do.
TEST(LevelRewards, TheLevelPointsAreCountedOnceTheTalentsOpen) {
    TestGame game = TestGame::AtLevel(5, true);
    game.Tap("main/player");
    EXPECT_FALSE(game.Shows("player/level-points"));
    EXPECT_TRUE(game.Shows("player/crystals"));
    game.Back();

    game.SkipToLevel(60, true);
    game.Tap("main/player");
    // The talents open with this claim and not with the level, so the points are counted only
    // after it.
    game.Tap("player/50/claim");
    ASSERT_TRUE(game.mm.TalentsP);
    EXPECT_TRUE(game.Shows("player/level-points"));
    EXPECT_EQ(game.Text("player/level-points/amount"), std::to_string(game.mm.PM->LevelPointsUnspent()));
}

TEST(LevelRewards, ARewardWaitsForItsLevelIsPaidOnceAndTakesTheDotWithIt) {
    TestGame game = TestGame::AtLevel(8, true);
    // Raises the token reward to a fraction, so that the title's rounding can be told from the
    // payment: 10.64 is announced as 11 but credited as it is.
    game.mm.S_TK_Level = 33;
    EXPECT_TRUE(game.Shows("main/player/dot"));
    game.Tap("main/player");
    // Level 9 isn't reached yet, so this tap must pay nothing.
    game.Tap("player/9/claim");
    EXPECT_EQ(game.mm.Premium, 0);

    EXPECT_EQ(game.Text("player/8/title"), "+11 Tokens");
    for (const std::string slot : {"5", "6", "8", "8-2"}) {
        game.Tap("player/" + slot + "/claim");
        EXPECT_FALSE(game.CanTap("player/" + slot + "/claim"));
    }
    EXPECT_EQ(game.Text("player/crystals/amount"), "45");
    EXPECT_EQ(game.Text("player/name/level"), "8") << "the bare level, beside its word";
    EXPECT_EQ(game.mm.AllTimePremiumGained, 45);
    EXPECT_EQ(game.mm.Tokens, 10.64);
    EXPECT_EQ(game.mm.AllTimeTokensGained, 10.64);
    EXPECT_TRUE(game.mm.EgeP && game.mm.EgePAT);

    game.Tap("player/hide-claimed");
    EXPECT_FALSE(game.Shows("player/5"));
    EXPECT_TRUE(game.Shows("player/9"));
    game.Back();
    // The reward of level 9 is still unclaimed, but one that can't be claimed yet doesn't keep the
    // dot.
    EXPECT_FALSE(game.Shows("main/player/dot"));
}

TEST(LevelRewards, AClaimIsBrightOnceItsLevelIsReachedAndNamesTheLevelTillThen) {
    const struct {
        int Level;
        Color Tint;
        std::string Caption;
    } cases[] = {{8, theme::Unaffordable, "Level 9"}, {9, theme::Affordable, "Claim"}};
    // The second reward of level 8 can be claimed at both levels and serves as the comparison,
    // while the one of level 9 changes between them.
    for (const auto& [level, tint, caption] : cases) {
        TestGame game = TestGame::AtLevel(level);
        game.Tap("main/player");
        EXPECT_EQ(game.Find<Image>("player/8-2/claim").Tint(), theme::Affordable);
        EXPECT_EQ(game.Text("player/8-2/claim"), "Claim");
        EXPECT_EQ(game.Find<Image>("player/9/claim").Tint(), tint) << level;
        EXPECT_EQ(game.Text("player/9/claim"), caption) << level;
    }
}

TEST(LevelRewards, AllOfThemTogetherAndWhatTheResetsTakeBack) {
    TestGame game = TestGame::AtLevel(800);
    MM& mm = game.mm;
    // Without a claim a bonus has no effect even at level 800: it stands at 0, or at 1 in the case
    // of DeltaBonus. After the claims below the same two calls give 500 and 3.
    EXPECT_EQ(mm.PM->DCBonus(400).ToDouble(), 0);
    EXPECT_EQ(mm.PM->DeltaBonus(490).ToDouble(), 1);
    EXPECT_EQ(mm.PM->RewardBonus(Boost::LoopTech0, 630).ToDouble(), 0);

    game.Tap("main/player");
    EXPECT_FALSE(game.CanTap("player/badges"));
    game.Tap("player/hide-claimed");
    // Goes through the rows of the list that holds the level 5 reward and taps whatever claim
    // button a row has, so no list of levels has to be kept here.
    for (const auto& row : game.Find("player/5").Parent()->Children()) {
        if (row->Find("claim")) game.Tap(row->Path() + "/claim");
    }
    const auto claimed = [&] { return std::ranges::count(mm.LVLRewardClaimed, true); };
    EXPECT_EQ(claimed(), 181);
    EXPECT_FALSE(game.Find("main/player/dot").IsActive()) << "the three slots never offered wait for nothing";
    EXPECT_TRUE(game.Shows("player/all-claimed"));
    EXPECT_TRUE(game.CanTap("player/talents"));
    game.Tap("player/badges");
    EXPECT_TRUE(game.Shows("badges"));
    EXPECT_FALSE(game.Shows("not-built"));
    game.Back();
    EXPECT_TRUE(game.Shows("player/all-claimed"));
    EXPECT_TRUE(mm.InfESP && mm.InfUSP && mm.CBadgesP && mm.ResearchGroup3P && !mm.ME_TalentsP);
    EXPECT_EQ(mm.PM->DCBonus(400).ToDouble(), 500);
    EXPECT_EQ(mm.PM->DeltaBonus(490).ToDouble(), 3);

    mm.OTB_LV = true;
    mm.S_LP_Level = 5;
    mm.ModL[6] = 2;
    // The first term is one point for each level from 50 to 800, 800 - 49 = 751. The rest comes
    // from the rewards and from the upgrades set above.
    EXPECT_EQ(mm.PM->LevelPoints(), 751 + 132 + 10 + 4 + 5 + 6);

    // Marks all 185 slots, also those the menu doesn't offer, so the counts measure exactly what
    // each reset clears. The first takes 106 and leaves 79, the second takes 52 of those and
    // leaves 27.
    std::ranges::fill(mm.LVLRewardClaimed, true);
    mm.PM->ResetLevelRewards();
    EXPECT_EQ(claimed(), 185 - 106);
    mm.PM->ResetAllPlayerLevelRewards();
    EXPECT_EQ(claimed(), 185 - 106 - 52);
}

TEST(LevelRewards, AClaimedUnlockReopensExceptForTheInfinityRows) {
    TestGame game = TestGame::AtLevel(20);
    // Writes the claims straight into the record, which leaves the unlock flags unset as in a save
    // that lost them. Opening the menu has to restore them from the record.
    for (const RewardSlot slot : {RewardSlot{8, 2}, {18, 2}, {200, 5}}) game.mm.LVLRewardClaimed[slot] = true;
    game.Tap("main/player");
    EXPECT_TRUE(game.mm.EgeP && game.mm.ME_TalentsP);
    EXPECT_FALSE(game.mm.InfESP);
}

TEST(Username, TheFirstRuleThatFailsSpeaks) {
    constexpr std::string_view NotAllowed = "That Username is not allowed.", Spaces = "Spaces are not allowed.",
                               Special = "Only letters and numbers are allowed.",
                               TooLong = "Username must be 20 characters or less.";
    // Some names break two rules to fix their order: "my_ass" is refused for its word before its
    // underscore. Lengths are not counted in bytes, as "é" takes two in UTF-8 and is still too
    // short. A character beyond the 16-bit range counts double, so 19 letters and U+10400 make 21.
    const std::pair<std::string, std::string_view> names[] = {
        {"xQuenDALx", NotAllowed},
        {"Ass99", NotAllowed},
        {"my_ass", NotAllowed},
        {"Cassandra", {}},
        {"Søren7", {}},
        {"李明", {}},
        {"a_b", Special},
        {"<b>ab", Special},
        {"a\xff", Special},
        {" \t ", "Enter a Username."},
        {"é", "Username must be 2 characters or more."},
        {"a b", Spaces},
        {"a\tb", Spaces},
        {"a\u00a0b", Spaces},
        {"\u2003ab\n", {}},
        {std::string(20, 'a'), {}},
        {std::string(21, 'a'), TooLong},
        {std::string(19, 'a') + "\U00010400", TooLong},
    };
    // Outer space is removed before the rules are asked, so only space inside a name is refused.
    // An accepted name gives no refusal, which value_or turns into the empty text of the table.
    for (const auto& [name, refusal] : names)
        EXPECT_EQ(UsernameRefusal(WithoutOuterSpace(name)).value_or(""), refusal) << name;
}

TEST(PlayerMenu, ANameIsConfirmedEvenAsAnEarlierRefusalRunsOut) {
    TestGame game = TestGame::AtLevel(1);
    game.Tap("main/player");
    game.Tap("player/name");
    // Confirmed without a name, which is refused. The message has to be gone 1.1 seconds later.
    game.Tap("rename/confirm");
    game.Run(1.1s);
    EXPECT_FALSE(game.Shows("rename/status"));
    game.Tap("rename/confirm");
    // The good name arrives 0.8 seconds into the second refusal. Half a second later, 1.3 after
    // that refusal, its time is over, and its end must not wipe the newer message or stop the
    // rename from closing the window.
    game.Run(0.8s);

    game.Type("rename/name", "  Ada  ");
    game.Tap("rename/confirm");
    game.Run(0.5s);
    EXPECT_TRUE(game.Shows("rename/status"));
    EXPECT_EQ(game.Text("rename/status"), "Username updated to:\nAda");
    game.Run(0.6s);
    EXPECT_FALSE(game.Shows("rename"));
    EXPECT_EQ(game.mm.Username, "Ada");
}

TEST(PlayerMenu, TheDefaultNameFollowsTheGenderAndAnImportedOneIsShownPlain) {
    TestGame game = TestGame::AtLevel(1);
    game.mm.GenderF = game.mm.GenderM = true;
    game.Refresh();
    game.Tap("main/player");
    // Starts with both genders set and goes once around: the third tap leads back to the first
    // name.
    for (const char* name : {"SS-09", "SS-08", "SS-07", "SS-09"}) {
        EXPECT_EQ(game.Text("player/name/text"), name);
        game.Tap("player/gender");
    }
    game.mm.Username = "<size=900>X";
    // A name of the player's own isn't replaced when the gender changes, and its tag is shown as
    // text instead of being carried out.
    game.Tap("player/gender");
    EXPECT_EQ(game.Text("player/name/text"), "<size=900>X");
}

}  // namespace
}  // namespace orvak
