#pragma once

#include <initializer_list>
#include <span>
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

inline Factor AsPercent(const Bonus& source) {
    Factor factor(source);
    factor.IsPercent = true;
    return factor;
}

// In the order in which they are multiplied, which decides the last digits.
using Factors = std::vector<Factor>;

// Reads a formula's factors from their owners, as they are now.
using FactorList = Factors (*)(const MM&);

BD Product(BD base, std::span<const Factor> factors);
double ProductInDouble(double base, std::span<const Factor> factors);

// A product written out where it is taken, as most are, keeps its factors on the stack: the recomputation takes
// thousands of them a pass.
inline BD Product(BD base, std::initializer_list<Factor> factors) {
    return Product(base, std::span(factors.begin(), factors.size()));
}
inline BD Product(BD base, const Factors& factors) {
    return Product(base, std::span<const Factor>(factors));
}
inline BD Product(std::initializer_list<Factor> factors) {
    return Product(BD::One, factors);
}
inline BD Product(const Factors& factors) {
    return Product(BD::One, factors);
}
inline double ProductInDouble(double base, std::initializer_list<Factor> factors) {
    return ProductInDouble(base, std::span(factors.begin(), factors.size()));
}
inline double ProductInDouble(double base, const Factors& factors) {
    return ProductInDouble(base, std::span<const Factor>(factors));
}

}  // namespace orvak
