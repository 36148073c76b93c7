/*
 * Works the options menu by taps and slides and checks that a choice reaches the main screen, the
 * platform, the particle effects and the save. Most tests open a page with OpenOptions, change
 * something, go back with CloseOptions and measure or read the main screen. Options tied to a
 * feature are unlocked by setting flags in game.mm directly. The Presets fixture takes another way
 * in, by holding the market's bulk button, and checks how the list of bulk amounts is edited and
 * when it starts to count.
 */
#include <gtest/gtest.h>

#include "core/MaxBuyCircle.h"
#include "effects/VFXManager.h"
#include "harness/TestGame.h"
#include "particles/BulkBuy.h"
#include "save/SaveDocument.h"
#include "save/SaveSystem.h"
#include "ui/Customization.h"
#include "ui/MenuNavigator.h"
#include "ui/options/OptionsMenu.h"

namespace orvak {
namespace {

// Has to start where the settings button can be tapped, since it goes through the settings to the
// options and then picks the page by its tab.
void OpenOptions(TestGame& game, const std::string& page) {
    game.Tap("main/settings");
    game.Tap("settings/options");
    game.Tap("options/tabs/" + page);
}

// Undoes OpenOptions: the first Back leaves the options, the second the settings beneath them.
void CloseOptions(TestGame& game) {
    game.Back();
    game.Back();
}

Point SizeOf(TestGame& game, std::string_view path) {
    const Layout& layout = game.Find(path).GetLayout();
    return {layout.Width, layout.Height};
}

TEST(Options, TheResourceListFollowsItsStyleAndItsGains) {
    TestGame game = TestGame::AtLevel(3);
    // The size before any choice, as the yardstick for the changes below: the mini style lowers
    // the energy row from 60 to 45 but leaves the cash row at 60.
    EXPECT_EQ(SizeOf(game, "main/energy"), (Point{390, 60}));

    game.mm.Premium = 12;
    OpenOptions(game, "screen");
    game.Tap("options/list/mini");
    game.Tap("options/gains/hour");
    game.Tap("options/premium");
    CloseOptions(game);
    EXPECT_EQ(SizeOf(game, "main/cash"), (Point{455, 60}));
    EXPECT_EQ(SizeOf(game, "main/energy"), (Point{390, 45}));
    EXPECT_TRUE(game.Text("main/energy").starts_with("A | "));
    EXPECT_TRUE(game.Text("main/energy/rate").ends_with("/h"));
    EXPECT_EQ(game.Text("main/crystal-amount/amount"), "12");

    OpenOptions(game, "screen");
    game.Tap("options/gains/off");
    game.Tap("options/collapsible");
    CloseOptions(game);
    EXPECT_FALSE(game.Shows("main/energy/rate"));
    // Only the list's button narrows; the rows keep their widths.
    EXPECT_EQ(SizeOf(game, "main/collapse"), (Point{230, 45}));
    EXPECT_EQ(SizeOf(game, "main/cash"), (Point{455, 60}));
    EXPECT_EQ(SizeOf(game, "main/energy"), (Point{390, 45}));
}

TEST(Options, StayAwakeTellsThePlatformAsItIsSwitchedAndLoaded) {
    TestGame game = TestGame::AtLevel(3);
    EXPECT_FALSE(game.platform.ScreenKeptAwake) << "a new game lets the screen sleep";
    OpenOptions(game, "misc");
    game.Tap("options/stay-awake");
    EXPECT_TRUE(game.platform.ScreenKeptAwake);
    // Taken while the option is on. It is then switched off, so loading this string is what must
    // turn the platform's setting on again, without a tap on the option.
    const std::string awake = game.mm.SS->CreateSimpleSaveString();
    game.Tap("options/stay-awake");
    EXPECT_FALSE(game.platform.ScreenKeptAwake);

    ASSERT_TRUE(game.mm.SS->LoadByCloud(awake));
    EXPECT_TRUE(game.platform.ScreenKeptAwake);
}

TEST(Options, PanelsTakeTheirHeightAndTheQuickChangePanelStaysWhileLocked) {
    TestGame game = TestGame::AtLevel(3);
    // The quick-change options are locked without this item, so it must be owned before the page's
    // cards are tapped.
    game.mm.PItem[3] = true;
    OpenOptions(game, "panels");
    game.Tap("options/panel/compact");
    game.Tap("options/quick-side/left");
    game.Tap("options/quick-lock");
    CloseOptions(game);
    EXPECT_EQ(SizeOf(game, "main/market").Y, 590);
    // The lock keeps the panel up after the options close, on the chosen side. Further down, the
    // second tap on the lock releases it and the panel is gone.
    EXPECT_TRUE(game.Shows("main/quick-left"));
    EXPECT_FALSE(game.Shows("main/quick"));

    OpenOptions(game, "panels");
    game.Tap("options/quick-lock");
    CloseOptions(game);
    EXPECT_FALSE(game.Shows("main/quick-left"));
}

TEST(Options, NotationAndHoldTimesTakeEffectAtOnce) {
    TestGame game = TestGame::AtLevel(3);
    game.mm.Cash_Amt = 2500;
    OpenOptions(game, "misc");
    // The threshold can't be tapped until scientific notation is chosen, so the tap on the
    // notation has to come before the one on 1e3.
    EXPECT_FALSE(game.CanTap("options/threshold/1e3"));
    game.Tap("options/notation/scientific");
    game.Tap("options/max-delay/0.2s");
    game.Tap("options/max-confirm/1s");
    // The default threshold lies just under 100000, which would leave 2500 in plain digits. With
    // 1e3 it is written as 2.50e3, and the laboratory's price of 2000 as 2.00e3.
    game.Tap("options/threshold/1e3");
    EXPECT_EQ(game.Text("options/hold-delay"), "Hold-to-buy delay | 0.50s");
    game.Slide("options/hold-delay/slider", 0.58);
    EXPECT_EQ(game.Text("options/hold-delay"), "Hold-to-buy delay | 0.58s");
    CloseOptions(game);

    EXPECT_EQ(game.Text("main/cash/amount"), "2.50e3");
    // The unlock prices are written when an unlock or an option changes, and not again before they are shown.
    game.Tap("main/bar/upgrades/open");
    EXPECT_EQ(game.Text("main/upgrades/laboratory/lock/buy"), "2.00e3");
    // The delay is stored in hundredths of a second, so 0.58 on the slider becomes 58.
    EXPECT_EQ(game.mm.holdToBuyDelay, 58);
    EXPECT_EQ(game.mm.MBC->MBC.Lengths.Delay, Seconds(0.2));
    EXPECT_EQ(game.mm.MBC->MBC.Lengths.Confirm, 1s);
}

// For each card the test opens its page, sees it hidden, sets the one flag that its feature
// depends on and sees it appear. The lambdas capture nothing, so they convert to the plain
// function pointer in the table.
TEST(Options, AnOptionIsOfferedOnceItsFeatureIsUnlocked) {
    const struct {
        std::string Page, Card;
        void (*Unlock)(MM&);
    } cases[] = {
        {"screen", "bot-timers", [](MM& mm) { mm.L2UpgAdsPremP = true; }},
        {"screen", "automations", [](MM& mm) { mm.L3AutoExCenChestsP = true; }},
        {"screen", "swap", [](MM& mm) { mm.L4CameraTasksToolbeltP = true; }},
        {"panels", "ribbon", [](MM& mm) { mm.PItem[3] = true; }},
        {"panels", "quick-nav", [](MM& mm) { mm.PItem[4] = true; }},
        {"misc", "presets", [](MM& mm) { mm.PItem[5] = true; }},
        {"misc", "saver-tasks", [](MM& mm) { mm.hasUsedCameraMode = true; }},
    };
    TestGame game = TestGame::AtLevel(1);
    // Cleared so that the saver-tasks card starts out hidden; otherwise the last case would fail
    // before its unlock runs.
    game.mm.hasUsedCameraMode = false;
    OpenOptions(game, "screen");
    for (const auto& [page, card, unlock] : cases) {
        game.Tap("options/tabs/" + page);
        EXPECT_FALSE(game.Shows("options/" + card)) << card;
        unlock(game.mm);
        // The flags are changed behind the menu's back, so it has to be told to look at them again
        // before the card can show.
        game.mm.CUST->CheckAccess();
        EXPECT_TRUE(game.Shows("options/" + card)) << card;
    }
}

TEST(Options, LandscapeNarrowsTheMenusOnlyOnASquatScreen) {
    TestGame game = TestGame::AtLevel(3);
    const auto menuWidth = [&] { return game.Find("settings").GetLayout(true).MaxWidth; };
    const Effect& effect = game.mm.RM->EffectOf(Particle::Alpha);
    // About 1.6 times as wide as high, squat enough for the landscape option to be offered. The
    // canvas set further down is about 2.17 times as wide as high, where it no longer is.
    game.scene.SetCanvasSize({3072, 1920});
    OpenOptions(game, "panels");
    EXPECT_TRUE(effect.IsPaused());

    game.Tap("options/landscape");
    game.Tap("options/menu-width/wide");
    EXPECT_EQ(menuWidth(), 1500);
    // A menu held to 1500 on a canvas 3072 wide leaves part of the main screen in view, so the
    // particles run again. The background option pauses them even so.
    EXPECT_FALSE(effect.IsPaused());
    game.Tap("options/background");
    EXPECT_TRUE(effect.IsPaused());

    game.scene.SetCanvasSize({4166, 1920});
    EXPECT_EQ(menuWidth(), 0);
    EXPECT_FALSE(game.Shows("options/landscape"));
    // On the wider canvas the option has no effect and isn't shown, but the choice itself must be
    // kept, so that it counts again when the screen is squat.
    EXPECT_TRUE(game.mm.Landscape_On);
}

TEST(Options, TheTradeRatioCountsOnlyWithTheFastBuy) {
    TestGame game = TestGame::AtLevel(3);
    OpenOptions(game, "fast-buy");
    game.Tap("options/ratio/1:2");
    // The choice of 1:2 is stored, but without item 6 the ratio stays at 1. Once the item is
    // owned, the same choice counts as 0.5 with no further tap.
    EXPECT_EQ(game.mm.CUST->FBRatio(), 1);
    game.mm.PItem[6] = true;
    EXPECT_EQ(game.mm.CUST->FBRatio(), 0.5);
}

// The trade ratio's title says whether the fast buy makes trades; the camera's return button says whether it comes.
TEST(Options, SomeOptionsSayHowTheyStandInWords) {
    TestGame game = TestGame::AtLevel(3);
    game.mm.hasUsedCameraMode = true;
    OpenOptions(game, "fast-buy");
    const struct {
        bool Trades;
        std::string Title;
    } titles[] = {{false, "AP/DC Trade Ratio\n<color=#FF4040>DISABLED</color>"},
                  {true, "AP/DC Trade Ratio\n<color=#75B38E>ENABLED</color>"}};
    for (const auto& [trades, title] : titles) {
        // Taps only if the switch isn't already where this round wants it, so the test doesn't
        // depend on the default. The second round always taps, which proves that the title
        // follows.
        if (game.mm.FBTradesBool != trades) game.Tap("options/trades");
        EXPECT_EQ(game.mm.FBTradesBool, trades);
        EXPECT_EQ(game.Find<Label>("options/ratio/title").Text(), title);
    }

    game.Tap("options/tabs/misc");
    const struct {
        bool Disabled;
        std::string Shown;
    } cases[] = {{false, "Return button in camera mode | ON"}, {true, "Return button in camera mode | OFF"}};
    for (const auto& [disabled, shown] : cases) {
        // The flag is stored the other way round from what the button says: true means disabled
        // and is shown as OFF.
        if (game.mm.returnButtonInCameraModeDisabled != disabled) game.Tap("options/camera-return");
        EXPECT_EQ(game.mm.returnButtonInCameraModeDisabled, disabled);
        EXPECT_EQ(game.Text("options/camera-return"), shown);
    }
}

TEST(Options, EveryChoiceSurvivesTheSave) {
    TestGame game = TestGame::AtLevel(5);
    // Owning these items, like having used the camera, unlocks the cards that would otherwise be
    // held back, so their choices can be changed too.
    for (const int item : {3, 4, 5, 6}) game.mm.PItem[item] = true;
    game.mm.hasUsedCameraMode = true;
    for (const OptionSection& section : OptionSections()) {
        for (const OptionEntry& entry : section.Entries) {
            // Moves the group one step on from its present choice, so that what is saved differs
            // from what a new game would have anyway.
            if (entry.Group) game.mm.CUST->ChooseNext(*entry.Group);
            // An entry may name its flag under On or under Off; a null member pointer tests as
            // false, so an entry with neither is skipped. The flag is flipped rather than set,
            // since some start out on.
            if (const OptionFlag flag = entry.On ? entry.On : entry.Off) game.mm.CUST->Set(flag, !(game.mm.*flag));
        }
    }
    // Three amounts, unlike the default four, so a load that falls back to the default list can't
    // pass.
    game.mm.bulkBuyPresetValues = {7, 1000, 2};
    game.mm.holdToBuyDelay = 58;

    auto saved = DecodeDocument(EncodeDocument(game.mm).Json, {});
    ASSERT_TRUE(saved);
    TestGame again = TestGame::From(saved->State);
    // Copies just the OptionState part of the game, as the comparison below looks at that part of
    // the loaded game alone; the rest of the state may differ after a start.
    OptionState expected = game.mm;
    expected.WarningPanelDisabled = true;  // the warning that the choices turned on again is understood at the start
    EXPECT_TRUE(static_cast<OptionState&>(again.mm) == expected);
    // Neither the normal 60 nor the mini 45: the list style moved on by one step, and the loaded
    // game lays out its rows by it.
    EXPECT_EQ(SizeOf(again, "main/energy"), (Point{390, 55}));
}

struct Presets : testing::Test {
    using List = std::vector<int>;

    // Item 5 has to be owned before the hold, as the presets are offered only with it. The hold on
    // the bulk button opens the options over the market sheet, without going through the settings.
    Presets() {
        game.mm.PItem[5] = true;
        game.Tap("main/bar/market/open");
        game.Hold("main/market/bulk", 1s);
    }

    TestGame game = TestGame::AtLevel(3);
    // A reference, so the tests see each edit as it happens. It must stay declared after game,
    // because members are initialised in that order and it binds to a part of game.
    const List& presets = game.mm.bulkBuyPresetValues;
};

TEST_F(Presets, AreEditedOverTheSheetAndCountOnceTheOptionsClose) {
    game.Tap("options/presets/lower");
    EXPECT_EQ(game.Text("options/presets/amount"), "New preset | x800 | x800 | x1000");
    game.Slide("options/presets/amount/slider", 950);
    game.Tap("options/presets/add");
    // Positions in Reorder count from 0 and those in the paths from 1. Adding 950 gives 1, 5, 10,
    // 25, 950; moving position 4 to 0 gives 950, 1, 5, 10, 25; removing the third then takes out
    // the 5.
    game.scene.GetInput().Reorder(game.Find("options/presets/list"), 4, 0);
    game.Tap("options/presets/list/3/remove");
    EXPECT_EQ(presets, (List{950, 1, 10, 25}));
    game.Tap("options/presets/reverse");
    EXPECT_EQ(game.Text("options/presets/list"), "x25 | x10 | x1 | x950");
    // The list now begins with 25, but the amount in use is still 1: edits don't count while the
    // options are open. Closing them takes up the first preset, hence x25 below.
    EXPECT_EQ(game.mm.BB->BBval, 1);

    // A single Back is enough here, because the options were opened straight from the sheet; the
    // market is in view again and the particles run.
    game.Back();
    EXPECT_EQ(game.Text("main/market/bulk"), "x25");
    EXPECT_TRUE(game.CanTap("main/market/bulk"));
    EXPECT_FALSE(game.mm.RM->EffectOf(Particle::Alpha).IsPaused());
}

TEST_F(Presets, AreAtMostEightAndNeverNone) {
    // Four more on top of the default four make eight, and then the button takes no more taps.
    for (int i = 0; i < 4; ++i) game.Tap("options/presets/add");
    EXPECT_FALSE(game.CanTap("options/presets/add"));
    game.Tap("options/presets/default");
    EXPECT_EQ(presets, (List{1, 5, 10, 25}));

    // The rest of the list moves up after a removal, so removing position 1 four times empties it.
    for (int i = 0; i < 4; ++i) game.Tap("options/presets/list/1/remove");
    EXPECT_TRUE(presets.empty());
    // An empty list is allowed while editing; closing the options is what puts the four default
    // amounts back.
    game.Back();
    EXPECT_EQ(presets, (List{1, 5, 10, 25}));
}

}  // namespace
}  // namespace orvak
