#include "core/BD.h"

#include <bit>

#include "engine/Saturate.h"

namespace orvak {
namespace {

using detail::AddExponents;

// The exponents that a double can reach. At the lowest there is only one double, and it is no power of ten.
constexpr int DoubleExpMax = 308;
constexpr int DoubleExpMin = -324;

// How many decimals of the larger operand's mantissa a sum keeps.
constexpr int SumDecimals = 14;

// floor(log10(size)) at a glance for reciprocals, products and sums. The ranges stop short of the next power of ten,
// just below which the logarithm rounds up.
int Magnitude(double size) {
    if (size >= 1 && size < 9.9999) return 0;
    if (size >= 10 && size < 99.999) return 1;
    if (size >= 0.1 && size < 0.99999) return -1;
    if (size >= 1e14 && size < 9.9999e14) return 14;
    return FloorLog10(size);
}

template <typename T>
int Order(T a, T b) {
    return (a > b) - (a < b);
}

bool AreSameInfinity(BD a, BD b) {
    return IsInfinity(a) && a.m == b.m;
}

}  // namespace

int FloorLog10(double size) {
    // A double's power of two gives its power of ten, or the one below (78913 / 2^18 is log10(2) a hair short); the
    // table says which. Within a billionth of a power of ten the logarithm's rounding decides, as it always has, and
    // so it does for the least doubles, which have no power of two of their own.
    constexpr double Margin = 1e-9;
    constexpr int ExactPowersOf10 = 22;
    const int twos = static_cast<int>((std::bit_cast<std::uint64_t>(size) >> 52) & 0x7ff) - 1023;
    if (twos > -1000 && twos < 1000) {
        int power = (twos * 78913) >> 18;
        while (size >= PowerOf10(power + 1)) ++power;
        while (size < PowerOf10(power)) --power;
        if (size >= PowerOf10(power) * (1 + Margin) && size < PowerOf10(power + 1) * (1 - Margin)) return power;
        // A whole power of ten that a double holds exactly, as a sum that carries to a new digit often is.
        if (size == PowerOf10(power) && power >= 0 && power <= ExactPowersOf10) return power;
    }
    return static_cast<int>(std::floor(std::log10(size)));
}

namespace detail {

BD NormalizeOutside(double mantissa, std::int64_t exponent) {
    if (!std::isfinite(mantissa)) return {mantissa, exponent};
    if (mantissa == 0) return BD::Zero;

    // A subnormal mantissa has neither a logarithm that says its power of ten nor a power of ten to divide by that
    // isn't itself cut short: 1e-320 came out as 10.02e-321. Raised first by a power of ten that a double holds
    // exactly, it is a normal double. The least of them keeps its way below, which makes it 5e-324.
    constexpr int Raise = 16;
    using Limits = std::numeric_limits<double>;
    if (std::abs(mantissa) < Limits::min() && std::abs(mantissa) > Limits::denorm_min()) {
        mantissa *= PowerOf10(Raise);
        exponent = AddExponents(exponent, -Raise);
    }
    const int shift = Magnitude(std::abs(mantissa));
    return {shift == DoubleExpMin ? mantissa * 10 / 1e-323 : mantissa / PowerOf10(shift),
            AddExponents(exponent, shift)};
}

BD FromDoubleOutside(double value) {
    return std::isnan(value) ? BD::NaN : NormalizeOutside(value, 0);
}

}  // namespace detail

BD NormalForm(BD value) {
    if (!IsFinite(value)) return value;
    BD normal = Normalize(value.m, value.e);
    if (normal.m == 0) return BD::Zero;
    // The one pass leaves a mantissa a hair below 1 at times, and a carried one may stand at 10.
    if (std::abs(normal.m) < 1) return {normal.m * 10, AddExponents(normal.e, -1)};
    if (std::abs(normal.m) >= 10) return {normal.m / 10, AddExponents(normal.e, 1)};
    return normal;
}

double BD::ToDouble() const {
    using Limits = std::numeric_limits<double>;
    if (!std::isfinite(m) || m == 0) return m;
    if (e > DoubleExpMax) return std::copysign(Limits::infinity(), m);
    if (e < DoubleExpMin) return 0;
    if (e == DoubleExpMin) return std::copysign(Limits::denorm_min(), m);

    const double value = m * PowerOf10(e);
    const double whole = std::rint(value);
    return e >= 0 && std::abs(whole - value) < 1e-10 ? whole : value;
}

// The casts clamp what is finite. An infinity passes through, as it always has: it stays infinite as a double or a
// float, and an int takes it to its lowest value.

BD::operator double() const {
    constexpr double Largest = std::numeric_limits<double>::max();
    return IsFinite(*this) && *this > Largest ? Largest : ToDouble();
}

BD::operator float() const {
    constexpr float Largest = std::numeric_limits<float>::max();
    return IsFinite(*this) && *this > Largest ? Largest : static_cast<float>(ToDouble());
}

BD::operator int() const {
    using Limits = std::numeric_limits<int>;
    if (IsFinite(*this) && *this > Limits::max()) return Limits::max();
    return IsInfinity(*this) ? Limits::min() : Saturate<int>(ToDouble());
}

BD Reciprocate(BD value) {
    // Unlike -e, this is defined for NaN's exponent.
    return Normalize(1 / value.m, AddExponents(~value.e, 1));
}

BD operator+(BD left, BD right) {
    if (left.m == 0) return right;
    if (right.m == 0) return left;
    if (!IsFinite(left) || !IsFinite(right)) return left.m + right.m;

    const BD big = left.e >= right.e ? left : right;
    const BD small = left.e >= right.e ? right : left;
    if (big.e > AddExponents(small.e, BD::MaxSignificantDigits)) return big;

    const double sum = big.m * 1e14 + small.m * 1e14 * PowerOf10(small.e - big.e);
    return Normalize(std::rint(sum), AddExponents(big.e, -SumDecimals));
}

bool operator==(BD left, BD right) {
    return AreSameInfinity(left, right) || (left.e == right.e && std::abs(left.m - right.m) < BD::Tolerance);
}

bool operator<(BD left, BD right) {
    // An infinity's exponent says nothing, and NaN is below nothing.
    if (!std::isfinite(left.m) || !std::isfinite(right.m)) return left.m < right.m;
    if (left.m > 0 && right.m > 0 && left.e != right.e) return left.e < right.e;
    if (left.m < 0 && right.m < 0 && left.e != right.e) return left.e > right.e;
    return left.m < right.m;
}

bool operator<=(BD left, BD right) {
    return !IsNaN(left) && !IsNaN(right) && !(right < left);
}

bool BD::Equals(BD other, double tolerance) const {
    return AreSameInfinity(*this, other) || Abs(*this - other) <= Max(Abs(*this), Abs(other)) * tolerance;
}

int BD::CompareTo(BD other) const {
    if (IsNaN(*this) || IsNaN(other)) return Order(IsNaN(other), IsNaN(*this));
    if (IsInfinity(*this) || IsInfinity(other)) return Order(m, other.m);
    return Order(*this, other);
}

BD Max(BD left, BD right) {
    if (IsNaN(left) || IsNaN(right)) return BD::NaN;
    return left > right ? left : right;
}

BD Min(BD left, BD right) {
    if (IsNaN(left) || IsNaN(right)) return BD::NaN;
    return left > right ? right : left;
}

}  // namespace orvak
