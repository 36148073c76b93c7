#pragma once

namespace orvak {

// How a value grows with a level L, by a step a: by a × L (added, or taken away by the formula that reads it), to
// a × L + 1, or to a^L. The summer shop's upgrades grow so, and the server's community goals say so of their
// progress: the numbers are the ones its records store.
enum class CalculationType { additive = 0, subtractive = 1, exponential = 2, multiplicative = 3 };

}  // namespace orvak
