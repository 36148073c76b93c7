/*
 * Checks the buttons that buy: price captions, tints, taps and holds. The fixture puts a button of
 * its own on the screen and registers a line for it, with a price, a currency and a level that the
 * tests can change freely. Most tests set the cash, press, let game time run, and compare the
 * levels or the recorded purchase sizes. PItem[15] switches a hold between two kinds, one that
 * buys in repeated steps and one that buys the most at once after a longer wait, and several tests
 * run through both. The last ones check when a button gets its tint.
 */
#include <gtest/gtest.h>

#include "automation/HoldToBuy.h"
#include "harness/TestGame.h"
#include "harness/TestScene.h"
#include "kit/Buttons.h"
#include "particles/BulkBuy.h"
#include "particles/Market.h"
#include "ui/BottomMenuHandler.h"
#include "ui/BuyLines.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

// A line of levels at 1 Cash each, on top of the game.
struct Buying : testing::Test {
    Buying() {
        const View button = BuyButton("line", theme::Cash, White);
        game.scene.Root().Add(button);
        // The line itself raises the level and takes the cash. The batcher only notes how many
        // levels each purchase had. The price reads the fixture's value on every call, so a test
        // can change it after the line is registered.
        mm.Lines->AddLevels({.Group = Tints::MarketAndParticles,
                             .Button = &button.As<SolidButton>(),
                             .Currency = &mm.Cash_Amt,
                             .Level = &level,
                             .Price = [this](int count) { return each * count; },
                             .Batcher = [this](int count) { purchases.push_back(count); }});
    }

    void ChooseAmount(int amount) {
        // With a single preset, the bulk amount can only come out as that one.
        mm.bulkBuyPresetValues = {amount};
        mm.BB->SetBBValue();
    }
    Color Tint() { return game.Find<Button>("line").Tint(); }

    TestGame game = TestGame::AfterTutorial();
    MM& mm = game.mm;
    BD each = 1;
    int level = 0;
    std::vector<int> purchases;
};

TEST_F(Buying, ThePriceTheTintAndTheTapAllFollowTheBulkAmount) {
    mm.Cash_Amt = 10;
    // Eleven levels cost 11 with 10 in hand. The tap buys nothing at all, rather than the ten that
    // the cash would cover.
    ChooseAmount(11);
    EXPECT_EQ(game.Text("line"), "11.00");
    EXPECT_EQ(Tint(), theme::Unaffordable);
    game.Tap("line");
    EXPECT_EQ(level, 0);

    // Exactly the price is enough, and the tint follows without an explicit refresh of the line.
    ChooseAmount(10);
    EXPECT_EQ(Tint(), theme::Affordable);
    game.Tap("line");
    EXPECT_EQ(level, 10);
    EXPECT_EQ(mm.Cash_Amt, 0);
}

TEST_F(Buying, ASaleBrightensWhatItMakesAffordable) {
    mm.A_Amt() = 100;
    // The test asks for no recoloring itself: the sale has to bring it about.
    mm.MarketMan->SellBankedEnergy();
    EXPECT_EQ(Tint(), theme::Affordable);
}

TEST_F(Buying, NothingIsBoughtWithNaNOrAtAnInfinitePrice) {
    // Comparisons with NaN are false, so a check written the wrong way round would let this
    // purchase through. The second tap has plenty of cash and a price no amount can meet.
    mm.Cash_Amt = BD::NaN;
    game.Tap("line");
    mm.Cash_Amt = 1e9;
    each = BD::PositiveInfinity;
    game.Tap("line");
    EXPECT_EQ(level, 0);
}

// A purchase made once, at the fixture's price: whatever that reads once it is made, nothing more is on offer.
TEST_F(Buying, AnOwnedLineIsNeitherAffordableNorOfferedWhateverItsPrice) {
    const View button = BuyButton("once", theme::Cash, White);
    game.scene.Root().Add(button);
    const BuyLine& once = mm.Lines->Add({.Group = Tints::MarketAndParticles,
                                         .Button = &button.As<SolidButton>(),
                                         .Currency = &mm.Cash_Amt,
                                         .Price = [this](int) { return each; },
                                         .Owned = [this] { return level > 0; },
                                         .Buy = [this](int) { ++level; }});
    mm.Cash_Amt = 10;
    mm.Lines->Refresh(Tints::MarketAndParticles);
    EXPECT_TRUE(once.CanAfford(1));
    // The button stays down for a full second with cash for ten, so a hold that ignored ownership
    // would go on buying.
    game.Press("once");
    game.Run(1s);
    EXPECT_EQ(level, 1) << "the hold ends with the purchase";
    EXPECT_FALSE(game.Shows("hold"));
    game.Release();

    // A price of 0 is affordable with any cash, which leaves ownership as the only reason to
    // refuse. The caption and tint stay as they were before the purchase.
    each = 0;
    mm.Lines->Refresh(Tints::MarketAndParticles);
    EXPECT_FALSE(once.CanAfford(1));
    EXPECT_EQ(game.Text("once"), "1.00") << "the caption it had";
    EXPECT_EQ(game.Find<Button>("once").Tint(), theme::Affordable) << "and the tint";
}

// As a whole tier's purchase, in a row of its own, is offered in its menu.
TEST_F(Buying, ALineOfferedOnlyWhileAffordableComesAndGoesWhileItsMenuShowsItAndIsNeverDimmed) {
    const View whole = BuyButton("whole", theme::Cash, White);
    const View offer = View::Of<Node>().Named("offer").Hidden().With({whole});
    game.scene.Root().Add(offer);
    bool menuOpen = true, bought = false;
    mm.Lines->Add({.Group = Tints::MarketAndParticles,
                   .Button = &whole.As<SolidButton>(),
                   .Currency = &mm.Cash_Amt,
                   .Price = [](int) { return BD(5); },
                   .Owned = [&] { return bought; },
                   .Buy = [&](int) { bought = true; },
                   .OfferedWhileAffordable = Offer{.Shows = &offer.As<Node>(), .While = [&] { return menuOpen; }}});
    // A full recoloring decides whether the offer shows. Refreshing the lines alone, as below,
    // must at least not dim it.
    const auto recolor = [this] { mm.BR->SetColoredButtons(Tints::MarketAndParticles); };

    mm.Cash_Amt = 5;
    recolor();
    EXPECT_TRUE(game.Shows("offer/whole"));
    EXPECT_EQ(game.Text("offer/whole"), "5.00");
    mm.Cash_Amt = 4.99;
    mm.Lines->Refresh(Tints::MarketAndParticles);
    EXPECT_EQ(game.Find<Button>("offer/whole").Tint(), theme::Affordable) << "never dimmed";
    recolor();
    EXPECT_FALSE(game.Shows("offer"));

    // The cash covers the price again, but the offer stays as it was until the menu is open.
    menuOpen = false;
    mm.Cash_Amt = 5;
    recolor();
    EXPECT_FALSE(game.Shows("offer")) << "decided only while its menu shows it";
    menuOpen = true;
    recolor();
    EXPECT_TRUE(game.Shows("offer"));

    // Set by hand, so the 5 Cash is still there: only ownership can hide the offer now.
    bought = true;
    recolor();
    EXPECT_FALSE(game.Shows("offer")) << "owned, so not offered";
}

TEST_F(Buying, AHoldBuysInShrinkingStepsUntilTheCashRunsOut) {
    mm.Cash_Amt = 2033;
    game.Press("line");
    // Just short of the 0.5 s delay: the hold is shown as waiting, and nothing has been bought.
    game.Run(0.45s);
    EXPECT_EQ(level, 0);
    EXPECT_TRUE(game.Shows("hold"));

    game.Run(0.5s);
    // 2033 − 1000 − 1000 leaves 33, then 25 leaves 8, and 8 leaves nothing. The hold ends by
    // itself at that point, though the button is still down.
    EXPECT_EQ(purchases, (std::vector{1000, 1000, 25, 8}));
    EXPECT_FALSE(game.Shows("hold"));

    mm.Cash_Amt = 50;
    game.Run(0.5s);
    EXPECT_EQ(level, 2033) << "only a new press starts it again";
}

TEST_F(Buying, TheHoldDelayIsTheOptionUnlessThatIsTooShort) {
    // The option counts hundredths of a second, 20 for 0.2 s. Below 20 it is ignored and the delay
    // is 0.5 s.
    for (const auto& [option, delay] : {std::pair{0, 0.5}, {19, 0.5}, {20, 0.2}, {100, 1.0}}) {
        mm.holdToBuyDelay = option;
        EXPECT_DOUBLE_EQ(mm.holdToBuy->holdToBuyDelay().count(), delay);
    }
}

// The player may shorten the delay while a hold waits it out: the shorter one holds at once.
TEST_F(Buying, TheHoldDelayIsReadAgainWhileAHoldWaits) {
    mm.Cash_Amt = 5;
    mm.holdToBuyDelay = 100;
    game.Press("line");
    game.Run(0.3s);
    EXPECT_TRUE(purchases.empty());
    // The press is already 0.3 s old, past the new delay of 0.2 s, so buying starts within the
    // next 0.1 s and not at the full second first set.
    mm.holdToBuyDelay = 20;
    game.Run(0.1s);
    EXPECT_EQ(purchases, (std::vector{4, 1})) << "5 Cash: 4 first, from 1000 down, then 1";
    game.Release();
}

TEST_F(Buying, AnEarlierPressLeavesNoHoldBehind) {
    mm.Cash_Amt = 1e6;
    // Let go before the delay is over, the press counts as a tap and buys one.
    game.Hold("line", 0.3s);
    game.Press("line");
    // 0.7 s since the first press but only 0.4 s since the second. If the first one's wait were
    // still running, it would have started a hold by now.
    game.Run(0.4s);
    EXPECT_EQ(purchases, std::vector{1});
}

TEST_F(Buying, StoppingAllHoldsEndsEitherKind) {
    mm.Cash_Amt = 100;
    for (bool hasBuyMax : {false, true}) {
        mm.PItem[15] = hasBuyMax;
        game.Press("line");
        // The button is still down afterwards, and the 2 s are longer than either kind of hold
        // waits.
        mm.holdToBuy->StopAllHolds();
        game.Run(2s);
        EXPECT_EQ(level, 0);
        EXPECT_FALSE(game.Shows("hold"));
    }
}

TEST_F(Buying, WithItsItemAHoldBuysTheMostAtOnceAndTheReleaseNothing) {
    mm.PItem[15] = true;
    mm.Cash_Amt = 7.5;
    // Too short for the circle. Unlike a short press of the other kind, letting go here does not
    // count as a tap.
    game.Hold("line", 0.8s);
    EXPECT_EQ(level, 0) << "let go before the circle was full";

    game.Hold("line", 1.2s);
    mm.Cash_Amt = 1e9;
    game.Hold("line", 1.2s);
    // 7.5 Cash buys seven whole levels. With a billion in hand the purchase stops at 100,000, the
    // most that one hold takes.
    EXPECT_EQ(purchases, (std::vector{7, 100'000}));
}

// A line of levels at 1 Cash each, up to its last, on top of the game.
struct CappedLine {
    // The registered functions keep a pointer to this object and a reference to the game's cash,
    // so the line must stay where it was built and the game must outlive its use.
    CappedLine(TestGame& game, const std::string& name) {
        const View button = BuyButton(name, theme::Cash, White);
        game.scene.Root().Add(button);
        game.mm.Lines->Add({.Group = Tints::MarketAndParticles,
                            .Button = &button.As<SolidButton>(),
                            .Currency = &game.mm.Cash_Amt,
                            .Price = [](int count) { return BD(count); },
                            .Owned = [this] { return Level >= Last; },
                            .Buy =
                                [this, &cash = game.mm.Cash_Amt](int count) {
                                    // This line pays for itself, so it checks the cash itself.
                                    // Written as a negation, the test also refuses NaN.
                                    if (!(cash >= count)) return;
                                    cash -= count;
                                    Level += count;
                                }});
    }

    int Level = 0;
    // High enough to stay out of the way. A test maxes the line by lowering this to its level.
    int Last = 1'000'000;
};

// Holds two buttons with two pointers, ends the first hold in one of four ways, and checks whether
// the second goes on. Only an opening menu ends both. Each way gets a new game, so nothing carries
// over.
TEST(HoldToBuy, TwoLinesHeldAtOnceBuyUntilEachOnesOwnHoldEnds) {
    struct Ending {
        const char* what;
        std::function<void(TestGame&, CappedLine&)> end;
        bool secondGoesOn;
    };
    const Ending endings[] = {
        {"its button is released", [](TestGame& game, CappedLine&) { game.Release(0); }, true},
        {"its button is hidden", [](TestGame& game, CappedLine&) { game.Find("first").Hide(); }, true},
        {"its line is maxed", [](TestGame&, CappedLine& first) { first.Last = first.Level; }, true},
        {"a menu opens", [](TestGame& game, CappedLine&) { game.mm.MN->Open(Menu::Settings); }, false},
    };
    for (const Ending& ending : endings) {
        TestGame game = TestGame::AfterTutorial();
        CappedLine first(game, "first"), second(game, "second");
        game.mm.Cash_Amt = 1e9;
        game.Press("first", 0);
        game.Run(0.25s);
        game.Press("second", 1);
        game.Run(0.5s);
        EXPECT_GT(first.Level, 0) << "the second press left the first hold alone";
        EXPECT_GT(second.Level, 0);

        ending.end(game, first);
        // One frame lets the ending take effect. The levels are noted after it, so a last step
        // bought in that frame is not mistaken for a hold that went on.
        game.Frame();
        const int firstBefore = first.Level, secondBefore = second.Level;
        game.Run(0.5s);
        EXPECT_EQ(first.Level, firstBefore) << ending.what;
        // The same check serves both outcomes: the second line must have grown where it is to go
        // on, and stood still where it is not.
        EXPECT_EQ(second.Level > secondBefore, ending.secondGoesOn) << ending.what;
    }
}

TEST(HoldToBuy, AMenuThatOpensOverAHeldButtonEndsEitherKindOfHold) {
    for (bool hasBuyMax : {false, true}) {
        TestGame game = TestGame::AfterTutorial();
        game.mm.PItem[15] = hasBuyMax;
        game.mm.Cash_Amt = 1e6;
        game.mm.BMH->OpenActiveParticleUpgrade();
        game.Press("main/alpha/spawn-rate/buy");
        // Shorter than either kind waits, so the menu opens before anything is bought. The 2 s
        // after it would be enough for both.
        game.Run(0.3s);
        game.mm.MN->Open(Menu::Settings);  // as a key would, or a lesson
        game.Run(2s);
        EXPECT_EQ(game.mm.A_SRLevel(), 0) << hasBuyMax;
        EXPECT_FALSE(game.Shows("hold"));
    }
}

// A sale would pay for the levels that the hold is after, so none is made while a buy button is held, whether or not
// the hold can end in a buy-max. The sale that the Sales automation had due in the hold is lost.
TEST(HoldToBuy, NothingIsSoldWhileABuyButtonIsHeld) {
    for (bool hasBuyMax : {false, true}) {
        for (bool automated : {false, true}) {
            TestGame game = TestGame::AtLevel(3, true);
            MM& mm = game.mm;
            mm.PItem[15] = hasBuyMax;
            if (automated) {
                mm.MN->Open(Menu::Automation);
                mm.Cash_Amt = 500;  // the row's start price
                game.Tap("automation/particles/sales/buy");
                game.Tap("automation/particles/sales/settings/switch");
                // The hold lasts 0.3 + 0.4 = 0.7 s, so it covers the time from 9.5 s to 10.2 s and
                // with it the moment the sale is due.
                game.Run(9.5s);  // the first sale is due 10 s after the switch
            }
            mm.A_Amt() = 100;
            mm.BMH->OpenActiveParticleUpgrade();
            game.Press("main/alpha/spawn-rate/buy");
            game.Run(0.3s);
            // A second pointer taps the sale while the first still holds the buy button.
            if (!automated) game.Tap("main/sell", 1);
            game.Run(0.4s);
            game.Release();
            // There was no cash when the hold began, so even a small amount here would mean that a
            // sale had been made.
            EXPECT_EQ(mm.Cash_Amt, 0) << "buy-max " << hasBuyMax << ", automated " << automated;

            if (automated)
                game.Run(10s);
            else
                game.Tap("main/sell");
            EXPECT_GT(mm.Cash_Amt, 0) << "sales go on once it is let go";
        }
    }
}

TEST(ButtonRecoloring, ARowKeepsItsTintWhileClosedOrSkipped) {
    TestScene scene;
    Image& image = static_cast<Image&>(scene.Add(View::Of<Image>().Named("image")));
    bool open = false, owned = false;
    // After the image come three questions in order: affordable, open, owned. The first is always
    // answered no here, so the row would dim the image as soon as the other two let it.
    const TintRow row{&image, [] { return false; }, [&] { return open; }, [&] { return owned; }};
    row.Apply();
    // Open but owned: the tint must still be left alone.
    open = owned = true;
    row.Apply();
    EXPECT_EQ(image.Tint(), White);

    owned = false;
    row.Apply();
    EXPECT_EQ(image.Tint(), theme::Unaffordable);
}

// A hidden button is tinted when it shows, with what its price is then, and not before.
TEST(ButtonRecoloring, AHiddenButtonTakesItsTintAsItShows) {
    TestGame game;
    Node& menu = game.scene.Root().Add(Column({BuyButton("line", theme::Cash, White)}).Named("menu"));
    Image& button = static_cast<Image&>(*menu.Find("line"));
    menu.Hide();
    // Counts how often the price is asked for, which shows whether a hidden button costs any work.
    int asked = 0;
    bool affordable = true;
    game.mm.BR->Add(Tints::Zagreus, TintRow{.Target = &button, .Affordable = [&] {
                                                ++asked;
                                                return affordable;
                                            }});
    game.mm.BR->SetColoredButtons(Tints::Zagreus);
    EXPECT_EQ(asked, 0) << "no price is worked out for a button nobody sees";
    const Color untinted = button.Tint();

    // Changed between the recoloring and the showing, so a tint worked out too early would come
    // out as affordable.
    affordable = false;
    menu.Show();
    // Once, and without another call to recolor: showing the menu is enough.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(button.Tint(), theme::Unaffordable);
    EXPECT_NE(untinted, theme::Unaffordable);

    // The button is visible by now, so a recoloring reaches it at once.
    affordable = true;
    game.mm.BR->SetColoredButtons(Tints::Zagreus);
    EXPECT_EQ(button.Tint(), theme::BuyTints.Reached);
}

}  // namespace
}  // namespace orvak
