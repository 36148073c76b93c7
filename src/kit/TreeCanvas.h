#pragma once

#include "kit/Basics.h"

// The pieces of a tree drawn on a canvas of a fixed size, the talents' and the perks': nodes placed by their centres,
// and the strokes that join them.

namespace orvak {

class TreeCanvas {
public:
    constexpr explicit TreeCanvas(Point size) : size(size) {}
    // A canvas laid out smaller than it is drawn, to be scaled up as a whole: its lengths shrink by `scale`.
    constexpr TreeCanvas(Point size, float scale) : size(size), scale(scale) {}

    constexpr Point Size() const { return size; }
    // The view with its centre at a point of the canvas.
    View Placed(const View& view, Point centre) const;
    // A stroke along a row or a column, its ends at the two points.
    View StraightStroke(Point from, Point to, Color ink = theme::Line) const;
    // A stroke at any slant, from one centre to the other.
    View SlantedStroke(Point from, Point to, Color ink = theme::Line, float width = Stroke) const;

    static constexpr float Stroke = 2 * theme::Hairline;

private:
    Point size;
    float scale = 1;
};

Point Midpoint(Point a, Point b);

}  // namespace orvak
