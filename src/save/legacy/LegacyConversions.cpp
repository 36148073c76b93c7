/*
 * Turns single values of the oldest save into the types of the game's fields. Convert views a
 * value as a whole, a real or a big number, and the field's type together with the requested
 * conversion decides which view is accepted. A pair that fits nothing returns false and leaves the
 * field alone.
 */
#include "save/legacy/LegacyConversions.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Saturate.h"

namespace orvak {
namespace {

constexpr std::int64_t FirstSecond = -62'135'596'800, LastSecond = 253'402'300'799;  // the years 1 and 9999
constexpr std::int64_t TicksPerMillisecond = 10'000;
// The last tick of the year 9999, at ten million to the second.
constexpr std::int64_t LastTick = (LastSecond - FirstSecond + 1) * 10'000'000 - 1;
constexpr std::int64_t TickBits = (std::int64_t{1} << 62) - 1;

double Finite(double value) {
    return std::isfinite(value) ? value : 0;
}

template <class T>
const T* As(const LegacyValue& value) {
    return std::get_if<T>(&value);
}

// An integer of either width.
const std::int64_t* Whole(const LegacyValue& value, std::int64_t& widened) {
    if (const auto* narrow = As<std::int32_t>(value)) return &(widened = *narrow);
    return As<std::int64_t>(value);
}

// A float or a double, as it is.
const double* Real(const LegacyValue& value, double& widened) {
    if (const auto* narrow = As<float>(value)) return &(widened = *narrow);
    return As<double>(value);
}

}  // namespace

BD BigNumber(LegacyBigNumber number) {
    // A mantissa of 0 gives zero whatever the exponent says.
    if (!std::isfinite(number.Mantissa) || number.Mantissa == 0) return BD::Zero;
    return Normalize(number.Mantissa, number.Exponent);
}

double AsDouble(LegacyBigNumber number) {
    constexpr double Largest = std::numeric_limits<double>::max();
    const BD value = BigNumber(number);
    const double converted = value.ToDouble();
    // Tested before the clamp, whose comparisons are all false for NaN and would let it through.
    if (std::isnan(converted)) return 0;
    return std::clamp(converted, -Largest, Largest);
}

// An infinity gives 0, not the largest int.
int Truncated(double value) {
    return std::isfinite(value) ? Saturate<int>(value) : 0;
}

DateTime LegacyTime(std::int64_t value) {
    using std::chrono::milliseconds;
    std::int64_t unixMilliseconds = 0;
    // Read as ticks, this range covers just the first seven hours or so of the year 1, so real
    // packed dates hardly collide with it.
    if (FirstSecond <= value && value <= LastSecond) {
        unixMilliseconds = value * 1000;
    } else {
        // Drops the two bits for the kind, which can make the value negative. For example,
        // 621'355'968'010'000'000 ticks come to 1000 milliseconds after 1970.
        const std::int64_t ticks = value & TickBits;
        if (ticks > LastTick) return {};
        unixMilliseconds = ticks / TicksPerMillisecond + FirstSecond * 1000;
    }
    return unixMilliseconds <= 0 ? DateTime{} : DateTime{milliseconds(unixMilliseconds)};
}

bool Convert(const LegacyValue& value, LegacyConversion how, LegacyTarget field) {
    using enum LegacyConversion;
    std::int64_t wholeValue = 0;
    double realValue = 0;
    const std::int64_t* whole = Whole(value, wholeValue);
    const double* real = Real(value, realValue);
    const auto* big = As<LegacyBigNumber>(value);

    if (auto* flag = std::get_if<bool*>(&field)) {
        if (how == AboveZero && whole) return **flag = *whole > 0, true;
        if (how == Copy && As<bool>(value)) return **flag = *As<bool>(value), true;
    } else if (auto* number = std::get_if<int*>(&field)) {
        if (how == Copy && whole) return **number = Saturate<int>(*whole), true;
        if (how == Trunc && real) return **number = Truncated(*real), true;
    } else if (auto* count = std::get_if<std::int64_t*>(&field)) {
        if (how == Copy && whole) return **count = *whole, true;
    } else if (auto* fraction = std::get_if<double*>(&field)) {
        if (how == Copy && real) return **fraction = Finite(*real), true;
        if (how == Copy && whole) return **fraction = static_cast<double>(*whole), true;
    } else if (auto* amount = std::get_if<BD*>(&field)) {
        if (how == Big && big) return **amount = BigNumber(*big), true;
        // An exponent of 400 ends here as the largest double, about 1.8e308, where Big would keep
        // it.
        if (how == Via && big) return **amount = BD(AsDouble(*big)), true;
        if ((how == Dbl || how == Copy) && real) return **amount = BD(Finite(*real)), true;
        if (how == Copy && whole) return **amount = BD(*whole), true;
    } else if (auto* date = std::get_if<DateTime*>(&field)) {
        if (how == Time && whole) return **date = LegacyTime(*whole), true;
    } else {
        // Counts as converted, so the member isn't reported as skipped.
        return true;  // dropped, whatever it holds
    }
    return false;
}

}  // namespace orvak
