#pragma once

#include <ostream>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/BD.h"

namespace orvak {

inline void PrintTo(BD value, std::ostream* out) {
    *out << fmt::format("{}e{}", value.m, value.e);
}

// EXPECT_THAT(cash, IsAbout(1.5e300)) or IsAbout(BD(1.5, 4000)): off by at most this share of the expected value.
inline auto IsAbout(BD expected, double tolerance = 1e-9) {
    const auto near = [=](BD actual) {
        if (expected.m == 0 || !IsFinite(expected)) return actual.m == expected.m;
        const double orders = static_cast<double>(actual.e) - static_cast<double>(expected.e);
        return std::abs(actual.m / expected.m * std::pow(10.0, orders) - 1) <= tolerance;
    };
    return testing::ResultOf("closeness to " + testing::PrintToString(expected), near, true);
}

// The very same mantissa and exponent, where == would forgive the last digits.
MATCHER_P2(IsPair, mantissa, exponent, "") {
    return arg.m == mantissa && arg.e == exponent;
}

}  // namespace orvak
