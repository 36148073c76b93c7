/*
 * Checks that holders of equal values point at one object, which is why addresses are compared as
 * well as contents. Set moves just its own holder to another value and returns whether that
 * changed anything. Widgets built alike must likewise change apart.
 */
#include <gtest/gtest.h>

#include "engine/Layout.h"
#include "engine/Shared.h"
#include "engine/Widgets.h"

namespace orvak {
namespace {

const Layout Row{.Arrange = Flow::Row, .Gap = 20};
const Layout Tall{.Height = 300};
constexpr Color Red = Color::Rgb(0xFF0000);

TEST(Shared, EqualValuesAreKeptOnceAndAChangeMovesOnlyItsHolder) {
    Shared<Layout> first(Row), second(Tall);
    EXPECT_TRUE(second.Set(Row));
    EXPECT_EQ(&*first, &*second);
    EXPECT_FALSE(second.Set(Row));

    EXPECT_TRUE(second.Set(Tall));
    EXPECT_EQ(*first, Row);
    EXPECT_EQ(*second, Tall);

    const Shared<Layout> usual;
    EXPECT_EQ(*usual, Layout());
    EXPECT_TRUE(first.Set(Layout()));
    EXPECT_EQ(&*first, &*usual);
}

TEST(Shared, AValueLivesWhileAnyoneHoldsIt) {
    Shared<Layout> kept;
    {
        const Shared<Layout> made(Row);
        Shared<Layout> copy(made);
        kept = copy;
        // Copy lets go of the Row value here and made does at the brace, leaving kept its sole
        // holder.
        copy = Shared<Layout>(Tall);
        EXPECT_EQ(*copy, Tall);
    }
    EXPECT_EQ(*kept, Row);
    const Shared<Layout>& itself = kept;
    // Kept is the last holder, so letting go of the old value before taking the new would free the
    // very value being assigned.
    kept = itself;
    EXPECT_EQ(*kept, Row);
    const Shared<Layout> again(Row);
    EXPECT_EQ(&*again, &*kept);
}

// Nodes that share a value don't share a change to it.
TEST(Shared, WidgetsOfOneLookChangeApart) {
    Label first(TextStyle{.Size = 50}), second(TextStyle{.Size = 50});
    first.SetInk(Red);
    EXPECT_EQ(first.Style().Ink, Red);
    EXPECT_EQ(second.Style().Ink, White);
    EXPECT_EQ(second.Style().Size, 50);

    Image left(Surface{.Base = Red, .Picture = "star"}), right(Surface{.Base = Red, .Picture = "star"});
    right.SetPicture("moon");
    left.SetLayout(Row);
    EXPECT_EQ(left.GetSurface().Picture, "star");
    EXPECT_EQ(right.GetSurface().Base, Red);
    EXPECT_EQ(right.GetLayout(), Layout());
}

}  // namespace
}  // namespace orvak
