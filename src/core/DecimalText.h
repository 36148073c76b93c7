#pragma once

#include <string>

// Doubles in plain digits, the same in every locale.
//
// A value is first taken to 15 significant digits and then rounded half away from zero, so 2.675 shows as the 2.68 a
// player expects, where printf and fmt give 2.67. What rounds to zero has no sign, and the values without digits are
// "NaN", "Infinity" and "-Infinity".

namespace orvak {

inline constexpr int DoubleDigits = 15;

// "1234.50"
std::string FixedText(double value, int decimals);

// "1,234.50"
std::string GroupedText(double value, int decimals = 0);

// As short as the value allows: "1234.5", and "1.5E+40" or "1E-05" where plain digits would be too many.
std::string GeneralText(double value, int significantDigits = DoubleDigits);

}  // namespace orvak
