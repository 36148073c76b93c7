// What a player taps again and again stays where it was: a purchase doesn't push the buttons under it, nor a rank-up
// the G-Point shop's doors, Sell Energy doesn't move with the sheets, and the tutorial's Continue doesn't move from
// page to page.

#include <functional>
#include <map>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "automation/Automation.h"
#include "gcorp/GCorp.h"
#include "harness/TestGame.h"
#include "records/Tutorial.h"
#include "reset/DCU.h"
#include "ui/MenuNavigator.h"
#include "viewer/Viewer.h"

namespace orvak {
namespace {

const QSize Sizes[] = {{360, 640}, {450, 950}, {1280, 800}};

std::string SizeName(QSize size) {
    return fmt::format("{}x{}", size.width(), size.height());
}

// Where every control that can be seen lies on the canvas.
using Places = std::map<const Node*, Rect>;

void AddPlaces(Geometry& geometry, const Node& node, Places& places) {
    if (!node.IsVisible()) return;
    const Kind kind = node.GetKind();
    if (kind == Kind::Button || kind == Kind::Toggle || kind == Kind::Slider) places[&node] = geometry.OnCanvas(node);
    for (const auto& child : node.Children()) AddPlaces(geometry, *child, places);
}

Places PlacesIn(Viewer& viewer, const Node& root) {
    Places places;
    AddPlaces(viewer.window.GetCanvas().GetGeometry(), root, places);
    return places;
}

struct Purchase {
    std::string_view Name;
    std::function<void(TestGame&)> Open;  // the list with the row in it, with enough to pay
    std::string Row, Tap;                 // the tap is in the row
};

void OpenResearch(TestGame& game) {
    game.PassStartUp();
    game.mm.PlayerLevel = 3;
    game.mm.hasOpenedUpgradeMenu = game.mm.hasOpenedResearchMenu = true;
    game.mm.Cash_Amt = 700'000;
    game.mm.TierOpenState_RSCH[2] = true;
    game.Refresh();
    game.Tap("main/bar/upgrades/open");
    game.Tap("main/upgrades/research");
}

void OpenMilestones(TestGame& game) {
    game.SkipToLevel(6);
    MM& mm = game.mm;
    mm.DC_Amt = 1e6;
    for (const int milestone : {1, 2, 3}) mm.DCU->BuyDCM(milestone);
    for (const int tier : {2, 3}) mm.TierOpenState_DCM[tier] = true;
    mm.DCU->CheckEverything();
    mm.DCU->OpenMenu();
}

// Auto Sell bought, Alpha bought but off, Beta not bought yet.
void OpenAutomations(TestGame& game) {
    game.SkipToLevel(5);
    MM& mm = game.mm;
    mm.hasOpenedAutomations = true;
    mm.UnlockedAllTime[Particle::Beta] = mm.Unlocked[Particle::Beta] = true;
    mm.AutoLvl[AutoRow::Sales] = 1;
    mm.AutoLvl[AutoRow::Alpha] = 2;
    mm.Cash_Amt = 1e8;
    game.Refresh();
    game.Tap("main/player");
    game.Tap("player/automation");
}

auto OpenSheet(std::string name) {
    return [=](TestGame& game) {
        game.SkipToLevel(5);
        game.mm.hasOpenedMarket = true;
        game.mm.Cash_Amt = 1e8;
        game.Tap(fmt::format("main/bar/{}/open", name));
    };
}

// At each size, every control below the row is where it was before the purchase, and so is the row's foot.
TEST(StayingPut, ABuyInARowMovesNoButtonBelowIt) {
    // Rows whose words are taller than their buttons: a line more would show.
    const Purchase purchases[] = {
        {"research", OpenResearch, "research/tier-1/research-2", "buy"},
        {"milestone", OpenMilestones, "data-cubes/tier-2/milestone-4", "buy"},
        {"automation bought", OpenAutomations, "automation/particles/beta", "buy"},
        {"automation switched on", OpenAutomations, "automation/particles/alpha", "settings/switch"},
        {"particle line", OpenSheet("alpha"), "main/alpha/spawn-rate", "buy"},
        {"market line", OpenSheet("market"), "main/market/buyers", "buy"},
    };
    for (const QSize size : Sizes) {
        for (const auto& [name, open, row, tap] : purchases) {
            const std::string where = fmt::format("{} at {}", name, SizeName(size));
            TestGame game;
            Viewer viewer(game, size);
            open(game);
            viewer.Run(1s);
            Geometry& geometry = viewer.window.GetCanvas().GetGeometry();
            const Rect before = geometry.OnCanvas(game.Find(row));
            const Places placesBefore = PlacesIn(viewer, game.scene.Root());

            const std::string path = row + "/" + tap;
            ASSERT_TRUE(game.CanTap(path)) << where;
            game.Tap(path);
            viewer.Run(1s);
            const Places placesAfter = PlacesIn(viewer, game.scene.Root());

            const Rect after = geometry.OnCanvas(game.Find(row));
            EXPECT_EQ(after.Y + after.Height, before.Y + before.Height) << where;
            int below = 0;
            for (const auto& [control, place] : placesBefore) {
                if (place.Y < before.Y + before.Height || !placesAfter.contains(control)) continue;
                ++below;
                const Rect moved = placesAfter.at(control);
                if (moved == place) continue;
                ADD_FAILURE() << where << ": " << control->Path() << " went from " << place.Y << " to " << moved.Y;
                break;  // the first is enough to tell
            }
            EXPECT_GT(below, 0) << where << ": nothing lay below the row";
        }
    }
}

// A rank-up lies over the rank card: the card keeps its size and the shop's doors stay where they were.
TEST(StayingPut, TheRankUpMovesNothingInTheGPointShop) {
    for (const QSize size : Sizes) {
        TestGame game;
        Viewer viewer(game, size);
        game.SkipToLevel(30, true);
        MM& mm = game.mm;
        mm.Unlocked[Particle::Gamma] = true;
        mm.GCorpP = mm.GCorpPAT = mm.hasOpenedGCorp = true;
        mm.GpBaseBoughtLevel = mm.GpMultiBoughtLvl = mm.GpIntervalBoughtLevel = 1;
        game.Refresh();
        mm.MN->Open(Menu::GCorp);
        game.Tap("gcorp/shop");
        viewer.Run(1s);
        const std::string where = SizeName(size);
        ASSERT_FALSE(game.Shows("gp-shop/rank-card/rank-up")) << where;
        const QRectF card = viewer.Locate("gp-shop/rank-card"), modules = viewer.Locate("gp-shop/modules"),
                     companions = viewer.Locate("gp-shop/companions");

        mm.GPSpentAllTime = mm.GC->GpntsRankGoal();
        mm.GC->GRankBoxUpdater();
        viewer.Run(0.5s);
        ASSERT_TRUE(game.Shows("gp-shop/rank-card/rank-up")) << where;
        EXPECT_EQ(viewer.Locate("gp-shop/rank-card"), card) << where;
        EXPECT_EQ(viewer.Locate("gp-shop/modules"), modules) << where;
        EXPECT_EQ(viewer.Locate("gp-shop/companions"), companions) << where;
    }
}

// The bar's panels open above the sell row, which stays at the foot of the dock.
TEST(StayingPut, SellEnergyStaysWhicheverPanelIsOpen) {
    for (const QSize size : Sizes) {
        TestGame game;
        Viewer viewer(game, size);
        game.SkipToLevel(5);
        game.mm.hasOpenedMarket = game.mm.hasOpenedUpgradeMenu = true;
        viewer.Run(1s);
        const QRectF alone = viewer.Locate("main/sell");
        for (const char* panel : {"alpha", "market", "upgrades"}) {
            game.Tap(fmt::format("main/bar/{}/open", panel));
            viewer.Run(1s);
            EXPECT_EQ(viewer.Locate("main/sell"), alone) << panel << " at " << SizeName(size);
        }
    }
}

struct Sequence {
    std::string_view Name;
    Tutorial Which;
    std::function<void(TestGame&)> Start;
};

// Page by page, Continue stands where it stood on the pages before that put the panel at the same height: a page
// whose ring lies under the panel's usual place moves it up, and only such a page.
TEST(StayingPut, ContinueStaysFromPageToPage) {
    const Sequence sequences[] = {
        {"first day", Tutorial::FirstTime, [](TestGame& game) { game.StartFirstTutorial(); }},
        {"market", Tutorial::Market,
         [](TestGame& game) { game.StartTutorial("main/bar/market/open", Tutorial::Market, 4); }},
        {"camera", Tutorial::Camera, [](TestGame& game) { game.StartTutorial("main/camera", Tutorial::Camera, 4); }},
        {"reset", Tutorial::ResetSim, [](TestGame& game) { game.StartResetMenuTutorial(Tutorial::ResetSim); }},
    };
    for (const QSize size : Sizes) {
        for (const auto& [name, which, start] : sequences) {
            TestGame game;
            Viewer viewer(game, size);
            start(game);
            std::map<bool, QRectF> continueAt;  // by whether the page stands high
            const std::vector<TutorialPage>& pages = Tutorials()[which].Pages;
            for (std::size_t page = 0; page < pages.size(); ++page) {
                const std::string where = fmt::format("{} page {} at {}", name, page + 1, SizeName(size));
                while (game.CanTap("tutorial/skip")) game.Frame();
                viewer.Run(0.5s);
                ASSERT_TRUE(game.Shows("tutorial")) << where;
                if (game.Shows("tutorial/continue")) {
                    const QRectF at = viewer.Locate("tutorial/continue");
                    const auto [first, isFirst] = continueAt.try_emplace(pages[page].High, at);
                    if (!isFirst) {
                        EXPECT_EQ(at, first->second) << where;
                    }
                }
                if (page + 1 < pages.size()) game.TurnTutorialPage();
            }
        }
    }
}

}  // namespace
}  // namespace orvak
