#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/BD.h"
#include "core/DecimalText.h"

// A BD's own texts, which ignore the player's notation. Most labels want the Converter instead.

namespace orvak {

// "1234.5"; with an exponent above 20 or below -6, "1.50e21".
std::string ToString(BD value, int significantDigits = DoubleDigits);

// "1234.50". From 1e11 up the decimals are all zero.
std::string FixedText(BD value, int decimals);

// "1.23e+6". Without `decimals`, as many as it takes, up to 11.
std::string ExponentialText(BD value, std::optional<int> decimals = {});

// Reads "2.5", "1.5e300" or "NaN"; nothing if the text is no number.
std::optional<BD> ParseBD(std::string_view text);

}  // namespace orvak
