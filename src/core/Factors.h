#pragma once

#include <vector>

#include "core/Bonus.h"

namespace orvak {

struct MM;

// One term of a long product of bonuses: a multiplier as it stands, or a percent.
struct Factor {
    Factor(std::convertible_to<Bonus> auto source) : Source(source) {}

    // What it multiplies by.
    Bonus Multiplier() const { return IsPercent ? Percent(Source) : Source; }

    Bonus Source;
    bool IsPercent = false;
};

Factor AsPercent(const Bonus& source);

// In the order in which they are multiplied, which decides the last digits.
using Factors = std::vector<Factor>;

// Reads a formula's factors from their owners, as they are now.
using FactorList = Factors (*)(const MM&);

BD Product(BD base, const Factors& factors);
inline BD Product(const Factors& factors) {
    return Product(BD::One, factors);
}
double ProductInDouble(double base, const Factors& factors);

}  // namespace orvak
