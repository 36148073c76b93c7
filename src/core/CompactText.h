#pragma once

#include <string>

#include "core/BD.h"

// Short number texts for the few labels that ignore the player's notation: "999.50", "1.50k", "2.50qa".

namespace orvak {

// Below 1,000 with two decimals or none; from 1e36 up, "1.00e36".
std::string GetNumberIntoString(double value, bool twoDecimals);

// Two decimals; above 1e36, the type's own text.
std::string NumberToText(BD value);
std::string NumberToText(double value);

// Plain digits up to `startConversionAt` (and, with decimals, up to one million), then the short form.
std::string NumberToText(BD value, int decimals, double startConversionAt);

}  // namespace orvak
