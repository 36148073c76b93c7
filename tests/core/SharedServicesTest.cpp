#include <gmock/gmock.h>

#include "core/Drifter.h"
#include "core/GeneralFunctionManager.h"
#include "core/MaxBuyCircle.h"
#include "core/Rainbow.h"
#include "core/SmallPieces.h"
#include "harness/TestScene.h"
#include "kit/Basics.h"

namespace orvak {
namespace {

struct Services : testing::Test {
    TestScene ui;
    MM mm{ui.scene};
};

}  // namespace

TEST_F(Services, APressIsATapThenNothingThenABuyMax) {
    MaxBuyCircleWidgets widgets;
    ui.Add(MaxBuyCircleScreen(widgets));
    MaxBuyCircle circle(mm, widgets);
    auto& button = static_cast<Button&>(ui.Add(View::Of<Button>().Named("buy")));
    std::string bought;
    circle.MBC.Bind(button, [&] { bought += "max"; });
    button.OnClick += [&] { bought += circle.MBCDelay() ? "" : "one"; };

    const struct {
        bool HasItem;
        Seconds Held;
        std::string Bought;
    } cases[] = {{true, 0.3s, "one"}, {true, 0.9s, ""}, {true, 1.1s, "max"}, {true, 5s, "max"}, {false, 5s, "one"}};
    for (const auto& [hasItem, held, expected] : cases) {
        bought.clear();
        mm.PItem[15] = hasItem;
        ui.Hold("buy", held);
        EXPECT_EQ(bought, expected) << held.count();
    }

    mm.PItem[15] = true;
    ui.Hold("buy", 0.75s);
    EXPECT_NEAR(widgets.MaxBuyCircleImage->Fill(), 0.5, 0.05);
    ui.Run(0.3s);
    EXPECT_TRUE(circle.MBCDelay());
    ui.Run(0.1s);
    EXPECT_FALSE(circle.MBCDelay());
}

TEST_F(Services, TheCircleShowsForTheWholeHoldEvenWhenItCannotFill) {
    MaxBuyCircleWidgets widgets;
    ui.Add(MaxBuyCircleScreen(widgets));
    MaxBuyCircle circle(mm, widgets);
    auto& button = static_cast<Button&>(ui.Add(View::Of<Button>().Named("buy")));
    circle.MBC.Bind(button, [] {});

    for (const bool hasItem : {false, true}) {
        mm.PItem[15] = hasItem;
        ui.Press("buy");
        ui.Run(0.2s);
        EXPECT_TRUE(widgets.MaxBuyCircleObj->IsActive()) << hasItem;
        EXPECT_EQ(widgets.MaxBuyCircleImage->Fill(), 0) << hasItem;
        ui.Run(1s);
        EXPECT_TRUE(widgets.MaxBuyCircleObj->IsActive() || hasItem) << "no item: the hold never ends by itself";
        ui.Release();
        ui.Run(0.1s);
        EXPECT_FALSE(widgets.MaxBuyCircleObj->IsActive()) << hasItem;
    }
}

TEST_F(Services, AHoldEndsWhenItsButtonGoesAndMayHaveNothingToDo) {
    MaxBuyCircleWidgets widgets;
    ui.Add(MaxBuyCircleScreen(widgets));
    MaxBuyCircle circle(mm, widgets);
    auto& button = static_cast<Button&>(ui.Add(View::Of<Button>().Named("camera")));
    int held = 0;
    circle.SS.Bind(button, [&] { ++held; });

    ui.Press("camera");
    ui.Run(0.5s);
    button.Hide();
    ui.Run(1s);
    ui.Release();
    EXPECT_EQ(held, 0);
    EXPECT_FALSE(circle.SS.IsRunning());

    circle.SS.Start({});
    ui.Run(1.5s);
    EXPECT_FALSE(circle.SS.IsRunning());
}

TEST_F(Services, LevelUpBoxesFillTheirColumnFromTheTopAndFollowTheOptions) {
    LevelUpWidgets widgets;
    ui.Add(ParticleAreaLevelUpBoxes(widgets));
    ui.Add(MenuLevelUpBoxes(widgets));
    GeneralFunctionManager boxes(mm, widgets, [] { return true; });
    mm.LUB_AnchorAuto = mm.ParticlePanelNormal = true;
    boxes.SetLUB_Condition();
    EXPECT_EQ(widgets.LUBAnchorPanel->GetLayout().Height, 630);

    boxes.LevelFX(BULevelFX, 1234);
    boxes.LevelFX(EPLevelFX, 0);
    boxes.LevelFX(LABLevelFX[1], 1);
    boxes.LevelFX(StatLevelFX[Particle::Beta][3], 5);
    EXPECT_EQ(ui.Text("level-ups"), "+1,234 BUYERS");
    ui.Run(0.1s);
    EXPECT_EQ(ui.Text("level-ups"), "+1,234 BUYERS | +5 BETA SPHERE SIZE");
    EXPECT_EQ(ui.Text("menu-level-ups"), "");

    // A flood is dropped rather than queued.
    for (int i = 0; i < 500; ++i) boxes.LevelFX(EPLevelFX, 1);
    ui.Run(3s);
    EXPECT_EQ(ui.Text("level-ups"), "");
}

// An automation buying Alpha's spawn rate fourteen times in a round fills one box that counts up, and each purchase
// keeps it up its full time (0.6 s scrolling) again.
TEST_F(Services, ALineThatBuysAgainAddsToItsOwnBox) {
    LevelUpWidgets widgets;
    ui.Add(ParticleAreaLevelUpBoxes(widgets));
    ui.Add(MenuLevelUpBoxes(widgets));
    GeneralFunctionManager boxes(mm, widgets, [] { return true; });
    boxes.SetLUB_Condition();

    for (int round = 0; round < 14; ++round) boxes.LevelFX(StatLevelFX[Particle::Alpha][0], 1);
    boxes.LevelFX(BULevelFX, 2);
    boxes.LevelFX(BULevelFX, 3);  // still waiting for its box
    ui.Run(0.1s);
    EXPECT_EQ(ui.Text("level-ups"), "+14 ALPHA SPAWN RATE | +5 BUYERS");

    ui.Run(0.4s);
    boxes.LevelFX(StatLevelFX[Particle::Alpha][0], 1);
    EXPECT_EQ(ui.Text("level-ups"), "+15 ALPHA SPAWN RATE | +5 BUYERS");
    ui.Run(0.3s);
    EXPECT_EQ(ui.Text("level-ups"), "+15 ALPHA SPAWN RATE");
    ui.Run(0.5s);
    EXPECT_EQ(ui.Text("level-ups"), "");

    // Gone, the line takes a new box that counts afresh.
    boxes.LevelFX(StatLevelFX[Particle::Alpha][0], 1);
    EXPECT_EQ(ui.Text("level-ups"), "+1 ALPHA SPAWN RATE");
}

// The particle area's boxes belong to the main screen: a menu over it holds them back, the menus' own come at once.
TEST_F(Services, LevelUpBoxesWaitUnderAMenuAndAreDroppedIfItStays) {
    LevelUpWidgets widgets;
    ui.Add(ParticleAreaLevelUpBoxes(widgets));
    ui.Add(MenuLevelUpBoxes(widgets));
    bool onMainScreen = true;
    GeneralFunctionManager boxes(mm, widgets, [&] { return onMainScreen; });
    mm.LUBm_Enabled = true;
    boxes.SetLUB_Condition();

    onMainScreen = false;
    boxes.LevelFX(BULevelFX, 2);
    boxes.LevelFX(LABLevelFX[1], 1);
    ui.Run(0.4s);
    EXPECT_EQ(ui.Text("level-ups"), "");
    EXPECT_EQ(ui.Text("menu-level-ups"), "+1 SCIENTIST");

    // Closed in time: the box is the top one, as if it had never waited.
    onMainScreen = true;
    ui.Run(0.1s);
    EXPECT_EQ(ui.Text("level-ups"), "+2 BUYERS");
    EXPECT_TRUE(widgets.ParticleArea.All[0].LUBox->IsActive());

    // A menu that stays open outlasts the five passes, and the message is gone when it closes.
    ui.Run(1s);
    onMainScreen = false;
    boxes.LevelFX(EPLevelFX, 3);
    ui.Run(3s);
    onMainScreen = true;
    ui.Run(0.5s);
    EXPECT_EQ(ui.Text("level-ups"), "");
}

TEST_F(Services, AnExitButtonKeepsMovingAndStaysOnTheCanvas) {
    Node& node = ui.Add(Column().Size(100));
    int icon = 0;
    ScreenSaver exit(
        ui.scene, node, [] { return true; }, [&](int index) { icon = index; });
    Point least{1e9, 1e9}, most;
    for (int second = 0; second < 600; ++second) {
        ui.Frame(1s);
        const Point at = node.GetPose().Offset;
        least = {std::min(least.X, at.X), std::min(least.Y, at.Y)};
        most = {std::max(most.X, at.X), std::max(most.Y, at.Y)};
    }
    using testing::AllOf, testing::Ge, testing::Le;
    EXPECT_THAT(icon, AllOf(Ge(1), Le(31)));
    EXPECT_THAT(least.X, AllOf(Ge(100), Le(200)));
    EXPECT_THAT(most.X, AllOf(Ge(880), Le(980)));
    EXPECT_THAT(most.Y, AllOf(Ge(1670), Le(1770)));
}

// Fast, a node is braked; slow, it is kicked, and at a standstill kicked both ways. The exit button's softest pushes
// back, toward the top left, are a step or two harder than forward. Drawn at the least and at the most of each range.
TEST_F(Services, ADrifterIsBrakedWhenFastAndKickedWhenSlow) {
    Node& plainNode = ui.Add(Column().Size(100));
    Node& exitNode = ui.Add(Column().Size(100));
    ScreenSaver plain(ui.scene, plainNode, [] { return false; });
    ScreenSaver exit(
        ui.scene, exitNode, [] { return false; }, [](int) {});
    const struct {
        ScreenSaver& drifter;
        float speed;
        float least, most;
    } cases[] = {
        {plain, 100, -50, -140}, {plain, -100, 50, 140}, {plain, 5, 50, 140},   {plain, -5, -50, -140},
        {plain, 0, 0, 0},        {exit, 200, -51, -140}, {exit, -200, 50, 140}, {exit, 10, 200, 560},
        {exit, -10, -202, -560}, {exit, 0, -2, 0},       {exit, 90, 0, 0},
    };
    for (const auto& push : cases) {
        ui.platform.NextRandoms = {0, 0};
        EXPECT_EQ(push.drifter.PushFor(push.speed), push.least) << push.speed;
        ui.platform.NextRandoms = {0.9999999, 0.9999999};
        EXPECT_EQ(push.drifter.PushFor(push.speed), push.most) << push.speed;
    }
}

// A screen saver's node comes in a fiftieth of a second after it is shown, in its new place.
TEST_F(Services, AScreenSaversNodeComesInOnceItIsPlaced) {
    Node& node = ui.Add(Column().Size(100).Hidden());
    ScreenSaver drifter(ui.scene, node, [] { return true; });
    ui.Frame();
    node.Show();
    EXPECT_EQ(node.Alpha(), 0);
    ui.Run(0.05s);
    EXPECT_EQ(node.Alpha(), 1);
}

TEST_F(Services, APerksOverlayIsGreyUntilBoughtThenTurnsWhileTheTreeIsOpen) {
    auto& overlay = static_cast<Image&>(ui.Add(View::Of<Image>()));
    bool open = true;
    Rainbow rainbow(mm, overlay, {.IPnumber = 1}, [&] { return open; });
    ui.Frame();
    EXPECT_EQ(overlay.ShownColor().Hex(), "#404040FF");

    // Ten steps of 0.012 are a hue of 43.2 degrees.
    mm.InfPLvl[1] = 30;
    for (int step = 0; step < 10; ++step) ui.Frame();
    open = false;
    ui.Run(1s);
    EXPECT_EQ(overlay.ShownColor().Hex(), "#FFB800FF");
}

TEST_F(Services, OnlyALinkWithAnAddressHasAButton) {
    ui.platform.Settings["links/support"] = "mailto:help@example.org";
    EXPECT_EQ(ui.Add(Column(Links(ui.platform))).Children().size(), 1u);
    ui.Tap("support");
    EXPECT_THAT(ui.platform.OpenedLinks, testing::ElementsAre("mailto:help@example.org"));
}

TEST_F(Services, TheAvatarFollowsTheGenderAndTheBarrelItsAge) {
    mm.GenderF = true;
    const View avatar = AvatarBox(mm, 100);
    ui.Add(avatar);
    EXPECT_EQ(IconIn(avatar).GetSurface().Picture, "woman");
    avatar.As().Hide();
    mm.GenderF = false;
    avatar.As().Show();
    EXPECT_EQ(IconIn(avatar).GetSurface().Picture, "person");

    for (const auto& [age, leaks] : {std::pair{259199s, 0u}, {259200s, 1u}, {864000s, 3u}}) {
        EXPECT_EQ(EpsiBarrel(age).As().Children().size() - 1, leaks);
    }
}

}  // namespace orvak
