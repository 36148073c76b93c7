#pragma once

#include <variant>

#include "core/BD.h"

namespace orvak {

// One bonus of a family whose members differ in type. It remembers which it is, because a percent is worked out in the
// precision of its source.
struct Bonus {
    Bonus(int value) : Value(value) {}
    Bonus(double value) : Value(value) {}
    Bonus(BD value) : Value(value) {}

    BD ToBD() const;
    double ToDouble() const;

    std::variant<int, double, BD> Value;
};

Bonus Percent(const Bonus& p);

inline BD operator*(BD left, const std::same_as<Bonus> auto& right) {
    return left * right.ToBD();
}

}  // namespace orvak
