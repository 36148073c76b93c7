/*
 * Turns canvas points into placed views, each stroke a box centred on the midpoint of its ends.
 * Lengths are multiplied by scale but positions aren't, as Placed makes them fractions of the
 * canvas size.
 */
#include "kit/TreeCanvas.h"

#include <cmath>
#include <numbers>

namespace orvak {

Point Midpoint(Point a, Point b) {
    return {(a.X + b.X) / 2, (a.Y + b.Y) / 2};
}

View TreeCanvas::Placed(const View& view, Point centre) const {
    return view.At({centre.X / size.X, centre.Y / size.Y});
}

View TreeCanvas::StraightStroke(Point from, Point to, Color ink) const {
    const View line = Box({.Base = ink, .Corner = theme::Round});
    // The added Stroke gives the line its thickness and carries each end 3 past its point: (100,
    // 50) to (100, 250) is 6 by 206 at scale 1.
    return Placed(
        line.Width((std::abs(to.X - from.X) + Stroke) * scale).Height((std::abs(to.Y - from.Y) + Stroke) * scale),
        Midpoint(from, to));
}

// Laid out flat at its length, and turned about its centre.
View TreeCanvas::SlantedStroke(Point from, Point to, Color ink, float width) const {
    const float length = std::hypot(to.X - from.X, to.Y - from.Y);
    const auto degrees = static_cast<float>(std::atan2(to.Y - from.Y, to.X - from.X) * 180 / std::numbers::pi);
    const View line = Box({.Base = ink, .Corner = theme::Round}).Width(length * scale).Height(width * scale);
    return Placed(line.Posed({.Degrees = degrees}), Midpoint(from, to));
}

}  // namespace orvak
