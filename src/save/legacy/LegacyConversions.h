#pragma once

#include <cstdint>
#include <variant>

#include "core/BD.h"
#include "engine/Time.h"
#include "save/legacy/LegacyReader.h"

// How a member of the oldest generation's save becomes a field of ours. Every conversion saturates: a value that isn't
// finite becomes 0, and one that doesn't fit the field becomes the nearest it holds.
namespace orvak {

enum class LegacyConversion {
    Copy,       // The field's own type, an integer or a float of another width, or a number into a number.
    Big,        // A big number, mantissa and exponent as they are.
    Dbl,        // A double, as a BD.
    Via,        // A big number by way of a double, so at most the largest finite double.
    Trunc,      // A float or a double, towards zero.
    AboveZero,  // An integer: whether it is greater than 0.
    Time,       // A long: Unix seconds or a packed date (LegacyTime).
};

// A field of the state that a member goes to. None: the member is read and dropped, as the game doesn't keep it.
using LegacyTarget = std::variant<std::monostate, bool*, int*, std::int64_t*, double*, BD*, DateTime*>;

// Writes the member into the field. False if the member's type is not one that the conversion takes: the field then
// keeps its value.
[[nodiscard]] bool Convert(const LegacyValue& value, LegacyConversion how, LegacyTarget field);

BD BigNumber(LegacyBigNumber number);
double AsDouble(LegacyBigNumber number);
int Truncated(double value);

// A long that lies in the seconds of the years 1 to 9999 is Unix seconds. Anything else is a packed date: tenths of a
// microsecond since the year 1 in the low 62 bits, and the kind of date in the top two. A local date holds universal
// ticks too, and one of no stated kind is taken as universal, since the game keeps no offset of the device's: the kind
// changes nothing of the moment. A moment before 1970, where our dates begin, or after the year 9999 is 0, never.
DateTime LegacyTime(std::int64_t value);

}  // namespace orvak
