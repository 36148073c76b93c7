/*
 * Draws small scenes in a real window and judges them by pixels, text measures and the number of
 * frames drawn. A test adds views to the scene, then Picture() or ColorAt() runs a frame and grabs
 * the window, so a change made just before is already in the picture. Sizes of views are in units,
 * three to a pixel in the 360 by 640 window, while the points looked at are window pixels with
 * (180, 320) in the middle. Checks that read the canvas's geometry or items directly run
 * viewer.Frame() first, so that they see the present scene.
 */
#include "frontend/NodeItem.h"
#include "frontend/TextBlock.h"
#include "frontend/WindowFixture.h"
#include "kit/Rows.h"
#include "kit/Theme.h"

namespace orvak {
namespace {

using WindowDrawing = WindowFixture;

View Words(std::string_view text, const TextStyle& style = {}) {
    const View label = View::Of<Label>(style);
    label.As<Label>().SetText(text);
    return label;
}

// The station's own picture: a dark rounded square with a white core in the middle, drawn once the first frame is out.
TEST_F(WindowDrawing, TheWindowHasTheGamesNameAndIcon) {
    EXPECT_EQ(window.title(), "Orvak");
    viewer.Frame();
    const QImage icon = window.icon().pixmap(32).toImage();  // larger on a screen with more pixels to a point
    const int side = icon.width();
    // An ASSERT, since the pixel positions below are worked out from the side and mean nothing on
    // an empty icon.
    ASSERT_GE(side, 32);
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    EXPECT_GT(qGray(icon.pixel(side / 2, side / 2)), 200);
    EXPECT_LT(qGray(icon.pixel(side / 8, side * 3 / 4)), 40);
}

TEST_F(WindowDrawing, BrokenOrHostileMarkupIsDrawnAsItIsWritten) {
    auto& label = static_cast<Label&>(Add(Words("")));
    const QImage blank = Picture();
    for (const char* markup : {"<img src='http://localhost/x.png'>", "<h1>a</h1><a href=x>b</a>", "&lt;&amp;",
                               "<color=nope>a<size=", "\xFF\xC3<!-- a -->"}) {
        // The style is set back to the default on each round, because the round before left the
        // label plain.
        label.SetText(markup);
        label.SetStyle({});
        const QImage rich = Picture();
        label.SetStyle({.Plain = true});
        // Markup that isn't understood must look just like the same text drawn with Plain on. The
        // check against the blank picture keeps two empty drawings from passing as equal.
        EXPECT_TRUE(rich == Picture() && rich != blank) << markup;
        // At least ten units a character: "&lt;&amp;" has nine, so it must measure over 90, which
        // leaves no room for tags or entities to be swallowed.
        EXPECT_GT(TextRuler().Width(label), 10 * std::strlen(markup)) << markup;
    }
}

TEST_F(WindowDrawing, ATextShrinksToFitAndIsOnlyThenCutShort) {
    const View label = Words("A rather long line of text");
    const float width = TextRuler().Width(label.As<Label>());
    // Shrinking stops at half size: 0.7 of the width is met by shrinking alone, while 0.2 would
    // need a fifth of the size, so the text stays at 0.5 and is cut.
    for (const auto& [share, shrink, elided] : {std::tuple{1.f, 1.f, false}, {0.7f, 0.7f, false}, {0.2f, 0.5f, true}}) {
        TextBlock block(label.As<Label>());
        block.FitInto({width * share, 100});
        EXPECT_NEAR(block.Shrink(), shrink, 0.03) << share;
        EXPECT_EQ(block.IsElided(), elided) << share;
        EXPECT_LT(block.Inked().Width, width * share + 20) << share;
    }
    // An empty text still takes up the height of one line.
    EXPECT_FLOAT_EQ(TextRuler().Height(Words("").As<Label>(), 100), 35 * LineSpacing);
}

// The widest figures of each size of the main screen's resource list fit at their own size: a chip's texts keep
// one size as the figures tick.
TEST_F(WindowDrawing, AResourceChipsWidestFiguresFitWithoutShrinking) {
    ChipWidgets chip;
    Add(Column({ResourceChip("chip", "A", theme::Cash, chip)}).AlignX(Align::Start));
    Geometry& geometry = window.GetCanvas().GetGeometry();
    for (const Point size : {Point{455, 75}, {390, 60}, {390, 55}, {390, 45}}) {
        chip.Chip->SetSize(size);
        for (const auto& [amount, rate] : {std::pair{"999.99Qu", "99,999.99/s"}, {"524.50Qu", "999,999/s"}}) {
            chip.Amount->SetText(amount);
            chip.Rate->SetText(rate);
            // The frame lays the chip out anew after its size and texts have changed; the places
            // read below would otherwise be those of the round before.
            viewer.Frame();
            for (const Label* label : {chip.Amount, chip.Rate}) {
                TextBlock block(*label);
                // The room for the text is the label's place less its padding, as the label itself
                // has it on the screen.
                block.FitInto(geometry.Place(*label).Inset(geometry.LayoutOf(*label).Padding).Size());
                EXPECT_EQ(block.Shrink(), 1) << label->Text() << " at " << size.X << "x" << size.Y;
            }
        }
    }
}

TEST_F(WindowDrawing, EachDigitHasItsOwnFigureAndMovesNothingAfterIt) {
    auto& label = static_cast<Label&>(Add(Words("", {.Size = 200})));
    std::vector<QImage> seen;
    for (char digit = '0'; digit <= '9'; ++digit) {
        // The k stands behind the digit as a marker: it would shift if one digit were wider than
        // another.
        label.SetText(std::string(1, digit) + "  k");
        const QImage picture = Picture();
        EXPECT_EQ(std::ranges::count(seen, picture), 0) << digit;
        // The part of the picture right of the digit, from 52 window pixels on. The picture is in
        // device pixels, hence the ratio.
        const QRect after = picture.rect().adjusted(qRound(52 * window.devicePixelRatio()), 0, 0, 0);
        // Each picture is held against that of the digit 0; on the first round there is nothing to
        // compare with yet.
        EXPECT_TRUE(seen.empty() || picture.copy(after) == seen[0].copy(after)) << digit;
        seen.push_back(picture);
    }
}

// The Hebrew word runs from right to left between the two numbers. Only the last digit changes, so
// equal pictures would mean that it isn't drawn as itself.
TEST_F(WindowDrawing, ANumberAfterANameInAnotherScriptKeepsItsDigits) {
    auto& label = static_cast<Label&>(Add(Words("1 שלום 2", {.Size = 100})));
    const QImage before = Picture();
    label.SetText("1 שלום 3");
    EXPECT_NE(Picture(), before);
}

// The image is 600 units, so 200 pixels, wide and reaches 100 pixels from the center each way. A
// bar filled to 0.3 covers 60 of them and ends 40 pixels left of the center, between the two
// points tried at -45 and -35.
TEST_F(WindowDrawing, FillsCoverTheirShareInTheTintedColor) {
    auto& image = static_cast<Image&>(Add(View::Of<Image>().Size(600)));
    image.SetTint(Red);
    image.SetFill(0.3f);
    const QPoint center(180, 320);
    const auto isRed = [&](int x, int y) { return ColorAt(center + QPoint(x, y)) == Qt::red; };

    image.SetSurface({.Base = White, .Corner = 90, .Filling = FillMode::Bar});
    EXPECT_TRUE(isRed(-45, 0));
    EXPECT_FALSE(isRed(-35, 0));
    // The corner of 90 units is a radius of 30 pixels, centered at (-70, -70). The point lies 27
    // pixels from that on both axes, about 38 in all, and so outside the curve though inside the
    // bar's length.
    EXPECT_FALSE(isRed(-43, -97)) << "its end is round";

    image.SetSurface({.Base = White, .Corner = 300, .Filling = FillMode::Radial});
    // The radial fill starts at the top and runs clockwise, and 0.3 of a turn is 108 degrees. The
    // points lie at about 11 and 101 degrees, inside it, and those below at about 349 and 121,
    // outside.
    EXPECT_TRUE(isRed(10, -50) && isRed(50, 10));
    EXPECT_FALSE(isRed(-10, -50) || isRed(50, 30));
}

// A plain rectangle is drawn from its corners' colours and a rounded one from a picture: a surface that goes from the
// one to the other is drawn as it now is.
TEST_F(WindowDrawing, APlainRectangleFadesBlendsAndTakesOtherShapes) {
    auto& image = static_cast<Image&>(Add(View::Of<Image>().Size(600)));
    // The image spans 80 to 280 across and 220 to 420 down, so top, bottom and corner each lie 5
    // pixels inside an edge. There the blend is 2.5% on its way: red is still about 249 and blue
    // about 6.
    const QPoint top(180, 225), bottom(180, 415), middle(180, 320), corner(85, 225);

    image.SetSurface({.Base = Red, .Bottom = Blue});
    EXPECT_GT(ColorAt(top).red(), 240);
    EXPECT_LT(ColorAt(top).blue(), 15);
    EXPECT_GT(ColorAt(bottom).blue(), 240);
    EXPECT_LT(ColorAt(bottom).red(), 15);

    // Half of white over the window's own #060912.
    image.SetSurface({.Base = White.WithAlpha(0.5f)});
    // The ground's 6, 9 and 18 averaged with 255 give 130.5, 132 and 136.5; the margin of 2 takes
    // up rounding.
    const QColor half = ColorAt(middle);
    EXPECT_NEAR(half.red(), 131, 2);
    EXPECT_NEAR(half.green(), 132, 2);
    EXPECT_NEAR(half.blue(), 137, 2);

    image.SetSurface({.Base = Red, .Corner = 300});
    EXPECT_EQ(ColorAt(middle), Qt::red);
    EXPECT_NE(ColorAt(corner), Qt::red) << "a round one leaves its corners empty";

    // Back from round to plain: the corner left empty a moment ago must be filled again.
    image.SetSurface({.Base = Blue});
    EXPECT_EQ(ColorAt(corner), Qt::blue);
    EXPECT_EQ(ColorAt(middle), Qt::blue);
}

// Fifteen threads' waking costs more than their filling saves; where the processors can't be counted, the driver
// chooses.
TEST(EmulatedOpenGL, TakesAThreadForEachProcessorUpToFour) {
    for (const auto& [processors, threads] : {std::pair{0u, 0}, {1u, 1}, {2u, 2}, {4u, 4}, {15u, 4}, {64u, 4}})
        EXPECT_EQ(Window::EmulatedRasteriserThreads(processors), threads) << processors;
}

// The window has no depth buffer to sort with: every item is drawn in its order, an opaque one over another as a
// blended one over both.
TEST_F(WindowDrawing, ItemsAreLaidOverEachOtherInTheirOrder) {
    // In pixels from the middle, the white reaches 15, the blue 50 and the red 100. So 75 below
    // shows red alone, 35 below blue alone, and the middle all three.
    const View halfWhite = View::Of<Image>(Surface{.Base = White.WithAlpha(0.5f)}).Size(90);
    const View blue = View::Of<Image>(Surface{.Base = Blue}).Size(300).Arranged(Flow::Stack).With({halfWhite});
    Add(View::Of<Image>(Surface{.Base = Red}).Size(600).Arranged(Flow::Stack).With({blue}));
    const QPoint middle(180, 320);

    EXPECT_EQ(ColorAt(middle + QPoint(0, 75)), Qt::red);
    EXPECT_EQ(ColorAt(middle + QPoint(0, 35)), Qt::blue);
    // Half white over blue is (127.5, 127.5, 255). If the red showed through under the blue, the
    // red channel would be higher than the green.
    const QColor over = ColorAt(middle);
    EXPECT_NEAR(over.red(), 128, 2);
    EXPECT_NEAR(over.green(), 128, 2);
    EXPECT_EQ(over.blue(), 255);
}

TEST_F(WindowDrawing, AButtonShowsThatItIsHoveredPressedOrDisabled) {
    Add(Noting("buy"));
    MouseTo(At("buy"));
    // Plain blue has no red in it, so any red at all is the hover's lightening.
    EXPECT_GT(ColorAt(At("buy")).red(), 0);
    EXPECT_EQ(window.cursor().shape(), Qt::PointingHandCursor);
    MouseDown(At("buy"));
    EXPECT_LT(ColorAt(At("buy")).blue(), 230);
    // The release comes away from the button, so neither the press nor the hover is left and the
    // plain color returns.
    MouseUp({5, 5});
    EXPECT_EQ(ColorAt(At("buy")), Qt::blue);
    Find("buy").SetInteractable(false);
    EXPECT_LT(ColorAt(At("buy")).blue(), 150);
}

TEST_F(WindowDrawing, FramesAreOnlyDrawnWhileSomethingShownChanges) {
    static constexpr Animation::Key Keys[] = {{0s, {.Alpha = 0}}, {0.2s, {}}};
    static constexpr Animation Fade{Keys};
    // The hidden label gets a new text before every frame counted below, so a change that nobody
    // can see must not cause a drawing either.
    const View hidden = Words("0").Hidden();
    Add(Column({Words("Still"), hidden, ListOf(30)}).Playing(Fade));
    const auto drawnIn = [&](int frames) {
        const int before = viewer.FramesDrawn();
        while (frames-- > 0) {
            hidden.As<Label>().SetText(std::to_string(frames));
            viewer.Frame();
        }
        return viewer.FramesDrawn() - before;
    };
    // While the column fades in, frames must be drawn. Only at least half are asked for, as the
    // fade may end before the 20 are over.
    EXPECT_GE(drawnIn(20), 10);
    EXPECT_EQ(ColorAt(At("list/1")), Qt::blue);
    // A few frames for whatever is left of the fade and of the picture just grabbed to settle,
    // before none at all may be drawn.
    drawnIn(5);
    EXPECT_EQ(drawnIn(20), 0);
}

TEST_F(WindowDrawing, AChangeMadeWhileHiddenForAMomentIsDrawn) {
    Node& panel = Add(Stack({Stack({Noting("buy")})}));
    viewer.Frame();
    // No frame comes between hiding and showing, so at the next one the panel is visible just as
    // it was at the last. The color set in between must still be noticed.
    panel.Hide();
    Find<Image>("buy").SetColor(Red);
    panel.Show();
    EXPECT_EQ(ColorAt(At("buy")), Qt::red);
}

TEST_F(WindowDrawing, OnlyRowsNearTheViewHaveItemsHoweverDeepTheyLie) {
    const View group = Column();
    for (int i = 0; i < 150; ++i) group.With({Noting(std::to_string(i))});
    Add(View::Of<ScrollList>().Named("list").With({Column({group})}));
    Find<ScrollList>("list").ScrollTo(Find("list/100"));
    viewer.Frame();
    // The 1,920 units of the canvas hold 6.4 rows of 300. With row 100 at the top, rows 100 to 106
    // show at least in part, and one more is kept: eight items out of 150, though the rows lie two
    // columns deep.
    EXPECT_EQ(window.GetCanvas().ItemOf(group.As())->Children().size(), 8);
    EXPECT_TRUE(window.GetCanvas().ItemOf(Find("list/106")));
}

TEST_F(WindowDrawing, TheCanvasFollowsTheWindow) {
    Add(Noting("corner").Size(120).AlignX(Align::End).AlignY(Align::End));
    window.resize(800, 480);
    // The resize reaches the scene through the window's events, so the test waits for it. The
    // canvas stays 1,920 high, which makes four units to a pixel at 480, and 800 pixels become
    // 3,200 units.
    ASSERT_TRUE(QTest::qWaitFor([&] { return scene.CanvasSize() == Point{3200, 1920}; }));
    // The button's 120 units are now 30 pixels, from 770 and 450 to the window's corner, so the
    // point is well inside.
    EXPECT_EQ(ColorAt({790, 470}), Qt::blue);
    Click({790, 470});
    EXPECT_THAT(Heard(), testing::Contains("corner click"));
}

TEST_F(WindowDrawing, AnUnknownPictureIsAWarning) {
    Add(Words("<icon=settings><icon=no_such_icon>"));
    viewer.Frame();
    // One warning and no more: the icon that exists gives none. Taking it here also keeps the
    // listener that looks for leftover warnings at a test's end from failing this one.
    EXPECT_THAT(ViewerApp::TakeWarnings(), testing::ElementsAre(testing::HasSubstr("no_such_icon")));
}

}  // namespace
}  // namespace orvak
