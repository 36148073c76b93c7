#pragma once

#include <cstddef>
#include <functional>

namespace orvak {

// Lengths are in canvas units. The canvas is scaled to be at least 1080 by 1920 and to fill the window; y runs down.
struct Point {
    float X = 0, Y = 0;
    bool operator==(const Point&) const = default;
};

inline constexpr Point SmallestCanvas{1080, 1920};

struct Insets {
    float Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool operator==(const Insets&) const = default;
};

// How a node arranges its shown children. Later children are drawn over earlier ones.
enum class Flow {
    Column,
    Row,
    Stack,  // all in the same place
    Grid,   // `Columns` cells of equal width to a line, each line as tall as its tallest cell
    Free,   // each at its own size, with its centre at its `At`
};

enum class Align { Auto, Start, Center, End, Stretch };

// Where a node goes and how big it is. The game only states this; the front end works out the geometry.
struct Layout {
    // Its children.
    Flow Arrange = Flow::Column;
    int Columns = 1;
    float Gap = 0;
    Insets Padding;
    Align Justify = Align::Start;  // where a row or column puts its children when none of them grows

    // Its own size; 0 leaves it open. An open size is that of the content, unless the node grows or is stretched.
    float Width = 0, Height = 0;
    float MinWidth = 0, MinHeight = 0;
    float MaxWidth = 0, MaxHeight = 0;

    // Its share of the room that the other children leave along a row or column, whatever its content. A column whose
    // own height is open counts such a child at its content's height, and takes from it first when short of room.
    float Grow = 0;

    // Its place across a row or column, or in a stack or grid cell. Auto centres in a row and stretches elsewhere.
    // What is stretched but kept smaller by its own size or maximum is centred.
    Align AlignX = Align::Auto, AlignY = Align::Auto;

    // Under Flow::Free: its centre, as fractions of the parent's size.
    Point At{0.5f, 0.5f};

    // It takes no room: it lies over the whole parent, padding included, aligned as in a stack.
    bool Floating = false;

    // Over an anchor: how much wider and taller than the anchor it lies, as fractions of the anchor's size, about the
    // anchor's centre. A ring around a button is drawn so.
    Point Overhang;

    bool operator==(const Layout&) const = default;
};

// Of the fields that most often tell layouts apart; equal layouts hash alike, since -0 and 0 do.
inline std::size_t HashOf(const Layout& layout) {
    const std::hash<float> hash;
    std::size_t seed = static_cast<std::size_t>(layout.Arrange) * 31 + static_cast<std::size_t>(layout.AlignX) * 7
                       + static_cast<std::size_t>(layout.AlignY);
    for (const float each : {layout.Width, layout.Height, layout.Gap, layout.Grow, layout.Padding.Left,
                             layout.Padding.Top, layout.MaxWidth, layout.At.X, layout.At.Y})
        seed = seed * 1'000'003 ^ hash(each);
    return seed;
}

}  // namespace orvak
