#pragma once

#include <concepts>
#include <limits>
#include <utility>

namespace orvak {

// Converts to an integer without undefined behaviour: what doesn't fit becomes the nearest limit, and NaN becomes 0.
template <std::integral To, std::floating_point From>
constexpr To Saturate(From value) {
    using Limits = std::numeric_limits<To>;
    if (value != value) return 0;
    if (value <= static_cast<From>(Limits::min())) return Limits::min();
    if (value >= static_cast<From>(Limits::max())) return Limits::max();
    return static_cast<To>(value);
}

template <std::integral To, std::integral From>
constexpr To Saturate(From value) {
    using Limits = std::numeric_limits<To>;
    if (std::cmp_less(value, Limits::min())) return Limits::min();
    if (std::cmp_greater(value, Limits::max())) return Limits::max();
    return static_cast<To>(value);
}

}  // namespace orvak
