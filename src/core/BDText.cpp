#include "core/BDText.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

namespace orvak {
namespace {

// Exponents from here out read as infinite, or as zero.
constexpr std::int64_t ExpLimit = 2147483647;

// The most digits that are ever written out in full.
constexpr std::int64_t LongestFixedText = 10'000;

// Whether the value is zero, NaN or infinite as far as its text goes. ToDouble then says which.
bool HasNoDigits(BD value) {
    return value.m == 0 || !IsFinite(value) || value.e >= ExpLimit || value.e <= -ExpLimit;
}

std::string ZeroDecimals(int decimals) {
    return decimals > 0 ? "." + std::string(decimals, '0') : "";
}

template <typename Number>
std::optional<Number> ParseWhole(std::string_view text) {
    // std::from_chars takes a minus but no plus, such as the one ExponentialText puts in its
    // exponents. "+-5" keeps its plus and is therefore refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) return {};
    return number;
}

}  // namespace

std::string ToString(BD value, int significantDigits) {
    if (HasNoDigits(value) || (value.e >= -6 && value.e <= 20)) return GeneralText(value.ToDouble(), significantDigits);
    return fmt::format("{}e{}", FixedText(value.m, 2), value.e);
}

std::string FixedText(BD value, int decimals) {
    if (HasNoDigits(value) || value.e < BD::MaxSignificantDigits) return FixedText(value.ToDouble(), decimals);
    if (value.e >= LongestFixedText) return ToString(value);

    // The double carries the leading digits and the rest are appended as zeros: an exponent of
    // DoubleDigits + 5 adds five.
    const std::int64_t zeros = std::max<std::int64_t>(value.e - DoubleDigits, 0);
    return FixedText(BD(value.m, value.e - zeros).ToDouble(), 0) + std::string(zeros, '0') + ZeroDecimals(decimals);
}

std::string ExponentialText(BD value, std::optional<int> decimals) {
    if (HasNoDigits(value)) {
        // Exponents from -ExpLimit down also count as zero here.
        return value.ToDouble() == 0 ? "0" + ZeroDecimals(decimals.value_or(0)) + "E+0" : ToString(value);
    }

    const int wholeDigits = static_cast<int>(std::ceil(std::log10(std::abs(value.m))));
    // For 1.2345 and two decimals, wholeDigits is 1 and shown is 2, so the mantissa becomes 1.23.
    const int shown = std::max(decimals.value_or(BD::MaxSignificantDigits) + 1 - wholeDigits, 0);
    const double scale = std::pow(10.0, shown);
    const double mantissa = std::rint(value.m * scale) / scale;
    return fmt::format("{}e{:+}", decimals ? FixedText(mantissa, shown) : GeneralText(mantissa), value.e);
}

std::optional<BD> ParseBD(std::string_view text) {
    if (text == "NaN") return BD::NaN;

    // Read apart, the exponent may go far beyond a double's range, as in "1e400". A text ending in
    // "e" has an empty exponent and is refused.
    const std::size_t split = text.find('e');
    const auto mantissa = ParseWhole<double>(text.substr(0, split));
    const auto exponent = ParseWhole<std::int64_t>(split == text.npos ? "0" : text.substr(split + 1));
    // std::from_chars also accepts other spellings of NaN, which are turned away here.
    if (!mantissa || std::isnan(*mantissa) || !exponent) return {};
    return Normalize(*mantissa, *exponent);
}

}  // namespace orvak
