/*
 * Checks the layout engine without a window or a font: letters of a fixed size make each expected
 * rectangle something to work out by hand. A test builds a small tree of nodes, adds it to the
 * test scene's upright canvas of 1080 by 1920, and compares the places, scroll ranges or canvas
 * positions that Geometry gives. The fixture observes the scene and passes on each change, because
 * Geometry keeps what it has measured and must learn what no longer holds.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "frontend/Geometry.h"
#include "harness/TestScene.h"

namespace orvak {
namespace {

// Every letter is 10 wide, and every line 50 tall.
struct EvenLetters : TextMeasure {
    // Each call counts towards `Measured`, by which a test can tell what was measured again.
    float Width(const Label& label) override {
        ++Measured;
        return 10.f * static_cast<float>(label.Text().size());
    }
    // A wrapping label gets as many lines as its width needs: 80 letters are 800 wide, which in
    // 200 makes 4 lines, 200 tall. This measures the width too, and so adds to the count.
    float Height(const Label& label, float width) override {
        return label.Style().Wraps ? 50 * std::ceil(Width(label) / width) : 50;
    }
    int Measured = 0;
};

View Letters(std::size_t count) {
    const View label = View::Of<Label>(TextStyle{.Size = 10});
    label.As<Label>().SetText(std::string(count, 'x'));
    return label;
}

// A width other than 0 is fixed, while 0 leaves the block to be stretched: in the grid case below,
// a block of 0 by 80 becomes 290 wide.
View Block(float width, float height) {
    return Column().Width(width).Height(height);
}

View List(int rows) {
    return View::Of<ScrollList>().With([&] {
        Views views;
        while (rows-- > 0) views.push_back(Block(0, 100));
        return views;
    }());
}

class GeometryTest : public testing::Test, public TestScene, private SceneObserver {
protected:
    // Geometry is given only the letters' measure, so the scene's changes reach it through the two
    // overrides below. It is already built when this body runs.
    GeometryTest() { scene.Observer = this; }

    // "x y width height" of each active child.
    std::string Places(const Node& parent) {
        std::string places;
        // Hidden children aren't active and leave no entry, so the expected text can be shorter
        // than the list of children.
        for (const Node* child : geometry.ActiveChildren(parent))
            places += (places.empty() ? "" : ", ") + Words(geometry.Place(*child));
        return places;
    }
    static std::string Words(const Rect& rect) {
        return fmt::format("{:.0f} {:.0f} {:.0f} {:.0f}", rect.X, rect.Y, rect.Width, rect.Height);
    }

    // Must stand before `geometry`, which is built from it and goes on using it.
    EvenLetters letters;
    Geometry geometry{letters};

private:
    void NodeChanged(Node& node, Change change) override { geometry.Changed(node, change); }
    void NodeLeft(Node& node) override { geometry.Forget(node); }
};

TEST_F(GeometryTest, ChildrenArePlacedByTheLayoutRules) {
    // Some of the sums: shares of 1 and 3 split the 600 - 200 left beside the block into 100 and
    // 300. The fixed 300 and the short label's 100 leave 200 for the long label, which wraps to
    // 200 tall and is centred at (400 - 200) / 2. The grid's cells are (600 - 20) / 2 = 290 wide.
    // The short list ends at 320, since a fourth row would need 430 of the 400.
    const struct {
        const char* Rule;
        View Parent;  // made 600 by 400
        const char* Places;
    } cases[] = {
        {"a column stretches, pads and skips the hidden",
         Column({Letters(3), Letters(3).Hidden(), Block(100, 20)}).Padding(10).Gap(5), "10 10 580 50, 250 65 100 20"},
        {"a row centres and justifies", Row({Block(100, 100), Letters(5)}).Gap(10).Justify(Align::End),
         "440 150 100 100, 550 175 50 50"},
        {"shares ignore content", Row({Letters(30).Grow(), Letters(1).Grow(3), Block(200, 400)}),
         "0 175 100 50, 100 175 300 50, 400 0 200 400"},
        {"a share at its maximum leaves more to the others", Column({Spacer().MaxHeight(50), Spacer()}),
         "0 0 600 50, 0 50 600 350"},
        {"the longest label gives way, and a fixed size never",
         Row({Letters(80).Wrapping(), Letters(10), Block(300, 400)}), "0 100 200 200, 200 175 100 50, 300 0 300 400"},
        {"a grid's line is as tall as its tallest cell", Grid(2, {Letters(1), Block(0, 80), Letters(1)}).Gap(20),
         "0 0 290 80, 310 0 290 80, 0 100 290 50"},
        {"a stack aligns",
         Stack({Column(), Letters(4).AlignX(Align::End).AlignY(Align::Start), Column().MaxWidth(200)}).Padding(10),
         "10 10 580 380, 550 10 40 50, 200 10 200 380"},
        {"free children are centred on their points", Free({Letters(10).At({0.25f, 1})}), "100 375 100 50"},
        {"what floats takes no room and ignores padding", Column({Column().Floating(), Letters(1)}).Padding(30),
         "0 0 600 400, 30 30 540 50"},
        {"a list gives way", Column({Letters(1), List(9), Letters(1)}), "0 0 600 50, 0 50 600 300, 0 350 600 50"},
        {"a list that its row cuts short ends after its last whole row, 100 + 10 + 100 + 10 + 100",
         Row({List(9).Gap(10).Width(200).AlignY(Align::Start), List(9).Width(200).AlignY(Align::Stretch)}),
         "0 0 200 320, 200 0 200 400"},
    };
    for (const auto& [rule, parent, places] : cases)
        EXPECT_EQ(Places(Add(parent.Width(600).Height(400))), places) << rule;
}

TEST_F(GeometryTest, ADialogGrowsWithItsListUpToTheScreenAndThenScrolls) {
    const View list = List(3).Grow();
    const Node& dialog = Add(Column({Letters(20), list}).Centered());
    // The height is the label's 50 and three rows of 100; centring gives (1080 - 200) / 2 = 440
    // and (1920 - 350) / 2 = 785.
    EXPECT_EQ(Words(geometry.Place(dialog)), "440 785 200 350");
    EXPECT_EQ(geometry.ScrollRange(list.As()), 0);

    // The new row joins the three already there: 300 + 2000 = 2300 of content, in the 1920 - 50 =
    // 1870 that the label leaves to the list.
    list.With({Block(0, 2000)});
    EXPECT_EQ(Words(geometry.Place(dialog)), "440 0 200 1920");
    EXPECT_NEAR(geometry.ScrollRange(list.As()), 2300 - 1870, 0.1);
}

TEST_F(GeometryTest, AnAnchoredNodeFollowsItsAnchorThroughAScrolledList) {
    Node& list = Add(List(10).Width(200).Height(300));
    Node& ring = Add(Column());
    ring.SetAnchor(list.Children()[4].get());
    geometry.SetScroll(list, 350);
    // The list is centred at 440, 810. Its fifth row starts at 400, which the scroll of 350 brings
    // to 50 below the list's top, so at 860.
    EXPECT_EQ(Words(geometry.Place(ring)), "440 860 200 100");

    geometry.ScrollTo(list, *list.Children()[9]);
    // The last row ends at 1000, and 300 of that fit into view.
    EXPECT_EQ(geometry.Scroll(list), 700);
}

TEST_F(GeometryTest, AChangeIsSeenWithoutMeasuringTheRestAgain) {
    const View changing = Letters(1);
    Node& row = Add(Row({Column({changing}), Letters(2), Letters(3)}).Height(50));
    EXPECT_EQ(Places(row), "0 0 10 50, 10 0 20 50, 30 0 30 50");

    // From here only the changed label may be measured. The changes are made while the row is
    // hidden, and must still tell once it is shown again.
    letters.Measured = 0;
    row.Hide();
    changing.As<Label>().SetText("xxxx");
    row.Children()[1]->Hide();
    row.Show();
    EXPECT_EQ(Places(row), "0 0 40 50, 40 0 30 50");
    // One measurement for the new text; the third label moves from 30 to 40 with its old width.
    EXPECT_EQ(letters.Measured, 1);
}

TEST_F(GeometryTest, TheWideLayoutHoldsWhileTheCanvasIsWiderThanTall) {
    const Node& pair =
        Add(Column({Spacer(), Spacer()}).Size(200).WhenWide([](Layout& wide) { wide.Arrange = Flow::Row; }));
    EXPECT_EQ(Places(pair), "0 0 200 100, 0 100 200 100");
    geometry.SetCanvasSize({3000, 1920});
    // Side by side, each spacer takes half the width and has no height of its own, so it lies on
    // the middle line, at 100.
    EXPECT_EQ(Places(pair), "0 100 100 0, 100 100 100 0");
}

// A small phone is under twice as tall as wide; a tall one keeps the usual layout, and a wide canvas the wide one.
TEST_F(GeometryTest, TheShortLayoutHoldsOnlyWhileTheCanvasIsUprightAndUnderTwiceAsTallAsWide) {
    const Node& pair = Add(Column({Spacer(), Spacer()})
                               .Size(200)
                               .WhenShort([](Layout& stubby) { stubby.Arrange = Flow::Row; })
                               .WhenWide([](Layout& wide) { wide.Columns = 2, wide.Arrange = Flow::Grid; }));
    // The edges are among the cases: a square canvas counts as short and not as wide, and at 2160,
    // exactly twice 1080, the usual layout is back.
    const struct {
        Point Canvas;
        std::string Places;
    } cases[] = {
        {{1080, 2280}, "0 0 200 100, 0 100 200 100"}, {{1080, 1920}, "0 100 100 0, 100 100 100 0"},
        {{1080, 1080}, "0 100 100 0, 100 100 100 0"}, {{1080, 2160}, "0 0 200 100, 0 100 200 100"},
        {{1920, 1080}, "0 0 100 0, 100 0 100 0"},  // a grid's row is as tall as its cells' content {{1080, 1920}, "0
                                                   // 100 100 0, 100 100 100 0"},
    };
    // The same nodes go through all the canvases, so each new size must replace the layout worked
    // out for the one before.
    for (const auto& [canvas, places] : cases) {
        geometry.SetCanvasSize(canvas);
        EXPECT_EQ(Places(pair), places) << canvas.X << "x" << canvas.Y;
    }
}

// A part lifted over a tutorial lies where it was, and its neighbours stay put; a ring anchored to it with an overhang
// of 0.3 by 0.7 is 150 + 45 wide and 60 + 42 tall, about the same centre. The row is centred on the canvas, at
// (1080 - 600) / 2 and (1920 - 400) / 2, and the part centred in the row's height.
TEST_F(GeometryTest, ALiftedPartLiesWhereItWasAndItsRingOverhangsIt) {
    Node& row = Add(Row({Block(100, 60), Block(150, 60), Letters(3)}).Width(600).Height(400));
    Node& over = Add(Stack());
    Node& ring = over.Add(Column().Overhang({0.3f, 0.7f}));
    Node& part = *row.Children()[1];
    EXPECT_EQ(Places(row), "0 170 100 60, 100 170 150 60, 250 175 30 50");
    EXPECT_EQ(Words(geometry.OnCanvas(part)), "340 930 150 60");

    part.Lift(over);
    ring.SetAnchor(&part);
    EXPECT_EQ(Words(geometry.OnCanvas(part)), "340 930 150 60");
    EXPECT_EQ(Places(row), "0 170 100 60, 100 170 150 60, 250 175 30 50");
    // The overhang is shared by both sides: 340 - 22.5 = 317.5, printed as 318, and 930 - 21 =
    // 909.
    EXPECT_EQ(Words(geometry.OnCanvas(ring)), "318 909 195 102");

    // Grown while lifted, it still takes its room among its old siblings.
    part.SetSize({200, 60});
    // At 200 wide it pushes the label from 250 to 300, although it now hangs under another parent.
    EXPECT_EQ(Places(row), "0 170 100 60, 100 170 200 60, 300 175 30 50");
    part.PutBack();
    EXPECT_EQ(Places(row), "0 170 100 60, 100 170 200 60, 300 175 30 50");
    // It is the same node in its old position among the children, not a copy or one added at the
    // end.
    EXPECT_EQ(row.Children()[1].get(), &part);
}

}  // namespace
}  // namespace orvak
