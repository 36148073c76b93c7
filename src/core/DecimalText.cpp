#include "core/DecimalText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include <fmt/format.h>

namespace orvak {
namespace {

// 10^power for 0 <= power <= 27, each exact in a long double's 64 bits.
constexpr auto ExactPowers = [] {
    std::array<long double, 28> powers{};
    long double power = 1;
    for (long double& entry : powers) {
        entry = power;
        power *= 10;
    }
    return powers;
}();

// The first 15 significant digits of a positive finite double, correctly rounded, as one whole number from 10^14 up,
// and the power of ten of the first: what to_chars writes in scientific form, without its work. Scaled in a long
// double, the product is off by less than 2^-13; only a value within a thousandth of a half way is left to to_chars,
// which also takes what lies beyond the exact powers. False if it was left.
bool QuickDigits(double value, std::uint64_t& whole, int& exponent) {
    if constexpr (std::numeric_limits<long double>::digits < 64) return false;
    constexpr int Top = DoubleDigits - 1;
    constexpr long double Lowest = 1e14L, Highest = 1e15L;
    int power = 0;
    std::frexp(value, &power);
    // floor(log10(value)) or one below it.
    exponent = static_cast<int>(std::floor((power - 1) * 0.30102999566398120));
    const auto scaled = [value](int shift) {
        return shift >= 0 ? value * ExactPowers[shift] : value / ExactPowers[-shift];
    };
    if (Top - exponent > 27 || exponent - Top > 27) return false;
    long double digits = scaled(Top - exponent);
    if (digits >= Highest) {
        ++exponent;
        if (exponent - Top > 27) return false;
        digits = scaled(Top - exponent);
    } else if (digits < Lowest) {
        --exponent;
        if (Top - exponent > 27) return false;
        digits = scaled(Top - exponent);
    }
    const long double below = std::floor(digits);
    const long double fraction = digits - below;
    if (std::abs(fraction - 0.5L) < 1e-3L) return false;
    whole = static_cast<std::uint64_t>(below) + (fraction > 0.5L);
    if (whole == 1'000'000'000'000'000) {
        whole /= 10;
        ++exponent;
    }
    return true;
}

// The significant digits of a finite double, and where its decimal point is.
class Digits {
public:
    explicit Digits(double value) : negative(value < 0) {
        std::uint64_t whole = 0;
        if (value == 0) {
            digits.fill('0');
        } else if (QuickDigits(std::abs(value), whole, exponent)) {
            for (int i = DoubleDigits - 1; i >= 0; --i, whole /= 10) digits[i] = static_cast<char>('0' + whole % 10);
        } else {
            // Written as "d.dddddddddddddde+dd".
            std::array<char, 32> text{};
            const char* end = std::to_chars(text.data(), text.data() + text.size(), std::abs(value),
                                            std::chars_format::scientific, DoubleDigits - 1)
                                  .ptr;
            digits[0] = text[0];
            std::copy_n(&text[2], DoubleDigits - 1, &digits[1]);
            const char* sign = &text[DoubleDigits + 2];
            std::from_chars(*sign == '+' ? sign + 1 : sign, end, exponent);
        }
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
        const int shown = std::max(whole, 0);
        const int commas = grouped && shown > 0 ? (shown - 1) / 3 : 0;
        const bool minus = negative && count > 0;
        std::string text(minus + std::max(whole, 1) + commas + (decimals > 0) + std::max(decimals, 0), '0');
        char* next = text.data();
        if (minus) *next++ = '-';
        if (whole <= 0) ++next;
        for (int i = 0; i < whole; ++i) {
            if (i > 0 && (whole - i) % 3 == 0 && commas > 0) *next++ = ',';
            *next++ = At(i);
        }
        if (decimals > 0) *next++ = '.';
        for (int i = 0; i < decimals; ++i) *next++ = At(whole + i);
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
