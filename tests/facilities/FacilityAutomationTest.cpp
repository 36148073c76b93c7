/*
 * Drives the automation rows through a running TestGame and checks both the game state they change
 * and the toggle bars drawn for them. The tests of firings set a row's counter just short of its
 * timer, run the game past it and read the locks and levels afterwards. The bar tests mostly go in
 * by tapping from the upgrades sheet, because opening a menu is what settles whether its bar
 * shows. Tables of pointers to GameState members let one loop body serve several facilities, and
 * each case builds its own TestGame so that no switch or level carries over.
 */
#include <gtest/gtest.h>

#include "automation/Automation.h"
#include "engine/Widgets.h"
#include "harness/TestGame.h"
#include "particles/BulkBuy.h"
#include "ui/MenuNavigator.h"

// A facility's automation row after a Singularity Event: the facility is open again, its two sub-lines had been
// bought before and are locked now. Each firing opens one of them again, the second before the third, and presses
// only the lines open when it began.

namespace orvak {
namespace {

// Pointers to members, not references, because every case runs on a new MM. Unlocked and Ever
// leave out the first line, so their index 0 goes with index 1 of Switches and Levels.
struct SubLineCase {
    AutoRow Row;
    bool GameState::*Open;
    bool GameState::*Switches[3];
    int GameState::*Levels[3];
    bool GameState::*Unlocked[2];  // lines 2 and 3, now
    bool GameState::*Ever[2];      // and ever
};

// Order within the arrays matters: the test expects Unlocked[0] to open a firing before
// Unlocked[1], and reads Levels in the same order.
const SubLineCase Cases[] = {
    {AutoRow::Lab,
     &GameState::LabP,
     {&GameState::ScientistSit, &GameState::EquipmentSit, &GameState::MoraleSit},
     {&GameState::SciL, &GameState::EquipL, &GameState::MoraleL},
     {&GameState::EquipP, &GameState::MoraleP},
     {&GameState::EquipPAT, &GameState::MoralePAT}},
    {AutoRow::Archive,
     &GameState::ArchiveP,
     {&GameState::ArchbotSit, &GameState::TrinketSit, &GameState::OutpostSit},
     {&GameState::ArchbotsL, &GameState::TrinketsL, &GameState::OutpostsL},
     {&GameState::TrinketsP, &GameState::OutpostP},
     {&GameState::TrinketsPAT, &GameState::OutpostPAT}},
    {AutoRow::Inst,
     &GameState::InstP,
     {&GameState::RebirthologistSit, &GameState::DNAInfuseSit, &GameState::FoundationsSit},
     {&GameState::RebirthL, &GameState::DnaL, &GameState::FoundL},
     {&GameState::DnaP, &GameState::FoundP},
     {&GameState::DnaPAT, &GameState::FoundPAT}},
};

TEST(FacilityAutomation, EachFiringOpensOneLockedSubLineAgainAndPressesItFromTheNext) {
    for (const SubLineCase& c : Cases) {
        SCOPED_TRACE(static_cast<int>(c.Row));
        TestGame game = TestGame::AtLevel(10);
        MM& mm = game.mm;
        // With every particle unlocked and 1e300 of each in hand, price cannot be what holds a
        // line back, so a level that stays at 0 points to the lock.
        for (const Particle particle : EveryParticle) {
            mm.Unlocked[particle] = true;
            mm.Amt[particle] = BD(1e300);
        }
        mm.*c.Open = true;
        // Switches and Ever are set but Unlocked is left as the new game has it, which makes up
        // the state of a line bought before and locked now.
        for (bool GameState::*on : c.Switches) mm.*on = true;
        for (bool GameState::*ever : c.Ever) mm.*ever = true;
        mm.AutoLvl[c.Row] = 1;
        mm.Auto->StartRow(c.Row);
        // A bulk amount of one makes each press worth one level, which the exact figures below
        // count on. OnChanged comes after the value is written.
        mm.BB->BBval = 1;
        mm.BB->OnChanged();
        // Starts 0.05 s short of the timer and runs 0.15 s, so the row fires with 0.10 s to spare.
        // The timer has to be longer than that remainder, or one call would fire twice.
        const auto fire = [&] {
            mm.Auto->Counter[c.Row] = mm.Auto->Timer[c.Row] - 0.05;
            game.Run(0.15s);
        };
        const auto levels = [&] { return std::vector{mm.*c.Levels[0], mm.*c.Levels[1], mm.*c.Levels[2]}; };

        fire();
        EXPECT_TRUE(mm.*c.Unlocked[0]);
        EXPECT_FALSE(mm.*c.Unlocked[1]) << "one a firing";
        EXPECT_EQ(levels(), (std::vector{1, 0, 0}));

        fire();
        EXPECT_TRUE(mm.*c.Unlocked[1]);
        EXPECT_EQ(levels(), (std::vector{2, 1, 0}));

        fire();
        EXPECT_EQ(levels(), (std::vector{3, 2, 1}));
    }
}

TEST(FacilityAutomation, ASubLineNeverBoughtStaysLockedAndAnotherRowLeavesItBe) {
    TestGame game = TestGame::AtLevel(10);
    MM& mm = game.mm;
    mm.Unlocked[Particle::Beta] = mm.Unlocked[Particle::Ceti] = true;
    mm.Amt[Particle::Beta] = mm.Amt[Particle::Ceti] = BD(1e300);
    mm.LabP = mm.ArchiveP = true;
    // EquipPAT is left unset, so the lock that is first in order has no claim to open and must not
    // block the one after it.
    mm.MoralePAT = true;  // equipment was never bought
    for (const AutoRow row : {AutoRow::Lab, AutoRow::Archive}) {
        mm.AutoLvl[row] = 1;
        mm.Auto->StartRow(row);
    }
    // Only the Archive's counter is moved up at first. MoralePAT is already set, so a row that
    // opened another facility's lines would give itself away here, before the Lab's own firing.
    mm.Auto->Counter[AutoRow::Archive] = mm.Auto->Timer[AutoRow::Archive] - 0.05;
    game.Run(0.15s);
    EXPECT_FALSE(mm.MoraleP) << "the Archive's row opens only the Archive's";
    mm.Auto->Counter[AutoRow::Lab] = mm.Auto->Timer[AutoRow::Lab] - 0.05;
    game.Run(0.15s);
    EXPECT_FALSE(mm.EquipP);
    EXPECT_TRUE(mm.MoraleP) << "past the sub-line that was never bought";
}

// Each facility menu's toggle bar, and Research's: drawn from the row's switch and its lines.
struct BarCase {
    std::string_view Tile;  // on the upgrade selection
    std::string_view Menu;
    AutoRow Row;
    bool GameState::*Open;  // what opens the menu, if anything does
    std::string_view Line;  // a switch of the row's
    // A function rather than a pointer to member, since Research's switch is an element of the
    // array Rsch_Sit, which a pointer to a GameState member of type bool cannot name.
    bool& (*Flag)(MM&);
};

// The lambdas spell out bool& as their return type: without it they would return a copy and not
// convert to the type of Flag.
const BarCase Bars[] = {
    {"laboratory", "lab", AutoRow::Lab, &GameState::LabP, "scientists",
     [](MM& mm) -> bool& { return mm.ScientistSit; }},
    {"archive", "archive", AutoRow::Archive, &GameState::ArchiveP, "archeologists",
     [](MM& mm) -> bool& { return mm.ArchbotSit; }},
    {"fenix-institute", "institute", AutoRow::Inst, &GameState::InstP, "rebirthologists",
     [](MM& mm) -> bool& { return mm.RebirthologistSit; }},
    {"research", "research", AutoRow::Research, nullptr, "group-1", [](MM& mm) -> bool& { return mm.Rsch_Sit[1]; }},
};

TEST(FacilityToggleBars, ShowAtTheOpeningAfterTheItemAndTheRowAndSwitchWhatTheAutomationMenuDoes) {
    for (const BarCase& c : Bars) {
        SCOPED_TRACE(c.Menu);
        TestGame game = TestGame::AtLevel(10);
        MM& mm = game.mm;
        mm.Unlocked[Particle::Beta] = true;
        // Research has a null Open, which must not be applied to mm.
        if (c.Open) mm.*c.Open = true;
        mm.AutoLvl[c.Row] = 1;
        game.Refresh();
        const std::string bar = std::string(c.Menu) + "/automation";
        const auto open = [&] {
            if (!game.Shows("main/upgrades")) game.Tap("main/bar/upgrades/open");  // Back leaves the sheet up
            game.Tap("main/upgrades/" + std::string(c.Tile));
        };

        // The row is already at level 1 here, so the unset PItem[1] is the one condition being
        // tried. Below, the item is held and the row's level drops to 0, which tries the other
        // condition alone.
        open();
        EXPECT_FALSE(game.Shows(bar)) << "not before the first singularity item";
        mm.PItem[1] = true;
        EXPECT_FALSE(game.Shows(bar)) << "only as a menu opens";
        game.Back();
        mm.AutoLvl[c.Row] = 0;
        open();
        EXPECT_FALSE(game.Shows(bar)) << "the row not bought";
        game.Back();
        mm.AutoLvl[c.Row] = 1;
        open();
        // Stops the test if the bar is absent, as every tap and Find below needs it.
        ASSERT_TRUE(game.Shows(bar));

        game.Tap(bar + "/switch");
        EXPECT_TRUE(mm.Sit[c.Row]);
        EXPECT_TRUE(game.Find<Toggle>(bar + "/switch").IsOn());
        game.Tap(bar + "/lines/" + std::string(c.Line));
        EXPECT_TRUE(c.Flag(mm));
        EXPECT_TRUE(game.Find<Toggle>(bar + "/lines/" + std::string(c.Line)).IsOn());

        // Switched off from elsewhere, the open menu's bar follows.
        mm.Auto->DisableAllAutomations();
        EXPECT_FALSE(game.Find<Toggle>(bar + "/switch").IsOn());
        // A direct write to Sit does not go through the menu, so the redraw is asked for by hand.
        // The 0 names no closed menu's bar, and the open one is drawn all the same.
        mm.Sit[c.Row] = true;
        mm.Auto->UpdateMainToggleStates(0);
        EXPECT_TRUE(game.Find<Toggle>(bar + "/switch").IsOn());
    }
}

// The word beside a row's switch says what the switch is at, in each facility's bar and in the automation menu, at
// every change, whoever makes it.
TEST(FacilityToggleBars, TheSwitchSaysWhetherItsRowIsOnOrOff) {
    struct Place {
        std::string_view Tile, Menu;
        AutoRow Row;
        bool GameState::*Open;
    };
    // The City of Tomorrow is tried here and has no entry in Bars above.
    const Place places[] = {{"fenix-institute", "institute", AutoRow::Inst, &GameState::InstP},
                            {"city-of-tomorrow", "city", AutoRow::CoT, &GameState::CoTP},
                            {"laboratory", "lab", AutoRow::Lab, &GameState::LabP}};
    for (const Place& c : places) {
        SCOPED_TRACE(c.Menu);
        TestGame game = TestGame::AtLevel(10);
        MM& mm = game.mm;
        mm.Unlocked[Particle::Beta] = mm.Unlocked[Particle::Delta] = true;
        mm.*c.Open = mm.PItem[1] = true;
        mm.AutoLvl[c.Row] = 1;
        game.Refresh();
        game.Tap("main/bar/upgrades/open");
        game.Tap("main/upgrades/" + std::string(c.Tile));
        const std::string bar = std::string(c.Menu) + "/automation/switch";
        ASSERT_TRUE(game.Shows(bar));
        EXPECT_EQ(game.Text(bar), "Off");
        game.Tap(bar);
        EXPECT_EQ(game.Text(bar), "On");
        mm.Auto->DisableAllAutomations();
        EXPECT_EQ(game.Text(bar), "Off");
    }

    // Research is read in the automation menu instead of a bar, so the word is checked in both
    // places. SelectMenusRows comes before the row is looked up and tapped.
    TestGame game = TestGame::AtLevel(10);
    game.mm.PItem[1] = true;
    game.mm.AutoLvl[AutoRow::Research] = 1;
    game.mm.MN->Open(Menu::Automation);
    game.mm.Auto->SelectMenusRows();
    const std::string row = "automation/menus/research/settings/switch";
    EXPECT_EQ(game.Text(row), "Off");
    game.Tap(row);
    EXPECT_EQ(game.Text(row), "On");
}

// The bar of a closed menu is drawn only when `force` names it, and shown or hidden only at an opening.
TEST(FacilityToggleBars, AClosedMenusBarIsDrawnWhenForceNamesIt) {
    TestGame game = TestGame::AtLevel(10);
    MM& mm = game.mm;
    mm.Unlocked[Particle::Beta] = true;
    mm.LabP = mm.PItem[1] = true;
    mm.AutoLvl[AutoRow::Lab] = 1;
    game.Refresh();
    // The lab menu is never opened in this test, yet its toggle can be found and read. The
    // reference is taken once and read after each update.
    const Toggle& labSwitch = game.Find<Toggle>("lab/automation/switch");
    mm.Sit[AutoRow::Lab] = true;
    mm.Auto->UpdateMainToggleStates(0);
    EXPECT_FALSE(labSwitch.IsOn()) << "closed, and not named";
    // Naming another row's bar must leave this one alone, although Sit for the Lab has been true
    // since before the first update. Only the Lab's own number brings the toggle up to date.
    mm.Auto->UpdateMainToggleStates(ToggleBarNumber(AutoRow::Archive));
    EXPECT_FALSE(labSwitch.IsOn());
    mm.Auto->MenuToggleBarChecker(ToggleBarNumber(AutoRow::Lab));
    EXPECT_TRUE(labSwitch.IsOn());
    EXPECT_FALSE(game.Find("lab/automation").IsActive()) << "its menu closed";
}

// The upgrades division's bar is for its two tabs of emblem upgrades: the milestones have no automation.
TEST(FacilityToggleBars, TheUpgradesDivisionsBarShowsOnItsUpgradeTabsOnly) {
    TestGame game = TestGame::AtLevel(10);
    MM& mm = game.mm;
    mm.TiberiusP = mm.PItem[1] = true;
    mm.AutoLvl[AutoRow::Tiberius2] = 1;
    mm.MN->Open(Menu::TiberiusUpgrades);
    // The milestones come a second time, after upgrades-1, to show that the bar is hidden again on
    // leaving an upgrade tab and not merely absent at the start.
    const struct {
        std::string Tab;
        bool Shown;
    } cases[] = {{"milestones", false}, {"upgrades-1", true}, {"milestones", false}, {"upgrades-2", true}};
    for (const auto& [tab, shown] : cases) {
        game.Tap("tiberius-division/tabs/" + tab);
        EXPECT_EQ(game.Shows("tiberius-division/automation"), shown) << tab;
    }
}

}  // namespace
}  // namespace orvak
