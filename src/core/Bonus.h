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

    // Inline, as the recomputation reads thousands of bonuses a pass.
    BD ToBD() const {
        return std::visit([](auto value) { return BD(value); }, Value);
    }
    double ToDouble() const {
        return std::visit([](auto value) { return static_cast<double>(value); }, Value);
    }

    // The same kind and value.
    bool operator==(const Bonus&) const = default;

    std::variant<int, double, BD> Value;
};

inline Bonus Percent(const Bonus& p) {
    return std::visit([](auto value) { return Bonus(Percent(value)); }, p.Value);
}

inline BD operator*(BD left, const std::same_as<Bonus> auto& right) {
    return left * right.ToBD();
}

}  // namespace orvak
