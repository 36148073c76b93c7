// BD beyond the four operations: rounding, logarithms, powers and roots.

#include <numbers>

#include "core/BD.h"
#include "engine/Saturate.h"

namespace orvak {
namespace {

bool IsInteger(double value) {
    return std::isfinite(value) && std::trunc(value) == value;
}

bool Is10(BD value) {
    return value.m == 1 && value.e == 1;
}

// Whether rounding has nothing to do.
bool CountsAsWhole(BD value) {
    // NaN has to be caught by its mantissa: its exponent is the lowest there is, so by exponent
    // alone it would pass for a tiny number.
    return IsNaN(value) || value.e >= BD::MaxSignificantDigits;
}

bool IsBelowATenth(BD value) {
    return value.e <= -2;
}

}  // namespace

BD Round(BD value) {
    return CountsAsWhole(value) ? value : std::rint(value.ToDouble());
}

BD Floor(BD value) {
    if (CountsAsWhole(value)) return value;
    // A double can't hold -1e-400 and would floor it as zero, so the sign decides: -1 below zero,
    // otherwise 0.
    if (IsBelowATenth(value)) return value.m < 0 ? -BD::One : BD::Zero;
    return std::floor(value.ToDouble());
}

BD Ceiling(BD value) {
    if (CountsAsWhole(value)) return value;
    if (IsBelowATenth(value)) return value.m > 0 ? BD::One : BD::Zero;
    return std::ceil(value.ToDouble());
}

BD Truncate(BD value) {
    return CountsAsWhole(value) ? value : std::trunc(value.ToDouble());
}

BD RoundMantissa(BD value, int digits) {
    if (IsNaN(value)) return value;
    if (IsBelowATenth(value)) return BD::Zero;
    // With 3 digits, 1.2345e4 stays as it is, while 1.234567e5 becomes 1.235e5.
    if (value.e < digits + 2) return value;
    const double scale = PowerOf10(digits);
    return {std::rint(value.m * scale) / scale, value.e};
}

double Log10(BD value) {
    return std::log10(value.m) + static_cast<double>(value.e);
}

double AbsLog10(BD value) {
    return Log10(Abs(value));
}

BD BigLog10(BD value) {
    return Log10(value);
}

double Log2(BD value) {
    return Log10(value) * 3.321928094887362;
}

double Ln(BD value) {
    return Log10(value) * std::numbers::ln10;
}

double Log(BD value, double base) {
    // The logarithm of 0 is minus infinity, so dividing by it would give zero instead of NaN.
    return base == 0 ? BD::NaN.m : std::numbers::ln10 / std::log(base) * Log10(value);
}

double Log(BD value, BD base) {
    return Log(value, base.ToDouble());
}

BD Pow10(double power) {
    const double whole = std::trunc(power);
    // The whole part becomes the exponent and the fraction the mantissa: 2.5 gives 3.162e2, and
    // -2.5 gives 0.316e-2, which Normalize turns into 3.162e-3.
    return Normalize(std::pow(10.0, power - whole), Saturate<std::int64_t>(whole));
}

BD Pow(BD value, double power) {
    if (value.m < 0 && !IsInteger(power)) return BD::NaN;
    if (Is10(value) && IsInteger(power)) return Pow10(power);

    // Three ways, from the most exact to the one that can't overflow.
    const double exponent = static_cast<double>(value.e) * power;
    // A whole product can serve as the exponent directly: 4e2 to the power 0.5 is 2e1. But 9 to
    // the power 400 overflows the mantissa here and again below, and only the last way gives about
    // 4.98e381.
    if (IsInteger(exponent) && std::abs(exponent) < std::numeric_limits<int>::max()) {
        const double mantissa = std::pow(value.m, power);
        if (std::isfinite(mantissa)) return Normalize(mantissa, static_cast<std::int64_t>(exponent));
    }

    const double whole = std::trunc(exponent);
    // The logarithm of a negative mantissa is NaN, so negative values always fall through to the
    // last way.
    const double mantissa = std::pow(10.0, exponent - whole + std::log10(value.m) * power);
    if (std::isfinite(mantissa)) return Normalize(mantissa, Saturate<std::int64_t>(whole));

    const BD size = Pow10(AbsLog10(value) * power);
    // The size was worked out without the sign, which an odd power brings back. Comparing with 0
    // also catches negative odd powers, whose remainder is -1.
    return value.m < 0 && std::fmod(power, 2) != 0 ? -size : size;
}

BD Pow(BD value, BD power) {
    return Pow(value, power.ToDouble());
}

BD Pow(BD value, std::int64_t power) {
    const double mantissa = std::pow(value.m, static_cast<double>(power));
    std::int64_t exponent = 0;
    // Multiplying as integers keeps large exponents exact; an overflow goes to the version for
    // doubles, which saturates.
    if (!std::isfinite(mantissa) || __builtin_mul_overflow(value.e, power, &exponent)) {
        return Pow(value, static_cast<double>(power));
    }
    return Normalize(mantissa, exponent);
}

BD Exp(BD value) {
    return Pow(BD::E, value);
}

BD Sqrt(BD value) {
    if (value.m < 0) return BD::NaN;
    const bool odd = value.e % 2 != 0;
    // The shift rounds down where a division would round towards zero. For 1e-3 it gives -2, and
    // the factor √10 makes that 3.162e-2.
    return Normalize(std::sqrt(value.m) * (odd ? 3.16227766016838 : 1), value.e >> 1);
}

BD Cbrt(BD value) {
    constexpr double RootsOfPowersOf10[] = {1, 2.154434690031884, 4.641588833612779};
    const std::int64_t rest = value.e % 3;
    // std::pow gives NaN for a negative base and a fractional power, so the root is taken of the
    // size.
    const double root = std::copysign(std::pow(std::abs(value.m), 1.0 / 3), value.m);
    // Both corrections are for negative exponents: -4 leaves a rest of -1, which picks the third
    // root and lowers -1 to -2, for 4.64e-2.
    return Normalize(root * RootsOfPowersOf10[(rest + 3) % 3], value.e / 3 - (rest < 0));
}

BD Sinh(BD value) {
    return (Exp(value) - Exp(-value)) / 2;
}

BD Cosh(BD value) {
    return (Exp(value) + Exp(-value)) / 2;
}

BD Tanh(BD value) {
    return Sinh(value) / Cosh(value);
}

double Asinh(BD value) {
    return Ln(value + Sqrt(Pow(value, 2) + 1));
}

double Acosh(BD value) {
    return Ln(value + Sqrt(Pow(value, 2) - 1));
}

double Atanh(BD value) {
    return Abs(value) >= 1 ? BD::NaN.m : Ln((value + 1) / (1 - value)) * 0.5;
}

BD Factorial(BD value) {
    const double n = value.ToDouble() + 1;
    // This approximates the gamma function at n, which is (n - 1)!, hence the 1 added to the
    // value.
    const double base = n / std::numbers::e * std::sqrt(n * std::sinh(1 / n) + 1 / (810 * std::pow(n, 6)));
    return Pow(base, n) * std::sqrt(2 * std::numbers::pi / n);
}

}  // namespace orvak
