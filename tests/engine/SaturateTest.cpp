/*
 * Checks that conversions drop the fraction, turn NaN into 0 and clamp what is out of range.
 */
#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

#include "engine/Saturate.h"

namespace orvak {

TEST(Saturate, WhatDoesNotFitBecomesTheNearestLimit) {
    EXPECT_EQ(Saturate<int>(-2.9), -2);
    EXPECT_EQ(Saturate<int>(NAN), 0);
    EXPECT_EQ(Saturate<int>(INFINITY), INT32_MAX);
    // 2^31, one past the limit; INT32_MAX itself rounds up to this as a float.
    EXPECT_EQ(Saturate<int>(2147483648.f), INT32_MAX);
    EXPECT_EQ(Saturate<std::int64_t>(-1e300), INT64_MIN);
    EXPECT_EQ(Saturate<std::uint8_t>(300), 255);
    EXPECT_EQ(Saturate<std::uint8_t>(-1), 0);
}

}  // namespace orvak
