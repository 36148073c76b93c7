#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

namespace orvak {

// The number behind every amount, cost and bonus that can outgrow a double: m × 10^e.
//
// It is not exact arithmetic, and the game's balance rests on how: a sum ignores an operand more than 11 orders of
// magnitude below the other and keeps 14 decimals, a division multiplies by the reciprocal, and equality forgives the
// last digits. Nothing here fails: NaN and the infinities travel in the mantissa. Texts are in BDText.h.
struct BD {
    // Normally 1 <= |m| < 10, and zero is (0, 0).
    double m = 0;
    std::int64_t e = 0;

    static constexpr double Tolerance = 1e-12;
    static constexpr int MaxSignificantDigits = 11;
    static const BD Zero, One, E, Pi, NaN, PositiveInfinity, NegativeInfinity;

    constexpr BD() = default;

    // Takes the pair as it is; see Normalize.
    constexpr BD(double mantissa, std::int64_t exponent) : m(mantissa), e(exponent) {}

    // Implicit, so that formulas can mix BD with plain numbers.
    BD(double value);
    template <std::integral Integer>
    requires(!std::same_as<Integer, bool>) BD(Integer value) : BD(static_cast<double>(value)) {}

    // Infinite beyond a double's range. Whole numbers come back whole.
    double ToDouble() const;

    // The casts stop at the largest value of their type.
    explicit operator double() const;
    explicit operator float() const;
    explicit operator int() const;

    // Whether the two differ by at most `tolerance` times the larger.
    bool Equals(BD other, double tolerance) const;

    // A total order for sorting, as -1, 0 or 1, with NaN below every number.
    int CompareTo(BD other) const;
};

inline constexpr BD BD::Zero{0, 0};
inline constexpr BD BD::One{1, 0};
inline constexpr BD BD::E{2.718281828459045, 0};
inline constexpr BD BD::Pi{3.141592653589793, 0};
inline constexpr BD BD::NaN{std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<std::int64_t>::min()};
inline constexpr BD BD::PositiveInfinity{std::numeric_limits<double>::infinity(), 0};
inline constexpr BD BD::NegativeInfinity{-std::numeric_limits<double>::infinity(), 0};

namespace detail {
// The double nearest to each power of ten, from 10^-323 to 10^308: parsed rather than multiplied up, which would
// gather rounding errors.
inline constexpr int LowestPowerOf10 = -323, HighestPowerOf10 = 308;
extern const double PowersOf10[HighestPowerOf10 - LowestPowerOf10 + 1];

// Normalize's and the constructor's way for a mantissa outside [1, 10).
BD NormalizeOutside(double mantissa, std::int64_t exponent);
BD FromDoubleOutside(double value);
}  // namespace detail

// The double nearest to 10^power, for a power from -323 to 308.
inline double PowerOf10(std::int64_t power) {
    return detail::PowersOf10[power - detail::LowestPowerOf10];
}

// floor(log10(size)) for a size above nothing, as the logarithm gives it, which is a power too high just below some
// powers of ten; without the logarithm where it can't round across a whole number.
int FloorLog10(double size);

// Brings a pair to normal form in one pass, which can leave the mantissa a hair below 1. Inline, as nearly every
// product and sum is already in normal form or a step from it.
inline BD Normalize(double mantissa, std::int64_t exponent) {
    if (mantissa >= 1 && mantissa < 10) return {mantissa, exponent};
    return detail::NormalizeOutside(mantissa, exponent);
}

// The form in which a value compares and prints as what it is, whatever pair it came as: 1 <= |m| < 10, or zero as
// (0, 0). For what comes from outside the game's own arithmetic, such as a save, which the formulas' one pass would
// leave as it is.
BD NormalForm(BD value);

inline BD::BD(double value) : BD(value >= 1 && value < 10 ? BD(value, 0) : detail::FromDoubleOutside(value)) {}

inline bool IsNaN(BD value) {
    return std::isnan(value.m);
}
inline bool IsInfinity(BD value) {
    return std::isinf(value.m);
}
inline bool IsFinite(BD value) {
    return std::isfinite(value.m);
}
constexpr int Sign(BD value) {
    return (value.m > 0) - (value.m < 0);
}
inline BD Abs(BD value) {
    return {std::abs(value.m), value.e};
}

// Arithmetic.

namespace detail {
// Stops at the limits instead of overflowing; NaN's exponent is one of them.
constexpr std::int64_t AddExponents(std::int64_t a, std::int64_t b) {
    using Limits = std::numeric_limits<std::int64_t>;
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) [[unlikely]]
        return a < 0 ? Limits::min() : Limits::max();
    return sum;
}
}  // namespace detail

BD Reciprocate(BD value);
BD operator+(BD left, BD right);

constexpr BD operator-(BD value) {
    return {-value.m, value.e};
}
inline BD operator-(BD left, BD right) {
    return left + -right;
}
inline BD operator*(BD left, BD right) {
    // Nearly every product has one digit before the point or two, and needs no logarithm to say which.
    const double m = left.m * right.m;
    const std::int64_t e = detail::AddExponents(left.e, right.e);
    if (m >= 1 && m < 10) return {m, e};
    if (m >= 10 && m < 99.999) return {m / 10, detail::AddExponents(e, 1)};
    return Normalize(m, e);
}
inline BD operator/(BD left, BD right) {
    return left * Reciprocate(right);
}

inline BD& operator+=(BD& left, BD right) {
    return left = left + right;
}
inline BD& operator-=(BD& left, BD right) {
    return left = left - right;
}
inline BD& operator*=(BD& left, BD right) {
    return left = left * right;
}
inline BD& operator/=(BD& left, BD right) {
    return left = left / right;
}
inline BD& operator++(BD& value) {
    return value += BD::One;
}
inline BD& operator--(BD& value) {
    return value -= BD::One;
}

// Comparison. Each is false when either side is NaN, so a NaN amount buys nothing. An infinity lies beyond every
// finite value, whatever its exponent, and finite values are ordered by their exponents at face value; only equality
// has a tolerance.

bool operator==(BD left, BD right);
bool operator<(BD left, BD right);
bool operator<=(BD left, BD right);

inline bool operator>(BD left, BD right) {
    return right < left;
}
inline bool operator>=(BD left, BD right) {
    return right <= left;
}

// NaN if either is.
BD Max(BD left, BD right);
BD Min(BD left, BD right);

// A bonus of p percent as a factor, worked out in the precision of its source. Whole percents use single precision,
// so 7 gives 1.0700000524520874: every output and price in the game is balanced on those values.

inline BD Percent(BD p) {
    return BD::One + p / BD{1, 2};
}
constexpr double Percent(double p) {
    return 1 + p / 100;
}
constexpr double Percent(float p) {
    return 1 + p / 100;
}
constexpr double Percent(std::integral auto p) {
    return Percent(static_cast<float>(p));
}

// Rounding. Everything from 1e11 up counts as whole, and halves go to the even neighbour.

BD Round(BD value);
BD Floor(BD value);
BD Ceiling(BD value);
BD Truncate(BD value);

// Shortens a large value for storing: from 10^(digits + 2) up the mantissa keeps `digits` decimals (and can become 10).
// Anything below 0.1 becomes zero.
BD RoundMantissa(BD value, int digits);

// Logarithms.

double Log10(BD value);
double AbsLog10(BD value);
BD BigLog10(BD value);
double Log2(BD value);
double Ln(BD value);
double Log(BD value, double base);
double Log(BD value, BD base);

// Powers and roots. A negative value to a fractional power is NaN.

BD Pow10(double power);
BD Pow(BD value, double power);
BD Pow(BD value, BD power);
BD Pow(BD value, std::int64_t power);
inline BD Pow(BD value, int power) {
    return Pow(value, std::int64_t{power});
}
BD Exp(BD value);
BD Sqrt(BD value);
BD Cbrt(BD value);

// Hyperbolic functions, and Stirling's approximation of value!.

BD Sinh(BD value);
BD Cosh(BD value);
BD Tanh(BD value);
double Asinh(BD value);
double Acosh(BD value);
double Atanh(BD value);
BD Factorial(BD value);

}  // namespace orvak
