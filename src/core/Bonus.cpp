/*
 * Unpacks a Bonus with std::visit, so that the type it holds picks the conversion or the Percent
 * overload.
 */
#include "core/Bonus.h"

namespace orvak {

BD Bonus::ToBD() const {
    return std::visit([](auto value) { return BD(value); }, Value);
}

double Bonus::ToDouble() const {
    return std::visit([](auto value) { return static_cast<double>(value); }, Value);
}

Bonus Percent(const Bonus& p) {
    return std::visit([](auto value) { return Bonus(Percent(value)); }, p.Value);
}

}  // namespace orvak
