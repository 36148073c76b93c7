/*
 * Sends mouse, touch, wheel and key events to a real window and checks what reaches the scene.
 * Buttons made by Noting() write into one log, and Heard() empties it as it reads, so each check
 * sees only what came since the one before. Events are placed in window pixels while scrolling and
 * dragging are told in units, three to a pixel: a drag of 200 pixels scrolls by 600. A release
 * follows the last move by 200 ms unless told otherwise, which is long enough for a drag to end
 * without a flick.
 */
#include <QClipboard>
#include <fmt/format.h>

#include "frontend/WindowFixture.h"

namespace orvak {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using WindowInput = WindowFixture;

// One device for all the tests, made when first asked for.
QPointingDevice* TouchScreen() {
    static QPointingDevice* const screen = QTest::createTouchDevice();
    return screen;
}

TEST_F(WindowInput, ATapReachesItsButtonAsPressReleaseClick) {
    // The image fills the button, yet as the button's own child it doesn't keep the tap from it.
    Add(Noting("buy").With({View::Of<Image>(Surface{.Base = Red}).Grow()}));
    MouseDown(At("buy"));
    EXPECT_THAT(Heard(), ElementsAre("buy press"));
    MouseUp(At("buy"));
    EXPECT_THAT(Heard(), ElementsAre("buy release", "buy click"));

    // A touch sequence is sent when its temporary object goes at the end of the statement, so each
    // line here is one event.
    QTest::touchEvent(&window, TouchScreen()).press(0, At("buy"));
    QTest::touchEvent(&window, TouchScreen()).release(0, At("buy"));
    EXPECT_THAT(Heard(), ElementsAre("buy press", "buy release", "buy click"));

    QTest::mouseDClick(&window, Qt::LeftButton, {}, At("buy"));
    EXPECT_EQ(std::ranges::count(Heard(), "buy click"), 2);
}

// So that two buy lines can be held at once.
// A button that comes under a still mouse, as the bar does when a menu over it closes at a click, would look chosen
// if it lit up: it lights once the mouse moves, and what the mouse moved on to stays lit as the scene changes.
TEST_F(WindowInput, OnlyAMoveOfTheMouseLightsAButton) {
    const View under = Noting("under").Grow();
    const View cover = Noting("cover").Grow();
    // The click hides the cover, which leaves the other button under a mouse that hasn't moved.
    cover.As<Button>().OnClick += [&cover] { cover.As().Hide(); };
    Add(Stack({under, cover}).Grow());
    Picture();
    const QPoint middle = At("under");
    // Two moves, so that the second is a real one that ends on the middle.
    MouseTo(middle - QPoint(4, 0));
    MouseTo(middle);
    Picture();
    EXPECT_TRUE(window.GetCanvas().IsHovered(Find("cover")));

    Click(middle);
    Picture();
    EXPECT_FALSE(window.GetCanvas().IsHovered(Find("under")));
    Picture();
    // Asked again a frame later, as the hover could also be worked out anew once the cover is gone
    // from the picture.
    EXPECT_FALSE(window.GetCanvas().IsHovered(Find("under"))) << "nor at the next frame";

    MouseTo(middle + QPoint(2, 0));
    Picture();
    EXPECT_TRUE(window.GetCanvas().IsHovered(Find("under")));
    under.As<Button>().SetColor(Red);
    Picture();
    EXPECT_TRUE(window.GetCanvas().IsHovered(Find("under"))) << "a change of the scene leaves it lit";
}

TEST_F(WindowInput, ASecondFingerHoldsAButtonOfItsOwn) {
    Add(Column({Noting("a"), Noting("b")}));
    QTest::touchEvent(&window, TouchScreen()).press(0, At("a"));
    // The first finger is named as stationary, so that the event tells of both fingers being down
    // and the first keeps its hold.
    QTest::touchEvent(&window, TouchScreen()).stationary(0).press(1, At("b"));
    EXPECT_THAT(Heard(), ElementsAre("a press", "b press"));
    QTest::touchEvent(&window, TouchScreen()).release(0, At("a")).stationary(1);
    QTest::touchEvent(&window, TouchScreen()).release(1, At("b"));
    EXPECT_THAT(Heard(), ElementsAre("a release", "a click", "b release", "b click"));
}

// Lays one thing after another over the same button and clicks. A blocking layer and a solid image
// stop the click; a faint image, a group without a picture of its own, a faded one and one that
// takes no input let it through. A layer that blocks everything does so even where it doesn't lie.
TEST_F(WindowInput, WhatLiesOverAButtonDecidesWhetherItIsReached) {
    const auto image = [](Color color) { return View::Of<Image>(Surface{.Base = color}); };
    const View disabledGroup = Stack({image(Red)});
    disabledGroup.As().SetInteractable(false);
    const struct {
        const char* What;
        View Over;
        bool Reached;
    } cases[] = {
        {"a cover", Column().Blocking(Blocks::Siblings), false},
        {"a modal layer that is elsewhere", Column().Size(9).AlignY(Align::End).Blocking(Blocks::Everything), false},
        {"a card", image(Red), false},
        {"a faint glow", image(Red.WithAlpha(0.1f)), true},
        {"a plain group", Column(), true},
        {"a card that is faded out", Stack({image(Red)}).Posed({.Alpha = 0}), true},
        {"a card in a group that takes no input", disabledGroup, true},
    };
    Add(Noting("buy"));
    for (const auto& [what, over, reached] : cases) {
        Add(over);
        Click(At("buy"));
        // Reached means press, release and click, so three notes; otherwise there must be none,
        // not even a press.
        EXPECT_EQ(Heard().size(), reached ? 3 : 0) << what;
        scene.Root().Remove(over.As());
    }
}

// However a held press is cut off, the button must hear one release, so that it doesn't stay down,
// and the later release of the mouse must add nothing.
TEST_F(WindowInput, AnInterruptedPressGetsItsReleaseAndNoClick) {
    const std::pair<const char*, std::function<void()>> interruptions[] = {
        {"hidden", [&] { Find("buy").Hide(); }},
        {"removed", [&] { scene.Root().RemoveAll(); }},
        {"left",
         [&] {
             // The mouse comes back to the button for its release, and still there is no click:
             // leaving has ended the press for good.
             MouseTo({5, 5});
         }},
        {"focus lost", [&] { QCoreApplication::postEvent(&window, new QFocusEvent(QEvent::FocusOut)); }},
    };
    for (const auto& [how, interrupt] : interruptions) {
        // The button of the round before may be hidden or gone, so each round starts with an empty
        // scene and a new one.
        scene.Root().RemoveAll();
        Add(Noting("buy"));
        const QPoint point = At("buy");
        MouseDown(point);
        interrupt();
        viewer.Frame();
        MouseUp(point);
        EXPECT_THAT(Heard(), ElementsAre("buy press", "buy release")) << how;
    }
}

TEST_F(WindowInput, ADragScrollsAndDoesNotClick) {
    Add(ListOf(30));
    // Nine pixels are too few to count as a drag, so the list stays where it is and the button
    // gets its click.
    Drag(At("list/4"), {0, -9});
    MouseUp(At("list/4") - QPoint(0, 9));
    EXPECT_THAT(Heard(), ElementsAre("4 press", "4 release", "4 click")) << "a tap may wobble";
    EXPECT_EQ(Scrolled(), 0);

    // Kept as a point, since At("list/4") would move along with the row.
    const QPoint from = At("list/4");
    Drag(from, {0, -200});
    MouseUp(from - QPoint(0, 200));
    // Time for a glide to show itself: after a slow release there must be none, and the list stays
    // at 600.
    viewer.Run(1s);
    EXPECT_THAT(Heard(), ElementsAre("4 press", "4 release"));
    EXPECT_NEAR(Scrolled(), 600, 1);

    Click(from);
    // The list has moved by 600 units, two rows of 300, so the same point now lies on row 6.
    EXPECT_THAT(Heard(), ElementsAre("6 press", "6 release", "6 click"));
}

// The cover takes the press in place of the button, so the log stays empty, but the list under it
// must still follow the drag.
TEST_F(WindowInput, AFlickFromACoverGlidesOnAndATapOnlyStopsIt) {
    Add(ListOf(60));
    Find("list/4").Add(Column().Floating().Blocking(Blocks::Siblings));
    const QPoint from = At("list/4");
    Drag(from, {0, -200});
    // Released 1 ms after the last move, so the list keeps its speed. The drag itself accounts for
    // 600 units; over 800 means that it glides.
    MouseUp(from - QPoint(0, 200), 1);
    viewer.Run(0.1s);
    const float caughtAt = Scrolled();
    EXPECT_GT(caughtAt, 800);

    Click(from);
    viewer.Run(1s);
    // Exactly where it was caught: the tap ends the glide and isn't passed on to the row that
    // happens to lie there.
    EXPECT_EQ(Scrolled(), caughtAt);
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(WindowInput, TheWheelScrollsAListWhichKeepsItsPlaceAndLiesStillUnderADialog) {
    Node& list = Add(ListOf(30));
    Wheel({100, 100}, -2);
    viewer.Run(1s);
    // Two notches make 520 units, 260 for each.
    EXPECT_NEAR(Scrolled(), 520, 1);

    list.Hide();
    viewer.Frame();
    list.Show();
    // Small as it is, this layer blocks everything, so the wheel no longer moves the list, while
    // ScrollTo() below still does: row 10 starts at 10 × 300.
    Add(Column().Size(10).Blocking(Blocks::Everything));
    Wheel({100, 100}, -2);
    viewer.Run(1s);
    EXPECT_NEAR(Scrolled(), 520, 1);

    Find<ScrollList>("list").ScrollTo(Find("list/10"));
    viewer.Frame();
    EXPECT_NEAR(Scrolled(), 3000, 1);
}

TEST_F(WindowInput, ASliderFollowsThePointerPastItsEnd) {
    Add(View::Of<Slider>(Slider::Range{0, 10, 1}, Slider::Colors{Blue, Red, White}).Named("delay").Centered());
    MouseDown(At("delay"));
    EXPECT_EQ(Find<Slider>("delay").Value(), 5);
    // Far off the slider to the right and above: the press keeps hold of the pointer, and the
    // value stops at the end of the range.
    MouseTo({350, 20});
    MouseUp({350, 20});
    EXPECT_EQ(Find<Slider>("delay").Value(), 10);
}

TEST_F(WindowInput, APadIsDraggedWheeledAndPinchedWithoutAClick) {
    auto& pad = static_cast<TouchPad&>(Add(Noting("pad", View::Of<TouchPad>())));
    float moved = 0, zoom = 1;
    pad.OnDrag += [&](Point by) { moved += by.X; };
    pad.OnZoom += [&](float factor) { zoom *= factor; };

    Drag({100, 100}, {50, 0});
    MouseUp({150, 100});
    // 50 pixels across are 150 units.
    EXPECT_NEAR(moved, 150, 1);

    QTest::touchEvent(&window, TouchScreen()).press(0, {150, 300});
    QTest::touchEvent(&window, TouchScreen()).move(0, {150, 300}).press(1, {200, 300});
    // The fingers go from 50 pixels apart to 100, so the factors multiply up to 2.
    QTest::touchEvent(&window, TouchScreen()).move(0, {125, 300}).move(1, {225, 300});
    QTest::touchEvent(&window, TouchScreen()).release(0, {125, 300}).release(1, {225, 300});
    EXPECT_NEAR(zoom, 2, 0.05);
    // One press and release for the drag and one for the pinch: the second finger adds none of its
    // own.
    EXPECT_THAT(Heard(), ElementsAre("pad press", "pad release", "pad press", "pad release"));

    Wheel({100, 100}, 1);
    EXPECT_GT(zoom, 2.1);
}

TEST_F(WindowInput, ADraggedChildOpensAGapAndDropsThere) {
    Node& list = Add(ListOf(4));
    Find<Image>("list/1").SetColor(Red);
    list.OnReorder() += [&](std::size_t from, std::size_t to) { heard.push_back(fmt::format("{} to {}", from, to)); };
    const QPoint first = At("list/0");
    // 190 pixels are 570 units: the middle of row 0 goes from 150 to 720, which is within row 2,
    // from 600 to 900.
    Drag(first, {0, 190});
    // While row 0 is held away, the red row 1 has moved up into its place.
    EXPECT_EQ(ColorAt(first), Qt::red);
    MouseUp(first + QPoint(0, 190));
    EXPECT_THAT(Heard(), ElementsAre("0 press", "0 release", "0 to 2"));
    // The handler only notes the move and reorders nothing, so after the drop the first row is
    // back in its place.
    EXPECT_EQ(ColorAt(first), Qt::blue);
}

TEST_F(WindowInput, EscapeAndBackTapTheButtonThatAnswersThem) {
    Add(Noting("close").AnswersBack());
    QTest::keyClick(&window, Qt::Key_Escape);
    QTest::keyClick(&window, Qt::Key_Back);
    EXPECT_EQ(std::ranges::count(Heard(), "close click"), 2);
}

TEST_F(WindowInput, TextIsTypedAndPastedWholeUntilTheFieldIsCovered) {
    const auto field = [](const char* name, TextField::Options options) {
        return View::Of<TextField>(options).Named(name).Height(200);
    };
    Add(Column({field("count", {.MaxLength = 3, .DigitsOnly = true}), field("save", {.Placeholder = "<b>Paste"})}));
    auto& count = Find<TextField>("count");
    count.OnSubmitted += [&] { heard.push_back("submitted " + count.Text()); };
    window.requestActivate();
    // Keys go to the active window, so nothing can be typed before it is one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    Click(At("count"));
    // The x isn't a digit, and 4 and 5 come when three digits are already there. That leaves 123;
    // the backspace makes it 12, the 9 makes it 129, and return submits it.
    for (const char key : std::string_view("1x2345\b9\r")) QTest::keyClick(&window, key);
    EXPECT_THAT(Heard(), ElementsAre("submitted 129"));

    const std::string save(50'000, 'Q');
    QGuiApplication::clipboard()->setText(QString::fromStdString(save));
    Click(At("save"));
    QTest::keySequence(&window, QKeySequence::Paste);
    EXPECT_EQ(Find<TextField>("save").Text().size(), save.size());

    Node& dialog = Add(Column().Blocking(Blocks::Everything));
    // The field has to meet the dialog in a frame to lose the keyboard. It doesn't get it back
    // when the dialog goes, so the x is typed nowhere.
    viewer.Frame();
    dialog.Hide();
    QTest::keyClick(&window, 'x');
    EXPECT_EQ(Find<TextField>("save").Text().size(), save.size());
}

TEST_F(WindowInput, ASecretFieldTakesWhatIsTypedAndNeverCopiesIt) {
    Add(View::Of<TextField>(TextField::Options{.Secret = true}).Named("password").Height(200));
    window.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    Click(At("password"));
    for (const char key : std::string_view("hunter22")) QTest::keyClick(&window, key);
    EXPECT_EQ(Find<TextField>("password").Text(), "hunter22");

    QGuiApplication::clipboard()->setText("kept");
    QTest::keySequence(&window, QKeySequence::SelectAll);
    QTest::keySequence(&window, QKeySequence::Copy);
    QTest::keySequence(&window, QKeySequence::Cut);
    // Known text is put on the clipboard first, so that a copy of any kind would show. Cutting
    // must not remove the text either.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
    EXPECT_EQ(Find<TextField>("password").Text(), "hunter22");
}

}  // namespace
}  // namespace orvak
