#pragma once

#include <string>

#include <QImage>

#include "engine/Color.h"

namespace orvak {

// The SVG of that name in assets/pictures, or else the Material icon, fitted into the size and multiplied by the
// colour. An unknown name is a warning and an empty picture.
QImage DrawPicture(const std::string& name, QSize size, Color color);

}  // namespace orvak
