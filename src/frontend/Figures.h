#pragma once

#include <string>
#include <string_view>

#include <QGlyphRun>

// Digits all take the same room, so that a number that changes doesn't shiver. Qt 6.4 can't ask a font for its tabular
// figures: a text is laid out with zeros for its digits, and the right figures are put in their places for drawing.

namespace orvak {

std::string WithZeros(std::string_view text);

// The digit's figure, in the place of the one zero that was laid out for it.
QGlyphRun AsFigure(QGlyphRun zero, int digit);

}  // namespace orvak
