#include "core/DecimalText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace orvak {
namespace {

// The significant digits of a finite double, and where its decimal point is.
class Digits {
public:
    explicit Digits(double value) : negative(value < 0) {
        // Written as "d.dddddddddddddde+dd".
        std::array<char, 32> text{};
        const char* end = std::to_chars(text.data(), text.data() + text.size(), std::abs(value),
                                        std::chars_format::scientific, DoubleDigits - 1)
                              .ptr;
        digits[0] = text[0];
        std::copy_n(&text[2], DoubleDigits - 1, &digits[1]);
        const char* sign = &text[DoubleDigits + 2];
        std::from_chars(*sign == '+' ? sign + 1 : sign, end, exponent);
        Round(DoubleDigits);
    }

    // Keeps the first `kept` digits, rounding half away from zero, and drops the zeros that end them.
    void Round(int kept) {
        const bool up = kept >= 0 && kept < count && digits[kept] >= '5';
        count = std::clamp(kept, 0, count);
        while (count > 0 && digits[count - 1] == (up ? '9' : '0')) --count;
        if (!up) return;
        if (count > 0) {
            ++digits[count - 1];
        } else {
            digits[count++] = '1';
            ++exponent;
        }
    }

    int Count() const { return count; }

    // The power of ten that the first digit stands for.
    int Exponent() const { return exponent; }

    // With `whole` digits before the point and `decimals` after it.
    std::string Write(int whole, int decimals, bool grouped = false) const {
        std::string text = negative && count > 0 ? "-" : "";
        if (whole <= 0) text += '0';
        for (int i = 0; i < whole; ++i) {
            if (grouped && i > 0 && (whole - i) % 3 == 0) text += ',';
            text += At(i);
        }
        if (decimals > 0) text += '.';
        for (int i = 0; i < decimals; ++i) text += At(whole + i);
        return text;
    }

private:
    char At(int index) const { return index >= 0 && index < count ? digits[index] : '0'; }

    std::array<char, DoubleDigits> digits{};
    int count = DoubleDigits;
    int exponent = 0;
    bool negative;
};

std::string NonFiniteText(double value) {
    if (std::isnan(value)) return "NaN";
    return value > 0 ? "Infinity" : "-Infinity";
}

std::string RoundedText(double value, int decimals, bool grouped) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    Digits digits(value);
    digits.Round(digits.Exponent() + 1 + decimals);
    return digits.Write(digits.Exponent() + 1, decimals, grouped);
}

}  // namespace

std::string FixedText(double value, int decimals) {
    return RoundedText(value, decimals, false);
}

std::string GroupedText(double value, int decimals) {
    return RoundedText(value, decimals, true);
}

std::string GeneralText(double value, int significantDigits) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    Digits digits(value);
    digits.Round(significantDigits);
    const int exponent = digits.Exponent();
    if (exponent > -5 && exponent < significantDigits) return digits.Write(exponent + 1, digits.Count() - exponent - 1);
    return fmt::format("{}E{:+03}", digits.Write(1, digits.Count() - 1), exponent);
}

}  // namespace orvak
