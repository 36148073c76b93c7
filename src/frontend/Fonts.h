#pragma once

#include <QFont>

#include "engine/Widgets.h"

namespace orvak {

// Unhinted, so that a text breaks at the same words at every scale. A pixel of the font is a canvas unit.
QFont FontFor(const TextStyle& style);

}  // namespace orvak
