/*
 * Drives a TestGame through its menus, bottom bar and unlock tiles, and checks what is open,
 * shown, tappable, paid for and saved. The menu tests open menus through the navigator, press
 * Back, and compare the set of open menus with what should remain. The bar and unlock tests mostly
 * tap by path, as a player would, then read the state in game.mm. Tests that walk a table in one
 * game must leave that game fit for the next row, which is why several loops end back on the main
 * screen.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "effects/VFXManager.h"
#include "harness/TestGame.h"
#include "progression/OpeningLevels.h"
#include "save/SaveFiles.h"
#include "support/BDMatchers.h"
#include "ui/BottomMenuHandler.h"
#include "ui/MenuNavigator.h"
#include "ui/UpgradeMenuUnlocker.h"

namespace orvak {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The result follows the order of MenuRows, not the order in which the menus were opened. An
// expectation such as ElementsAre(menu, parent) therefore also relies on a child's row standing
// before its parent's.
std::vector<Menu> OpenMenus(const TestGame& game) {
    std::vector<Menu> menus;
    for (const MenuRow& row : MenuRows()) {
        if (game.mm.MN->IsOpen(row.Id)) menus.push_back(row.Id);
    }
    return menus;
}

}  // namespace

TEST(Menus, EveryOneCoversTheMainScreenAndBackLeadsHome) {
    TestGame game = TestGame::AtLevel(30);
    // Ouroboros, the talents and the badges have flags of their own besides the level; they are
    // set here so that the loop can walk the whole table.
    game.mm.OuroborosP = game.mm.TalentsP = game.mm.CBadgesP = true;
    for (const MenuRow& row : MenuRows()) {
        SCOPED_TRACE(row.Title);
        // A row without a parent is opened here directly; for one with a parent, this opens the
        // parent and the next line the row itself, so the child comes up the way a player reaches
        // it.
        game.mm.MN->Open(row.Parent.value_or(row.Id));
        if (row.Parent) game.mm.MN->Open(row.Id);
        EXPECT_FALSE(game.Shows("main/bar"));
        EXPECT_FALSE(game.CanTap("main/sell"));

        // A nested menu needs more than one press, so Back is repeated until nothing is open. The
        // limit of three keeps a menu that refuses to close from hanging the test; the check below
        // then fails instead.
        for (int presses = 0; presses < 3 && !OpenMenus(game).empty(); ++presses) game.Back();
        EXPECT_THAT(OpenMenus(game), IsEmpty());
        EXPECT_TRUE(game.CanTap("main/sell"));
    }
}

// From the second row on, Lab is still open from the row before, so each opening also has to
// replace it. When the row is Lab itself, opening it twice must leave it open.
TEST(Menus, OpeningOneClosesAllOthersAndReopensNone) {
    TestGame game = TestGame::AtLevel(30);
    for (const MenuRow& row : MenuRows()) {
        if (row.Parent) game.mm.MN->Open(*row.Parent);
        game.mm.MN->Open(row.Id);
        game.mm.MN->Open(Menu::Lab);
        EXPECT_THAT(OpenMenus(game), ElementsAre(Menu::Lab)) << row.Title;
    }
}

TEST(Menus, SomeCloseBackIntoTheMenuTheyCameFrom) {
    TestGame game = TestGame::AtLevel(30);
    game.mm.MN->Open(Menu::Singularity);
    game.Back();
    // ResetSim was never opened by the test: closing Singularity brings it up.
    EXPECT_THAT(OpenMenus(game), ElementsAre(Menu::ResetSim));

    // Opening Player also has to close the ResetSim left over from above, or the list after Back
    // would hold two menus.
    game.mm.MN->Open(Menu::Player);
    game.mm.MN->Open(Menu::Automation);
    game.Back();
    EXPECT_THAT(OpenMenus(game), ElementsAre(Menu::Player));
    // Back closed one menu, but Player still covers the main screen, so the navigator must not
    // report the main screen yet.
    EXPECT_FALSE(game.mm.MN->isOnMainScreenCalc());
}

// From the main screen or out of another menu, one that lies inside another comes up in it, and Back leads there.
TEST(Menus, OneInsideAnotherBringsItsParentUpUnderIt) {
    using enum Menu;
    // Each pair is the inner menu first and its parent second, the same order in which OpenMenus
    // is expected to list them.
    const std::pair<Menu, Menu> insides[] = {
        {GPShop, GCorp},
        {Modules, GCorp},
        {Companions, GCorp},
        {CorvusProjects, Corvus},
        {TiberiusUpgrades, Tiberius},
        {TokenUpgrades, AdHub},
        {CrystalUpgrades, PremiumShop},
        {PerkTree, Singularity},
        {Statistics, Settings},
        {SingularityFAQ, Settings},
    };
    // The empty optional stands for starting on the main screen; the other two start with a menu
    // open that has nothing to do with most of the pairs and must be gone once the inner menu is
    // up.
    for (const std::optional<Menu> from : {std::optional<Menu>(), std::optional(Lab), std::optional(Player)}) {
        TestGame game = TestGame::AtLevel(30);
        for (const auto& [menu, parent] : insides) {
            SCOPED_TRACE(fmt::format("{} from {}", RowOf(menu).Title, from ? RowOf(*from).Title : "the main screen"));
            if (from) game.mm.MN->Open(*from);
            game.mm.MN->Open(menu);
            EXPECT_THAT(OpenMenus(game), ElementsAre(menu, parent));
            EXPECT_FALSE(game.CanTap("main/sell"));

            game.Back();
            EXPECT_TRUE(game.mm.MN->IsOpen(parent));
            EXPECT_FALSE(game.mm.MN->IsOpen(menu));
            // The parent may itself close into another menu, as Singularity does into ResetSim, so
            // one press isn't always enough. The main screen must be reached here because the next
            // pair runs in the same game.
            for (int presses = 0; presses < 3 && !OpenMenus(game).empty(); ++presses) game.Back();
            EXPECT_TRUE(game.CanTap("main/sell"));
        }
    }
}

TEST(Menus, APlayerMenusOwnOneOpensAloneOrOverIt) {
    TestGame game = TestGame::AtLevel(30);
    game.mm.TalentsP = game.mm.CBadgesP = true;
    for (const Menu menu : {Menu::Automation, Menu::Talents, Menu::Badges, Menu::Logbook}) {
        SCOPED_TRACE(RowOf(menu).Title);
        // Lab is open first to show that a plain Open replaces it and doesn't bring up Player
        // underneath; Back then leads straight to the main screen.
        game.mm.MN->Open(Menu::Lab);
        game.mm.MN->Open(menu);
        EXPECT_THAT(OpenMenus(game), ElementsAre(menu));
        game.Back();
        EXPECT_THAT(OpenMenus(game), IsEmpty());
        EXPECT_TRUE(game.CanTap("main/sell"));

        // The same result is wanted from an unrelated menu, from Player itself and from one of
        // Player's own menus. On the Logbook pass of the outer loop, the last start has the very
        // menu already open, alone, and Player must still come up under it.
        for (const Menu from : {Menu::Lab, Menu::Player, Menu::Logbook}) {
            game.mm.MN->Open(from);
            game.mm.MN->OpenOverPlayerMenu(menu);
            EXPECT_THAT(OpenMenus(game), ElementsAre(menu, Menu::Player)) << RowOf(from).Title;
        }
        // The last round left the menu over Player, so it takes two presses to get home: the first
        // uncovers Player, the second the main screen.
        game.Back();
        EXPECT_THAT(OpenMenus(game), ElementsAre(Menu::Player));
        EXPECT_FALSE(game.mm.MN->isOnMainScreenCalc());
        game.Back();
        EXPECT_TRUE(game.CanTap("main/sell"));
    }
}

TEST(Menus, ThePlayerMenuLeavesTheParticlesAsTheyWere) {
    TestGame game = TestGame::AtLevel(5);
    const Effect& effect = game.mm.RM->EffectOf(Particle::Alpha);
    game.mm.MN->Open(Menu::Player);
    EXPECT_FALSE(effect.IsPaused());
    game.mm.MN->OpenOverPlayerMenu(Menu::Automation);
    // Without this check, a refused opening would also leave the effect running and the next line
    // would pass for the wrong reason.
    EXPECT_TRUE(game.mm.MN->IsOpen(Menu::Automation));
    EXPECT_FALSE(effect.IsPaused());
    // A plain Open of another menu does pause the effect, which shows that the reference watches
    // something that can change.
    game.mm.MN->Open(Menu::Research);
    EXPECT_TRUE(effect.IsPaused());
}

TEST(Menus, TheSettingsSaveTheGameAsTheyOpen) {
    TestGame game = TestGame::AfterTutorial();
    // The value is written straight into the state, so a file saved before this line can't hold
    // it; finding it below means that opening the settings wrote the file.
    game.mm.ManualSellEnergyTimes = 4321;
    game.Tap("main/settings");
    const GameState base;
    const auto saved = SaveFiles(game.platform, base).Read(MainFile);
    // An assertion rather than an expectation, because the next line dereferences the result.
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Document.State.ManualSellEnergyTimes, 4321);
}

TEST(Menus, AGatedOneStaysShutUntilItsGateOpens) {
    TestGame game = TestGame::AfterTutorial();
    // All four are tried one after the other without a Back between them: a refused opening must
    // leave nothing behind, not even a parent.
    for (const Menu menu : {Menu::Player, Menu::AdHub, Menu::PremiumShop, Menu::Ouroboros}) game.mm.MN->Open(menu);
    EXPECT_THAT(OpenMenus(game), IsEmpty());
}

TEST(BottomBar, EachButtonOpensAtTheLevelItsLockNames) {
    // The type of the list is deduced from its first element, so that one has to be spelled out as
    // a pair; the bare braces after it have no type of their own.
    for (const auto& [level, button] : {std::pair{1, std::string("main/bar/market")},
                                        {2, std::string("main/bar/upgrades")},
                                        {OpensAt.ResetSim, std::string("main/bar/reset")}}) {
        // One level below the lock's, which for the market means a game at level 0.
        const TestGame before = TestGame::AtLevel(level - 1);
        EXPECT_FALSE(before.CanTap(button + "/open")) << button;
        EXPECT_EQ(before.Text(button + "/lock/requirement"), fmt::format("Level {}", level)) << button;
        EXPECT_TRUE(TestGame::AtLevel(level).CanTap(button + "/open")) << button;
    }
}

TEST(BottomBar, ATapOnALockSaysWhatOpensItForAWhile) {
    TestGame game = TestGame::AtLevel(OpensAt.ResetSim - 1);
    EXPECT_FALSE(game.Shows("main/bar-hint"));
    game.Tap("main/bar/reset/lock");
    EXPECT_EQ(
        game.Text("main/bar-hint"),
        fmt::format("The simulation reset opens at level {}. Selling Energy raises your level.", OpensAt.ResetSim));
    EXPECT_TRUE(game.CanTap("main/sell")) << "the hint covers nothing that takes a tap";
    // The hint goes away by itself, with no further tap, within these three and a half seconds of
    // game time.
    game.Run(3.5s);
    EXPECT_FALSE(game.Shows("main/bar-hint"));
}

TEST(BottomBar, OneSheetIsOpenAtATime) {
    TestGame game = TestGame::AtLevel(2);
    // Alpha comes twice, so a sheet that was closed by another is also opened again. Level 2 is
    // needed because the upgrades button is locked below it.
    for (const std::string opened : {"alpha", "market", "upgrades", "alpha"}) {
        game.Tap("main/bar/" + opened + "/open");
        for (const std::string sheet : {"alpha", "market", "upgrades"})
            EXPECT_EQ(game.Shows("main/" + sheet), sheet == opened);
    }
    game.Back();
    EXPECT_FALSE(game.mm.BMH->aParticleUpgradeIsOpen());
}

TEST(Unlocks, AFacilityCostsExactlyItsPriceAndItsCoverGuardsIt) {
    TestGame game = TestGame::AtLevel(2);
    const BD price = game.mm.UMU->Cost(Unlock::Laboratory);
    game.Tap("main/bar/upgrades/open");
    // A value left over from before the purchase; buying the laboratory has to set it back to 0,
    // while the failed attempt comes first.
    game.mm.EquipL = 7;
    // One unit short: the tap on the lock must not buy, and the cover must go on keeping taps from
    // the tile beneath it.
    game.mm.B_Amt() = price - 1;
    game.Tap("main/upgrades/laboratory/lock/buy");
    EXPECT_FALSE(game.CanTap("main/upgrades/laboratory"));

    game.mm.B_Amt() = price;
    game.Tap("main/upgrades/laboratory/lock/buy");
    // The balance was exactly the price, so 0 shows both that an equal amount is enough and that
    // the full price was taken.
    EXPECT_EQ(game.mm.B_Amt(), 0);
    EXPECT_TRUE(game.mm.LabP && game.mm.LabPAT);
    EXPECT_EQ(game.mm.EquipL, 0);
    game.Tap("main/upgrades/laboratory");
    EXPECT_THAT(OpenMenus(game), ElementsAre(Menu::Lab));
}

TEST(Unlocks, EachIsPaidInItsOwnResource) {
    using enum Particle;
    using enum Unlock;
    const std::pair<Unlock, Particle> cases[] = {
        {Equipment, Beta},  {Morale, Beta},    {EgeDCTrades, Beta},  {IUDC, Beta},
        {Archive, Ceti},    {Trinkets, Delta}, {Outpost, Epsilon},   {CoT, Epsilon},
        {Institute, Fenix}, {Infuse, Fenix},   {Foundations, Fenix}, {GCorp, Gamma},
        {Corvus, Helion},   {Beacon, Ixion},   {Tiberius, Ixion},    {Ouroboros, Juno},
    };
    TestGame game = TestGame::AfterTutorial();
    for (const auto& [unlock, particle] : cases) {
        // Guards the cases against one another: if an earlier purchase had already opened this
        // one, the test would prove nothing about paying for it.
        ASSERT_FALSE(game.mm.UMU->IsUnlocked(unlock));
        // Set to exactly the cost and expected at 0 afterwards, so a purchase charged to another
        // particle leaves this amount standing and fails. Particles that pay for several unlocks,
        // such as Beta, are filled anew each time.
        game.mm.Amt[particle] = game.mm.UMU->Cost(unlock);
        game.mm.UMU->Buy(unlock);
        EXPECT_TRUE(game.mm.UMU->IsUnlocked(unlock)) << static_cast<int>(unlock);
        EXPECT_EQ(game.mm.Amt[particle], 0);
    }
    EXPECT_EQ(game.mm.GpBaseBoughtLevel, 1);
}

// Below its level the Singularity is given only to a game that already has it, which gets both its flags again.
TEST(Unlocks, TheSingularityIsFreeFromLevelTwentyTwoOrAgainOnceItIsOpen) {
    const struct {
        int Level;
        bool AlreadyOpen, Opens;
    } cases[] = {{21, false, false}, {22, false, true}, {10, true, true}};
    for (const auto& [level, alreadyOpen, opens] : cases) {
        TestGame game = TestGame::AtLevel(level);
        game.mm.SingularityP = alreadyOpen;
        // Cleared even where SingularityP is set, so in the third case, level 10 with the
        // Singularity already open, only the purchase can bring this flag back. At 21 without it
        // both flags stay false; at 22 both turn true.
        game.mm.SingularityPAT = false;
        game.mm.UMU->Buy(Unlock::Singularity);
        EXPECT_EQ(game.mm.SingularityP, opens) << level;
        EXPECT_EQ(game.mm.SingularityPAT, opens) << level;
    }
}

TEST(Unlocks, TheEgetuariumIsFreeFromLevelEightAndCountsAsThatReward) {
    for (const int level : {7, 8}) {
        TestGame game = TestGame::AtLevel(level);
        game.Tap("main/bar/upgrades/open");
        game.Tap("main/upgrades/egetuarium/lock/buy");
        EXPECT_EQ(game.mm.EgeP, level == 8);
        // The inner parentheses are needed: the preprocessor would otherwise split the macro's
        // argument at the comma inside the braces.
        EXPECT_EQ((game.mm.LVLRewardClaimed[{8, 2}]), level == 8);
    }
}

// A lock that can't be paid for is grey, not a darker shade of its currency under a white price, which reads as a
// button that buys; one that can wears its currency's colour.
TEST(Unlocks, ALockIsGreyUntilItCanBePaidForAndThenWearsItsCurrency) {
    TestGame game = TestGame::AtLevel(2);
    const Color goo = theme::Particles[IndexOf(Particle::Beta)].Accent;
    // Runs the game for a second before reading, so that a change of money or level has had time
    // to reach the button's colour.
    const auto shown = [&game](const std::string& tile) {
        game.Run(1s);
        return game.Find<Button>("main/upgrades/" + tile + "/lock/buy").ShownColor();
    };
    // One short of the laboratory's 2'000. The same button must turn to its currency's colour at
    // exactly that amount further down, which pins the comparison to "at least the price".
    game.mm.B_Amt() = 1'999;
    game.Tap("main/bar/upgrades/open");
    EXPECT_EQ(shown("laboratory"), theme::Unaffordable);
    EXPECT_EQ(shown("egetuarium"), theme::Unaffordable) << "it opens at level 8";
    game.Tap("main/upgrades/laboratory/lock/buy");
    EXPECT_FALSE(game.mm.LabP);

    game.mm.B_Amt() = 2'000;
    EXPECT_EQ(shown("laboratory"), goo);
    // Enough Beta for the laboratory doesn't help here: affordability is judged in the currency of
    // the lock, not by any one balance.
    EXPECT_EQ(shown("archive"), theme::Unaffordable) << "paid in Ceti";
    // The egetuarium asks for a level instead of a particle, so its lock wears the experience
    // colour once level 8 is reached.
    game.mm.PlayerLevel = 8;
    EXPECT_EQ(shown("egetuarium"), theme::Experience.Accent);
}

}  // namespace orvak
