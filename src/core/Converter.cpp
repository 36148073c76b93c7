#include "core/Converter.h"

#include "core/DecimalText.h"

namespace orvak {
namespace {

// Each suffix but the first takes over just before the one below it would show 1000.00.
constexpr struct {
    double From;
    double Divisor;
    const char* Text;
} Suffixes[] = {
    {9.99995e32, 1e33, "D"},  {9.99995e29, 1e30, "N"},  {9.99995e26, 1e27, "oc"}, {9.99995e23, 1e24, "Sp"},
    {9.99995e20, 1e21, "sx"}, {9.99995e17, 1e18, "Qu"}, {9.99995e14, 1e15, "qa"}, {9.99995e11, 1e12, "t"},
    {9.99995e8, 1e9, "b"},    {1e6, 1e6, "m"},
};
constexpr double PastTheSuffixes = 9.99995e35;
constexpr BD LargestAsDouble{1.69995, 308};

// Carries a mantissa that would show as 10.00 into the exponent.
std::string ScientificText(double mantissa, double exponent, int decimals) {
    if (mantissa >= 9.995f) {
        mantissa /= 10;
        ++exponent;
    }
    return FixedText(mantissa, decimals) + 'e' + GroupedText(exponent);
}

int ExponentOf(double value) {
    return static_cast<int>(std::log10(value));
}

bool HasFraction(double value, int decimalPlaces) {
    // Shifted so as not to divide by zero.
    if (value < 1) value += 1;
    const double scale = PowerOf10(decimalPlaces);
    return std::fmod(value, std::rint(value * scale) / scale) > 0;
}

std::string PlainText(double value, NumberStyle style) {
    if (value >= 99999.99f && !style.AlwaysDec) return GroupedText(value);

    const bool needed = style.DecIfNeeded != 0 && HasFraction(value, style.DecimalPlaces);
    int decimals = needed ? style.DecIfNeeded : style.DecimalPlaces;
    // The styles go up to four decimals; any other number means one.
    if (decimals < 0 || decimals > 4) decimals = 1;
    return style.NoComma ? FixedText(value, decimals) : GroupedText(value, decimals);
}

}  // namespace

std::string Converter::NumberToString(BD value, NumberStyle style) const {
    if (!IsFinite(value) || value <= LargestAsDouble) return NumberToString(value.ToDouble(), style);
    return ScientificText(value.m, static_cast<double>(value.e), 2);
}

std::string Converter::NumberToString(double value, NumberStyle style) const {
    if (!std::isfinite(value)) return GeneralText(value);
    if (value >= PastTheSuffixes || WantsScientific(value)) {
        const int exponent = ExponentOf(value);
        return ScientificText(value / PowerOf10(exponent), exponent, style.AlwaysDec ? 3 : 2);
    }
    for (const auto& suffix : Suffixes) {
        if (value >= suffix.From) return FixedText(value / suffix.Divisor, 2) + suffix.Text;
    }
    return PlainText(value, style);
}

std::string Converter::NumberToString(int value, NumberStyle style) const {
    // An int is never carried to the next power or suffix: 9,999 shows as "10.00e3".
    if (WantsScientific(value)) {
        const int exponent = ExponentOf(value);
        return FixedText(value / PowerOf10(exponent), 2) + 'e' + std::to_string(exponent);
    }
    if (value >= 1'000'000'000) return FixedText(value / 1e9, 2) + 'b';
    if (value >= 1'000'000) return FixedText(value / 1e6, 2) + 'm';
    return value < 100'000 && style.NoComma ? std::to_string(value) : GroupedText(value);
}

}  // namespace orvak
