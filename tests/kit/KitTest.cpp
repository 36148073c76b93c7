/*
 * Builds small pieces of the kit's interface and checks what a player could read, see and tap.
 * Most tests put them in a TestScene, address nodes by slash-separated paths of names, and ask
 * what shows after a tap, so renaming a node breaks them. The contrast test needs no scene: it
 * reads the colours straight from the button's nodes.
 */
#include <gtest/gtest.h>

#include "harness/TestScene.h"
#include "kit/Kit.h"

namespace orvak {

TEST(Kit, APriceStaysReadableUnderEveryAccentAndTint) {
    for (const Motif& particle : theme::Particles) {
        const View view = BuyButton("buy", theme::Cash, particle.Accent);
        auto& button = view.As<SolidButton>();
        for (const std::uint32_t tint : {0x737373u, 0xA4A4A4u, 0xCBCBCBu, 0xFFFFFFu}) {
            button.SetTint(Color::Rgb(tint));
            // Read again after each tint, from the button's last child; the cast throws
            // std::bad_cast if that child is no longer a Label.
            const Color ink = dynamic_cast<Label&>(*button.Children().back()).Style().Ink;
            EXPECT_GE(Contrast(ink, button.ShownColor()), 4.5f) << particle.Icon << ' ' << tint;
        }
        EXPECT_GE(Contrast(theme::Legible(particle.Accent), theme::Card), 4.5f) << particle.Icon;
    }
}

TEST(Kit, TabsShowOnePageAndAFoldHidesItsRows) {
    TestScene ui;
    const View first = FoldGroup("tier", "TIER", theme::Accent, {TextButton("row", "Row")});
    const View second = Column().Named("second");
    ui.Add(Column({Tabs({{"a", "A", &first.As()}, {"b", "B", &second.As()}}), first, second}));

    EXPECT_FALSE(ui.Shows("second"));
    EXPECT_TRUE(ui.CanTap("tier/row"));
    ui.Tap("tier/fold");
    EXPECT_FALSE(ui.CanTap("tier/row"));
    ui.Tap("tabs/b");
    EXPECT_TRUE(ui.Shows("second"));
    EXPECT_FALSE(ui.Shows("tier"));
}

TEST(Kit, WhatIsAsideAFoldStaysInItsHeadingAndTakesItsOwnTaps) {
    TestScene ui;
    int bought = 0;
    const View fold = FoldGroup("tier", "TIER", theme::Accent, {TextButton("row", "Row")},
                                {SmallButton("buy-all", "Buy").OnClick([&] { ++bought; })});
    ui.Add(fold);
    ui.Tap("tier/fold");
    EXPECT_FALSE(fold.As<Fold>().IsOpen());
    // The fold is closed by now, so this also shows that the heading's button can be tapped while
    // the rows are hidden.
    ui.Tap("tier/fold/buy-all");
    EXPECT_EQ(bought, 1);
    EXPECT_FALSE(fold.As<Fold>().IsOpen()) << "the tap was the button's";
}

TEST(Kit, BackCancelsTheDialogBeforeItClosesTheMenu) {
    TestScene ui;
    PanelWidgets menu;
    ui.Add(FullMenu("menu", {}, menu)).Show();
    // The handler looks the dialog up when it runs, because the node doesn't exist yet while its
    // button is being built.
    Node& dialog = ui.Add(Dialog("sure", {.Buttons = {CancelButton().OnClick([&] { ui.Find("sure").Hide(); })}}));
    menu.Close->OnClick += [&] { menu.Panel->Hide(); };
    dialog.Show();

    ui.Back();
    EXPECT_FALSE(ui.Shows("sure"));
    EXPECT_TRUE(ui.Shows("menu"));
    ui.Back();
    EXPECT_FALSE(ui.Shows("menu"));
}

}  // namespace orvak
