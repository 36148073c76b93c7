/*
 * Shortens a number for a label by dividing it by the largest power of a thousand it reaches and
 * appending that power's suffix. The NumberToText overloads pick between this, plain digits and
 * the number type's own text.
 */
#include "core/CompactText.h"

#include <array>

#include "core/BDText.h"

namespace orvak {
namespace {

// One for each power of a thousand.
constexpr std::array Suffixes = {"k", "m", "b", "t", "qa", "qu", "sx", "sp", "o", "n", "d"};
constexpr double PastTheSuffixes = 1e36;

}  // namespace

std::string GetNumberIntoString(double value, bool twoDecimals) {
    if (value < 1000 || !std::isfinite(value)) return twoDecimals ? FixedText(value, 2) : GroupedText(value);

    // Just below a power of ten the logarithm rounds up.
    int exponent = static_cast<int>(std::log10(value));
    if (value < PowerOf10(exponent)) --exponent;

    if (value >= PastTheSuffixes) return FixedText(value / PowerOf10(exponent), 2) + 'e' + std::to_string(exponent);
    const int thousands = exponent / 3;
    // From 1,000 up to 1e36 the index runs from 0 to 10, one for each suffix. 25,000 has exponent
    // 4, so it is divided by 1,000 and shows as "25.00k".
    return FixedText(value / PowerOf10(3 * thousands), 2) + Suffixes[thousands - 1];
}

std::string NumberToText(BD value) {
    return value > PastTheSuffixes ? ToString(value) : GetNumberIntoString(value.ToDouble(), true);
}

std::string NumberToText(double value) {
    return value > PastTheSuffixes ? GeneralText(value) : GetNumberIntoString(value, true);
}

std::string NumberToText(BD value, int decimals, double startConversionAt) {
    // With decimals, 1,500 stays "1500.00" even when startConversionAt is 1,000.
    if (value <= startConversionAt || (decimals > 0 && value < 1e6)) return FixedText(value.ToDouble(), decimals);
    return value < PastTheSuffixes ? GetNumberIntoString(value.ToDouble(), decimals > 0) : ToString(value);
}

}  // namespace orvak
