/*
 * Drives the panels that open from the perk tree: the state is written straight into the game, the
 * panels are reached by taps, and their nodes are read back by path. Perk flags are set through
 * OwnedFlag, so ownership appears without a purchase, apart from the one test that buys a perk to
 * watch an open panel follow. The usual order is to own perks, open the tree and tap one of its
 * extras, because opening a panel is what picks up fields set after the last refresh. One test
 * comes in through the singularity menu instead, and the last checks a text function with no menu
 * open.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "harness/TestGame.h"
#include "singularity/PerksSingularity.h"
#include "ui/Menu.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

using enum Perk;

// The panels beside the tree, opened by taps from it, with their values worked out from the default tuning.
struct PerkPanels : testing::Test {
    // Adds to what is owned already and clears nothing, so a second call in the same test builds
    // on the first. An empty list still refreshes the game.
    void Own(std::initializer_list<Perk> perks) {
        for (const Perk perk : perks) *OwnedFlag(mm, perk) = true;
        game.Refresh();
    }
    void OpenTree() { mm.MN->Open(Menu::PerkTree); }

    // The summary test reads this level back as "22".
    TestGame game = TestGame::AtLevel(22);
    // A reference into game, so it has to be declared after it: members are initialised in the
    // order of their declaration.
    MM& mm = game.mm;
};

TEST_F(PerkPanels, TheOverviewCountsEachPathAndHidesTheInfinityRowsBelowFiftyPerks) {
    Own({R1, R2, B1});
    // These three fields are set after the refresh in Own, so the figures below also show that
    // opening the overview reads the current state. Milestone 1 stays at level 0 to contrast with
    // milestone 3.
    mm.ChargedPrisms = 2;
    mm.SCMilestone[3] = 3;
    mm.WIA[2] = true;
    OpenTree();
    game.Tap("perks/extras/overview");
    EXPECT_EQ(game.Text("perk-overview/events"), "6") << "three perks, an attachment and two prisms";
    EXPECT_EQ(game.Text("perk-overview/perks"), "3/73");
    EXPECT_EQ(game.Text("perk-overview/TotalAlphaPerks"), "2/7");
    EXPECT_EQ(game.Text("perk-overview/TotalBetaPerks"), "1/7");
    EXPECT_EQ(game.Text("perk-overview/TotalWhitePerks"), "0/10");
    EXPECT_EQ(game.Text("perk-overview/prisms"), "x2");
    EXPECT_FALSE(game.Shows("perk-overview/TotalWhiteInfPanel"));
    EXPECT_FALSE(game.Shows("perk-overview/attachments"));
    EXPECT_EQ(game.Text("perk-overview/milestone-1/level"), "0/10");
    EXPECT_TRUE(game.Shows("perk-overview/milestone-1/unbought"));
    EXPECT_EQ(game.Text("perk-overview/milestone-3/level"), "3/10");
    EXPECT_FALSE(game.Shows("perk-overview/milestone-3/unbought"));
    EXPECT_TRUE(game.Shows("perk-overview/WIA2/owned"));
    EXPECT_FALSE(game.Shows("perk-overview/WIA1/owned"));

    // A purchase in the tree brings the overview up to date; without a prism the prism row is empty.
    mm.ChargedPrisms = 1;
    // Runs the real purchase while the overview is open, with no refresh or reopening before the
    // checks. The single prism is spent on it, so the events become four perks, one attachment and
    // no prism, which is 5.
    ASSERT_TRUE(mm.PS->Purchase(R3));
    EXPECT_EQ(game.Text("perk-overview/TotalAlphaPerks"), "3/7");
    EXPECT_EQ(game.Text("perk-overview/prisms"), "");
    EXPECT_EQ(game.Text("perk-overview/events"), "5") << "one prism was taken away, and one became R3";
}

TEST_F(PerkPanels, FiftyPerksShowTheWhiteInfinityRowAndItem100TheOthersThatHaveALevel) {
    // Owns the first fifty coloured perks in table order, exactly the threshold for the white
    // infinity row. Which colours they fall in doesn't matter, as no path's count is checked.
    int owned = 0;
    for (const PerkRow& row : PerkRows())
        if (row.Kind == PerkKind::Coloured && owned < 50) {
            *OwnedFlag(mm, row.Id) = true;
            ++owned;
        }
    // Slot 3 is the level that the TotalBetaInfPanel row shows. The white row's own level stays at
    // 0 and the row still appears, reading "Lv. 0", whereas the other colours need a level as well
    // as item 100.
    mm.InfPLvl[3] = 2;
    game.Refresh();
    OpenTree();
    game.Tap("perks/extras/overview");
    EXPECT_TRUE(game.Shows("perk-overview/TotalWhiteInfPanel"));
    EXPECT_EQ(game.Text("perk-overview/TotalWhiteInfPanel"), "Lv. 0");
    EXPECT_TRUE(game.Shows("perk-overview/attachments"));
    EXPECT_EQ(game.Text("perk-overview/attachments"), "0/12");
    EXPECT_FALSE(game.Shows("perk-overview/TotalBetaInfPanel")) << "item 100 not claimed";

    mm.PItemClaimed[100] = true;
    // The panel is already open, so this call alone has to bring the newly claimed item into it.
    // The alpha row stays hidden because its level is still 0.
    mm.PS->UpdateOwnedPerksText();
    EXPECT_TRUE(game.Shows("perk-overview/TotalBetaInfPanel"));
    EXPECT_EQ(game.Text("perk-overview/TotalBetaInfPanel"), "Lv. 2");
    EXPECT_FALSE(game.Shows("perk-overview/TotalAlphaInfPanel"));
}

TEST_F(PerkPanels, TheSummaryShowsThePlayerAndTheOwnedPerksBoxes) {
    Own({R1, W1});
    mm.ChargedPrisms = 1;
    // The name holds markup on purpose: it must be read back character for character, tags
    // included.
    mm.Username = "<b>Ada</b>";
    mm.SRsThisSE = 4;
    // Seconds since 1970, falling exactly on midnight UTC, so a conversion to a time zone behind
    // UTC would give the 30th instead.
    mm.TimeofNewGame = 1706659200;  // 31 January 2024
    mm.HardResetsDone = 1;
    mm.InfPLvl[1] = 0;
    OpenTree();
    game.Tap("perks/extras/summary");
    EXPECT_EQ(game.Text("perk-summary/username"), "<b>Ada</b>");
    // Two perks and one prism.
    EXPECT_EQ(game.Text("perk-summary/events"), "3");
    EXPECT_EQ(game.Text("perk-summary/level"), "22");
    EXPECT_EQ(game.Text("perk-summary/resets"), "4");
    // Compares the label's own string, so the colour tags around the date are part of what is
    // expected.
    EXPECT_EQ(game.Find<Label>("perk-summary/new-game").Text(), "<color=#CC8F8F>Jan-31-2024</color>");
    EXPECT_EQ(game.Text("perk-summary/infinity-1"), "") << "no level yet";
    EXPECT_TRUE(game.Shows("perk-summary/R1/owned"));
    EXPECT_TRUE(game.Shows("perk-summary/W1/owned"));
    EXPECT_FALSE(game.Shows("perk-summary/R2/owned"));
}

TEST_F(PerkPanels, TheActiveBonusesShowTheBarsOfOwnedPerksWithTheGettersValues) {
    Own({R1, B1, O1, O4});
    OpenTree();
    game.Tap("perks/extras/bonuses");
    // R1 alone: 1 red perk x 1,000 %; its lifetime 1,000 % and its chevrons 300 %.
    EXPECT_TRUE(game.Shows("perk-bonuses/group-R/AlphaOutputBar"));
    EXPECT_EQ(game.Text("perk-bonuses/group-R/AlphaOutputBar/AlphaOutputText"), "+1,000%");
    EXPECT_EQ(game.Text("perk-bonuses/group-R/AlphaLifeTimeBar/AlphaLifeTimeText"), "+1,000%");
    EXPECT_EQ(game.Text("perk-bonuses/group-R/RChevronsBar/RChevronsText"), "+300%");
    EXPECT_FALSE(game.Shows("perk-bonuses/group-R/AlphaCostBar")) << "R2 isn't owned";
    EXPECT_FALSE(game.Shows("perk-bonuses/group-R/empty"));
    // One of O4 and O6 gives 5 more ReGenesists; B5 isn't owned, so no more cool scientists.
    game.Tap("perk-bonuses/tabs/O");
    // Choosing a tab hides the group shown before it, so only the group of the current tab can be
    // read with Shows.
    EXPECT_FALSE(game.Shows("perk-bonuses/group-R"));
    EXPECT_EQ(game.Text("perk-bonuses/group-O/RegenesistsAmountBar/RegenesistsAmountText"), "+5 Max RGs");
    EXPECT_EQ(mm.PS->CoolScientistsMaxBonus(), 0);
    game.Tap("perk-bonuses/tabs/G");
    // No green perk is owned yet, so the group shows its placeholder instead of bars.
    EXPECT_TRUE(game.Shows("perk-bonuses/group-G/empty"));
    game.Tap("perk-bonuses/cancel");

    EXPECT_TRUE(game.Shows("perks")) << "closing the panel leaves the tree";
    // Joins the four perks owned above: O4 and O6 together now give 2 x 5 = 10 ReGenesists, and B5
    // brings in the Cool Scientists' bonus that was 0 before.
    Own({O6, B5, G6});
    OpenTree();
    game.Tap("perks/extras/bonuses");
    EXPECT_TRUE(game.Shows("perk-bonuses/group-G")) << "the tab stays where it was left";
    EXPECT_TRUE(game.Shows("perk-bonuses/group-G/GreenDCBar")) << "G6 alone shows the path's cube bars";
    EXPECT_FALSE(game.Shows("perk-bonuses/group-G/GammaVOCostBar"));
    game.Tap("perk-bonuses/tabs/O");
    EXPECT_EQ(game.Text("perk-bonuses/group-O/RegenesistsAmountBar/RegenesistsAmountText"), "+10 Max RGs");
    game.Tap("perk-bonuses/tabs/B");
    EXPECT_EQ(game.Text("perk-bonuses/group-B/CoolScientistsAmountBar/CoolScientistsAmountText"), "+10 Max CSs");
    game.Tap("perk-bonuses/tabs/Inf");
    EXPECT_FALSE(game.Shows("perk-bonuses/group-Inf/MasteryHeader"));
}

// A bar reads as its label and its value, joined by the panel's " | ".
struct BarCase {
    // Owned is the whole set of coloured perks for the case, not an addition to the case before.
    // Reads is the full text of the bar, label and separator included.
    std::vector<Perk> Owned;
    std::string_view Tab, Bar, Reads;
};

TEST_F(PerkPanels, EachBarSaysWhatItsBonusDoesAndABarWithoutANumberSaysSoInWords) {
    // From the default tuning: research 1 gives 10 %, or 20 with R1; research 4 divides by 2, or 4 with R4; milestone 3
    // divides its cost by 2, or 3 with W3. B5 shares 5 % of the Cool Scientists' bonus for each of B1 and B5.
    const BarCase cases[] = {
        {{R1}, "R", "ResearchT1N1Bar", "Research 1 power | +10% -> +20%"},
        {{R1, R4}, "R", "ResearchT1N4Bar", "Research 4 power | /2 -> /4"},
        {{R1, R3}, "R", "RedAlphaArtifactBaseBar", "Base Alpha Artifacts | +4"},
        {{R1, R5}, "R", "ResearchPersistBar", "Research tiers 1-7 | Kept through resets"},
        {{R1, R7}, "R", "AlphaSCDump", "Alpha in the SC Dump | Unlocked"},
        {{W1, W3}, "W", "DCMilestoneT1N3Bar", "DC Milestone 3 power | Cost/2 -> Cost/3"},
        {{B1, B5}, "B", "CStoArchInstBar", "CS bonus to Archive & Institute | 10%"},
        {{G1, G5}, "G", "ImprovedIC51Bar", "Talent IC5-1 | 0.1% -> 0.25%"},
        {{T1}, "T", "FreeEM11Bar", "Emblem Milestone 11 free levels | +1"},
    };
    for (const BarCase& bar : cases) {
        // One game serves all the cases, so the flags are cleared first; otherwise R4 from the
        // second case would still be owned in the third.
        for (const PerkRow& row : PerkRows())
            if (row.Kind == PerkKind::Coloured) *OwnedFlag(mm, row.Id) = false;
        for (const Perk perk : bar.Owned) *OwnedFlag(mm, perk) = true;
        game.Refresh();
        OpenTree();
        game.Tap("perks/extras/bonuses");
        game.Tap("perk-bonuses/tabs/" + std::string(bar.Tab));
        const std::string path = "perk-bonuses/group-" + std::string(bar.Tab) + "/" + std::string(bar.Bar);
        EXPECT_TRUE(game.Shows(path)) << bar.Bar;
        EXPECT_EQ(game.Text(path), bar.Reads);
        // Closes the panel so that the next case opens it afresh from the tree with its own perks.
        game.Tap("perk-bonuses/cancel");
    }
}

TEST_F(PerkPanels, WithEverythingOwnedNoBarShowsABareWordOrNothing) {
    // Infinity perks are left out here because they are held as levels, not as owned flags; the
    // next loop gives slots 1 to 4 one level each.
    for (const PerkRow& row : PerkRows())
        if (row.Kind != PerkKind::Infinity) *OwnedFlag(mm, row.Id) = true;
    for (int perk = 1; perk <= 4; ++perk) mm.InfPLvl[perk] = 1;
    game.Refresh();
    OpenTree();
    game.Tap("perks/extras/bonuses");
    // Indexed by the numeric value of a bar's group, so the order must follow that enum. A missing
    // name at the end would still compile and leave an empty string, which makes a path to no
    // group.
    constexpr std::string_view tabs[PerkStatGroups] = {"R", "B", "W", "Y", "L", "P", "O", "G", "Bu", "T", "Inf"};
    for (const PerkBar& bar : PerkBars()) {
        const std::string path =
            "perk-bonuses/group-" + std::string(tabs[static_cast<int>(bar.Group)]) + "/" + std::string(bar.Name);
        // Asks for the bar's own active flag instead of Shows, since no tab is tapped in this loop
        // and the bars of the other tabs lie in hidden groups.
        EXPECT_TRUE(game.Find(path).IsActive()) << bar.Name;
        const std::string text = game.Text(path);
        if (bar.Heading) {
            EXPECT_EQ(text, bar.Label) << "a heading has no value";
            continue;
        }
        EXPECT_TRUE(text.starts_with(std::string(bar.Label) + " | ")) << bar.Name << ": " << text;
        // The first ending catches a value that came out empty, the second a bar that says nothing
        // but "Active".
        EXPECT_FALSE(text.ends_with(" | ") || text.ends_with("| Active")) << bar.Name << ": " << text;
    }
}

TEST_F(PerkPanels, TheAttachmentsHeadingIsATitleOverItsBarsWithNoValue) {
    Own({});
    // A single attachment is enough to bring up the heading and the bars that depend on it, while
    // the WIA bar stays hidden because no WIA flag is set.
    mm.RIA[1] = true;
    OpenTree();
    game.Tap("perks/extras/bonuses");
    game.Tap("perk-bonuses/tabs/Inf");
    EXPECT_TRUE(game.Shows("perk-bonuses/group-Inf/MasteryHeader"));
    EXPECT_EQ(game.Text("perk-bonuses/group-Inf/MasteryHeader"), "Attachments") << "words alone, with no value";
    EXPECT_TRUE(game.Shows("perk-bonuses/group-Inf/masteryDCBonus"));
    EXPECT_TRUE(game.Shows("perk-bonuses/group-Inf/RIAresearches"));
    EXPECT_FALSE(game.Shows("perk-bonuses/group-Inf/WIAdcmsBonus"));
    EXPECT_FALSE(game.Shows("perk-bonuses/group-Inf/redPerksBonus")) << "the red infinity perk has no level";
    // The card is reached as the parent of one of its bars. Its own flag must be off, or an empty
    // frame would remain.
    EXPECT_FALSE(game.Find("perk-bonuses/group-Inf/InfAPOutputBar").Parent()->IsActive())
        << "the infinity perks' card, with none of its bars shown, goes";
}

TEST_F(PerkPanels, TheSingularityMenusDoorOpensTheActiveBonuses) {
    Own({R1});
    mm.SENumber = 1;
    mm.MN->Open(Menu::Singularity);
    // The tree is never opened in this test, so the panel has to fill in its values by this route
    // too.
    game.Tap("singularity/active-bonuses");
    EXPECT_TRUE(game.Shows("perk-bonuses"));
    EXPECT_EQ(game.Text("perk-bonuses/group-R/AlphaOutputBar/AlphaOutputText"), "+1,000%");
}

TEST_F(PerkPanels, TheOwnedPerkBoxesStartHiddenAndFoldOutOnAsking) {
    Own({R1, R2});
    OpenTree();
    EXPECT_FALSE(game.Shows("perks/owned/owned-R"));
    game.Tap("perks/owned/expand-owned");
    EXPECT_TRUE(game.Shows("perks/owned/owned-R"));
    EXPECT_EQ(game.Text("perks/owned/owned-R/count"), "Red 2/7");
    EXPECT_FALSE(game.Shows("perks/owned/expand-owned"));
    game.Tap("perks/owned/hide-owned");
    EXPECT_FALSE(game.Shows("perks/owned/owned-R"));

    game.Tap("perks/owned/expand-owned");
    // The boxes are left folded out when the menus close, without a tap on the hide button, so the
    // check after reopening can't pass because of an earlier tap.
    mm.MN->CloseAllUpgradesMenus(true, false);
    OpenTree();
    EXPECT_FALSE(game.Shows("perks/owned/owned-R")) << "an opening folds them away again";
}

TEST(PerkAttachmentRequirements, NameTheLevelAsAPlainNumberAndTheInfinityPerkOnTheNextLine) {
    TestGame game;
    // The text is built from the tuning, the path and the attachment's number alone, so no perks
    // are set and no menu is opened. Numbers 1, 2 and 3 pick the 5, 10 and 20 levels, and the path
    // gives the colour's name.
    const PerkTuning& t = game.mm.PS->Tuning();
    // The default tuning asks 5, 10 and 20 levels of the colour's infinity perk.
    EXPECT_EQ(AttachmentRequirementText(t, PerkPath::White, 1), "REQUIRES 5 LEVELS IN:\r\nWHITE INFINITY PERK");
    EXPECT_EQ(AttachmentRequirementText(t, PerkPath::Blue, 2), "REQUIRES 10 LEVELS IN:\r\nBLUE INFINITY PERK");
    EXPECT_EQ(AttachmentRequirementText(t, PerkPath::Yellow, 3), "REQUIRES 20 LEVELS IN:\r\nYELLOW INFINITY PERK");
}

}  // namespace
}  // namespace orvak
