/*
 * Multiplies a base by factors from left to right, either in BD or with each multiplier first
 * turned into a double.
 */
#include "core/Factors.h"

namespace orvak {

BD Product(BD base, std::span<const Factor> factors) {
    for (const Factor& factor : factors) base = base * factor.Multiplier();
    return base;
}

double ProductInDouble(double base, std::span<const Factor> factors) {
    for (const Factor& factor : factors) base *= factor.Multiplier().ToDouble();
    return base;
}

}  // namespace orvak
