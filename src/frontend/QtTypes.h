/*
 * Converts the engine's UTF-8 text and float colours to Qt's own types, clamping each channel
 * first, so a red of 1.2 becomes 1.
 */
#pragma once

#include <string_view>

#include <QColor>
#include <QString>

#include "engine/Color.h"

namespace orvak {

inline QString ToQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QColor ToQt(Color color) {
    const auto channel = [](float value) { return qBound(0.f, value, 1.f); };
    return QColor::fromRgbF(channel(color.R), channel(color.G), channel(color.B), channel(color.A));
}

}  // namespace orvak
