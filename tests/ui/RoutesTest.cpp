#include <gmock/gmock.h>

#include "events/EventManager.h"
#include "harness/Routes.h"
#include "harness/Saves.h"
#include "harness/TestGame.h"
#include "kit/Panels.h"
#include "reset/DCU.h"
#include "save/SaveFiles.h"
#include "ui/BottomMenuHandler.h"

namespace orvak {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Route = Routes::Route;

Routes RoutesOf(TestGame& game) {
    return Routes(game.scene.Root(), *game.mm.MN);
}

void BackToMainScreen(TestGame& game) {
    for (int presses = 0; presses < 4 && !game.CanTap("main/sell"); ++presses) game.Back();
    game.mm.MN->CloseAllUpgradesMenus(true, false);
    // A facility's menu goes back to the upgrade selection, which stays up over the bar.
    game.mm.BMH->CloseUpgradeMenuSelection();
}

}  // namespace

// The taps worked out from the game's own openers, tabs and folds: a sheet of the bottom bar, a particle's sheet behind
// the selection menu, a research behind its group's tab and its tier's fold, a milestone two menus in.
TEST(Routes, LeadThroughTheOpenersTabsAndFoldsOnTheWay) {
    TestGame game = TestGame::AtLevel(30);
    const Routes routes = RoutesOf(game);
    const struct {
        std::string_view Target;
        Route Way;
    } cases[] = {
        {"main/market/buyers/buy", {"main/bar/market/open"}},
        {"main/beta/spawn-rate/buy", {"main/particles", "particles/beta", "main/bar/beta/open"}},
        {"research/tier-1/research-1/buy",
         {"main/bar/upgrades/open", "main/upgrades/research", "research/tabs/group-1", "research/tier-1/fold"}},
        // The fold's own heading needs no fold opened; tier 12 is in the second group of ten.
        {"research/tier-12/fold", {"main/bar/upgrades/open", "main/upgrades/research", "research/tabs/group-2"}},
        {"data-cubes/tier-1/milestone-1/buy",
         {"main/bar/reset/open", "reset-simulation/data-cubes", "data-cubes/tabs/milestones",
          "data-cubes/tier-1/fold"}},
        {"main/sell", {}},
    };
    for (const auto& [target, way] : cases) EXPECT_THAT(routes.To(target), ElementsAre(way)) << target;

    // The automations open from the player menu, and from the main screen's own button where the player has one.
    EXPECT_THAT(routes.To("automation/particles/alpha/settings/switch"),
                ElementsAre(Route{"main/player", "player/automation"}, Route{"main/automations"}));
}

// A menu that the game builds is reached by the taps of its route alone, and each tap gets where it was recorded to.
TEST(Routes, OpenEveryBuiltMenu) {
    TestGame game = TestGame::AtLevel(30);
    game.mm.TalentsP = game.mm.CBadgesP = game.mm.SingularityP = game.mm.LabP = game.mm.ArchiveP = game.mm.InstP =
        game.mm.EgeP = game.mm.CoTP = game.mm.CorvusP = game.mm.TiberiusP = game.mm.GCorpP = game.mm.OuroborosP = true;
    game.mm.SharesBought = 100;       // the loop techs open at five shares, the Zagreus project at a hundred
    game.mm.GammaRank = 1;            // the modules' door opens at the first rank
    game.mm.TaskButtonActive = true;  // the task center opens for a task that waits
    game.mm.PItemClaimed[3] = true;   // the vortex vault's item
    game.mm.Perk_R[1] = true;         // a first event, whose prism bought a perk, opens the perk tree
    game.mm.PlayerLevel = 5000;       // the token shop's growth tab, with the hauler mine bought
    game.mm.TokenSubMenusUnlocked = game.mm.haulerMineUnlocked = true;
    game.platform.Settings["event"] = "december";  // the present hunt's menu opens while the hunt is on
    game.mm.EventMan->CheckEvents();
    game.Refresh();
    const Routes routes = RoutesOf(game);
    int built = 0;
    for (const MenuRow& row : MenuRows()) {
        const Node* panel = game.mm.MN->PanelOf(row.Id);
        if (!panel) continue;
        if (row.Parent && !game.mm.MN->PanelOf(*row.Parent)) continue;  // its door is in a menu not built yet
        SCOPED_TRACE(row.Title);
        ++built;
        BackToMainScreen(game);
        const std::vector<Route> ways = routes.To(panel->Path());
        ASSERT_FALSE(ways.empty());
        for (const std::string& step : ways.front()) {
            game.Tap(step);
            EXPECT_NO_THROW(routes.CheckArrived(step)) << step;
        }
        EXPECT_TRUE(game.mm.MN->IsOpen(row.Id));
    }
    EXPECT_GE(built, 18);
}

// The late game that the monkey and --late start from counts the Data Cube milestones it marks bought, so that
// milestone 4's divider of the scientists' price is theirs, not a division by none.
TEST(Routes, LateGameCountsTheMilestonesItMarks) {
    FakePlatform machine;
    machine.Files[std::string(MainFile)] = LateGameSave(machine.Clock);
    TestGame game(std::move(machine));
    game.PassTitle();
    EXPECT_EQ(game.mm.DCMsPurchased, 30);
    const BD divider = game.mm.DCU->DCUBonus(4);
    EXPECT_TRUE(IsFinite(divider) && divider > 1) << divider.ToDouble();
}

// The veteran's game that the monkey starts from with --open loads with every layer as it was saved, and each of its
// menus opens by the taps of its route alone.
TEST(Routes, OpenEveryMenuOfTheGameWithEveryLayerOpen) {
    FakePlatform machine;
    machine.Files[std::string(MainFile)] = OpenGameSave(machine.Clock);
    machine.Settings["event"] = "december";  // the present hunt's menu opens while the hunt is on
    TestGame game(std::move(machine));
    game.PassTitle();
    const MM& mm = game.mm;
    const struct {
        std::string_view Layer;
        bool Open;
    } layers[] = {
        {"the station", mm.LabP && mm.MoraleP && mm.ArchiveP && mm.OutpostP && mm.InstP && mm.FoundP && mm.CoTP},
        {"the Egetuarium's trades", mm.EgeP && mm.EgeDCTradesP},
        {"the infinity menus", mm.IUDCInfP && mm.InfESP && mm.InfUSP},
        {"the shops' tabs", mm.CrystalSubMenusUnlocked && mm.TokenSubMenusUnlocked},
        {"a few Gamma Ranks", mm.GCorpP && mm.GammaRank >= 2 && mm.GammaRank < 10},
        {"several events, their prisms spent", mm.TotalSEsDone >= 10 && mm.ChargedPrisms == 0 && mm.PItemClaimed[3]},
        {"Corvus and the colony", mm.CorvusP && mm.BeaconP && mm.TiberiusP},
        {"the Zagreus project", mm.OuroborosP && mm.SharesBought > 100 && mm.ZagreusUnlocked},
        {"the hauler mine", mm.PlayerLevel == 5000 && mm.haulerMineUnlocked},
        {"a task", mm.TaskButtonActive},
    };
    for (const auto& [layer, open] : layers) EXPECT_TRUE(open) << layer;

    const Routes routes = RoutesOf(game);
    for (const MenuRow& row : MenuRows()) {
        SCOPED_TRACE(row.Title);
        BackToMainScreen(game);
        const std::vector<Route> ways = routes.To(game.mm.MN->PanelOf(row.Id)->Path());
        for (const std::string& step : ways.front()) game.Tap(step);
        EXPECT_TRUE(game.mm.MN->IsOpen(row.Id));
    }
}

TEST(Routes, FailLoudlyWhereTheGameKnowsNoWay) {
    TestGame game = TestGame::AtLevel(30);
    Node& root = game.scene.Root();

    // A hidden panel whose only recorded way in lies inside it. (Every menu has its opener now, so a menu with none
    // can't be made; this is the way round that a forgotten opener leaves.)
    Node& panel = root.Add(std::make_shared<Node>());
    panel.SetName("lonely");
    auto& close = dynamic_cast<Button&>(panel.Add(std::make_shared<Button>()));
    close.SetName("close");
    auto& door = dynamic_cast<Button&>(panel.Add(std::make_shared<Button>()));
    door.SetName("door");
    panel.Hide();
    game.mm.MN->Leads(door, panel);

    // A button recorded as opening a menu, whose tap does nothing.
    auto& dud = dynamic_cast<Button&>(root.Add(std::make_shared<Button>()));
    dud.SetName("dud");
    game.mm.MN->Leads(dud, Menu::Achievements);

    const Routes routes = RoutesOf(game);
    EXPECT_THROW((void)routes.To("lonely/close"), BrokenRoute);
    EXPECT_THROW((void)routes.To("no/such/button"), BrokenRoute);
    game.Tap("dud");
    EXPECT_THROW(routes.CheckArrived("dud"), BrokenRoute);
    EXPECT_NO_THROW(routes.CheckArrived("main/sell"));  // leads nowhere in particular
}

}  // namespace orvak
