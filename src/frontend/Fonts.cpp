/*
 * Builds a Qt font from a text style.
 */
#include "frontend/Fonts.h"

#include "engine/Saturate.h"

namespace orvak {

QFont FontFor(const TextStyle& style) {
    constexpr int LargestSize = 1000;
    const bool display = style.Face == Typeface::Display;
    QFont font(display ? QStringLiteral("Jura") : QStringLiteral("Inter"));
    // setPixelSize needs a size above zero, so a style size of 0.3, which rounds to 0, becomes 1.
    font.setPixelSize(std::clamp(Saturate<int>(std::round(style.Size)), 1, LargestSize));
    // The display face is bold whatever heft the style asks for.
    font.setWeight(display || style.Heft == Weight::Bold ? QFont::Bold
                   : style.Heft == Weight::SemiBold      ? QFont::DemiBold
                                                         : QFont::Normal);
    if (style.Spacing != 0) font.setLetterSpacing(QFont::AbsoluteSpacing, style.Spacing);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

}  // namespace orvak
