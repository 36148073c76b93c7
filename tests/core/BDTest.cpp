#include <charconv>
#include <climits>
#include <cmath>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "core/BD.h"
#include "support/BDMatchers.h"

namespace orvak {
namespace {

static_assert(std::is_trivially_copyable_v<BD> && sizeof(BD) == 16);

constexpr double Infinity = std::numeric_limits<double>::infinity();

TEST(BD, NormalisesInOnePass) {
    EXPECT_THAT(BD(-250), IsPair(-2.5, 2));
    EXPECT_THAT(BD(1e308), IsPair(1, 308));
    EXPECT_THAT(Normalize(0, 7), IsPair(0, 0));
    EXPECT_THAT(Normalize(5e-324, 0), IsPair(5, -324));
    EXPECT_THAT(Normalize(99.99999999999999, 0), IsPair(0.9999999999999999, 2));
    EXPECT_THAT(BD(99.99999999999999, 0) * 1, IsPair(0.9999999999999999, 2));
}

// A subnormal mantissa has a power of ten that neither its logarithm nor a division by the power, itself subnormal,
// gets right: 1e-320 once came out as 10.02e-321. Every one, at random bits, lands in [1, 10) with its value kept.
TEST(BD, ASubnormalMantissaNormalisesWithinOneToTen) {
    const std::uint64_t seed = 1'320;
    std::mt19937_64 bits(seed);
    std::vector<double> subnormals = {1e-320, 2 * std::numeric_limits<double>::denorm_min(), 2.225073858507201e-308};
    for (int drawn = 0; drawn < 100'000; ++drawn) subnormals.push_back(std::bit_cast<double>(bits() >> 12));
    for (const double x : subnormals) {
        if (x == 0 || x == std::numeric_limits<double>::denorm_min()) continue;
        for (const double sign : {1.0, -1.0}) {
            const BD normal = Normalize(sign * x, 12);
            ASSERT_GE(std::abs(normal.m), 1) << std::hexfloat << x << ", seed " << seed;
            ASSERT_LT(std::abs(normal.m), 10) << std::hexfloat << x << ", seed " << seed;
            // Both sides raised by 10^(16 - 12) into the normal doubles, where the comparison means something.
            const double back = normal.m * PowerOf10(normal.e + 4), raised = sign * x * 1e16;
            ASSERT_NEAR(back, raised, std::abs(raised) * 1e-15) << std::hexfloat << x << ", seed " << seed;
        }
    }
}

// What comes from outside the formulas, such as a save, is brought whole into normal form, where the one pass that
// the formulas rest on stops short.
TEST(BD, NormalFormIsOneToTenOrZeroWhateverThePair) {
    EXPECT_THAT(NormalForm({0.9999999999999999, 2}), IsPair(9.999999999999998, 1));
    EXPECT_THAT(NormalForm({99.99999999999999, 0}), IsPair(9.999999999999998, 1));
    EXPECT_THAT(NormalForm({10, 4}), IsPair(1, 5));
    EXPECT_THAT(NormalForm({-12.5, -3}), IsPair(-1.25, -2));
    EXPECT_THAT(NormalForm({1e-320, 12}), IsPair(9.999888671826831, -309));
    EXPECT_THAT(NormalForm({-0.0, 7}), IsPair(0, 0));
    EXPECT_THAT(NormalForm({3.5, 9}), IsPair(3.5, 9));
    EXPECT_TRUE(IsNaN(NormalForm(BD::NaN)));
    EXPECT_THAT(NormalForm(BD::PositiveInfinity), IsPair(Infinity, 0));
}

// Every power is the double that its decimal text parses to, which a product of tens would miss by a few units of the
// last place well before 10^308.
TEST(BD, PowersOfTenAreTheNearestDoubles) {
    for (int power = -323; power <= 308; ++power) {
        const std::string text = "1e" + std::to_string(power);
        double parsed = 0;
        std::from_chars(text.data(), text.data() + text.size(), parsed);
        EXPECT_EQ(PowerOf10(power), parsed) << text;
    }
}

// Every normal form rests on the power of ten of a mantissa, which must be what the logarithm says, to the last case:
// at each power of ten and the doubles around it, where the logarithm rounds up, across the least doubles, and at
// random bits.
TEST(BD, APowerOfTenIsWhatItsLogarithmSays) {
    std::vector<double> sizes = {5e-324,
                                 2.2250738585072014e-308,
                                 1e-310,
                                 9.9999e14,
                                 1e15,
                                 1.7976931348623157e308,
                                 9.999999999999999e22,
                                 1e23,
                                 99.99999999999999,
                                 0.9999999999999999};
    for (int power = -323; power <= 308; ++power) {
        double below = PowerOf10(power), above = below;
        for (int step = 0; step < 40; ++step) {
            sizes.push_back(below = std::nextafter(below, 0.0));
            sizes.push_back(above = std::nextafter(above, Infinity));
        }
        for (const double share : {1e-12, 1e-10, 1e-9, 2e-9, 1e-8, 0.5, 2.0, 5.0})
            sizes.insert(sizes.end(), {PowerOf10(power) * (1 + share), PowerOf10(power) * (1 - share / 10)});
    }
    std::mt19937_64 bits(47);
    for (int drawn = 0; drawn < 200'000; ++drawn) sizes.push_back(std::abs(std::bit_cast<double>(bits())));
    for (const double size : sizes) {
        if (!(size > 0) || !std::isfinite(size)) continue;
        ASSERT_EQ(FloorLog10(size), static_cast<int>(std::floor(std::log10(size)))) << std::hexfloat << size;
    }
}

TEST(BD, SumsAreRoundedAndDropTinyOperands) {
    EXPECT_THAT(BD(299) + 18, IsPair(3.17, 2));
    EXPECT_THAT(BD(0.1) + 0.2, IsPair(3, -1));
    EXPECT_THAT(1 + BD(1e11), IsPair(1.00000000001, 11));
    EXPECT_THAT(1 + BD(1e12), IsPair(1, 12));
    EXPECT_THAT(BD(1) - 0.999999999999999, IsPair(0, 0));
    EXPECT_THAT(BD(5) - 7, IsPair(-2, 0));
    EXPECT_THAT(-BD::Zero + BD(10, 2), IsPair(10, 2));
    EXPECT_THAT(BD(1, 500) + BD::NegativeInfinity, IsPair(-Infinity, 0));
}

TEST(BD, MultipliesBeyondADoubleAndDividesByTheReciprocal) {
    EXPECT_THAT(BD(4, 300) * BD(5, 300), IsPair(2, 601));
    EXPECT_THAT(BD(-4, 300) * BD(2, -500), IsPair(-8, -200));
    EXPECT_THAT(BD(5) / 3, IsPair(5 * (1.0 / 3 / 0.1) / 10, 0));
    EXPECT_THAT(BD(3, 40) / 0, IsPair(Infinity, 40));
    EXPECT_TRUE(IsNaN(BD::Zero / 0));
}

TEST(BD, ExtremeExponentsNeverWrap) {
    const BD huge(5, INT64_MAX), tiny(5, INT64_MIN);
    EXPECT_EQ((huge * huge).e, INT64_MAX);
    EXPECT_EQ((huge + huge).e, INT64_MAX);
    EXPECT_EQ((tiny * tiny).m, 2.5);
    EXPECT_LT(tiny * tiny, BD(1, -1000));
    EXPECT_EQ(huge + tiny, huge);
    EXPECT_GT(Pow(huge, 3), BD(1, 1000));
    for (BD result : {BD::NaN * BD::NaN, 0.5 / BD::NaN, BD::NaN + 1, Pow(BD::NaN, 2), Pow(2, BD::NaN), Cbrt(BD::NaN),
                      Sqrt(BD::NaN), Floor(BD::NaN), RoundMantissa(BD::NaN, 5), Max(1, BD::NaN), Min(BD::NaN, 1)}) {
        EXPECT_TRUE(IsNaN(result));
    }
}

// An infinity is beyond every finite value whatever exponent it carries, as a division by zero leaves it one.
TEST(BD, OrdersAcrossSignsAndExponents) {
    const BD rising[] = {BD::NegativeInfinity, {-1, 400}, -30, -20, -0.5, 0, {1, -400}, 2, 3, 10, 1e5, {1, 400},
                         BD::PositiveInfinity};
    for (const BD& a : rising) {
        for (const BD& b : rising) {
            SCOPED_TRACE(testing::PrintToString(std::pair(a, b)));
            EXPECT_EQ(a < b, &a < &b);
            EXPECT_EQ(a > b, &a > &b);
            EXPECT_EQ(a <= b, &a <= &b);
            EXPECT_EQ(a >= b, &a >= &b);
            EXPECT_EQ(a == b, &a == &b);
            EXPECT_EQ(a.CompareTo(b), (&a > &b) - (&a < &b));
            EXPECT_EQ(Max(a, b), *std::max(&a, &b));
            EXPECT_EQ(Min(a, b), *std::min(&a, &b));
        }
        // An infinity that kept an exponent: only the infinity of its own sign is not beyond it.
        for (const BD infinity : {BD(3, 40) / 0, BD(-1, 400) / 0}) {
            const bool up = infinity.m > 0, same = &a == (up ? &std::end(rising)[-1] : &rising[0]);
            SCOPED_TRACE(testing::PrintToString(std::pair(a, infinity)));
            EXPECT_EQ(a < infinity, up && !same);
            EXPECT_EQ(a > infinity, !up && !same);
            EXPECT_EQ(a <= infinity, up || same);
            EXPECT_EQ(a >= infinity, !up || same);
        }
        const BD nan = BD::NaN;
        EXPECT_FALSE(nan < a || nan > a || nan <= a || nan >= a || nan == a || nan == nan);
        EXPECT_FALSE(a < nan || a > nan || a <= nan || a >= nan || a == nan);
        EXPECT_TRUE(nan != a);
        EXPECT_EQ(nan.CompareTo(a), -1);
    }
}

TEST(BD, EqualityForgivesTheLastDigits) {
    EXPECT_EQ(BD(2), 2 + 5e-13);
    EXPECT_NE(BD(2), 2 + 2e-12);
    EXPECT_NE(BD(1, 3), BD(10, 2));
    EXPECT_EQ(BD(Infinity, 9), BD::PositiveInfinity);
    EXPECT_TRUE(BD(1000).Equals(995, 0.01));
    EXPECT_FALSE(BD(1000).Equals(985, 0.01));
}

TEST(BD, ConvertsBackToPlainNumbers) {
    EXPECT_EQ(BD(1.23, 2).ToDouble(), 123);
    EXPECT_EQ(BD(1.15, 2).ToDouble(), 115);
    EXPECT_EQ(BD(-1, 309).ToDouble(), -Infinity);
    EXPECT_EQ(BD(5, -324).ToDouble(), 5e-324);
    EXPECT_EQ(BD(5, -325).ToDouble(), 0);
    EXPECT_EQ(static_cast<double>(BD(1, 309)), 1.7976931348623157e308);
    EXPECT_EQ(static_cast<float>(BD(1, 39)), 3.4028235e38f);

    const std::pair<BD, int> casts[] = {{3e9, INT_MAX}, {-3e9, INT_MIN}, {12.7, 12},
                                        {-12.7, -12},   {BD::NaN, 0},    {Infinity, INT_MIN}};
    for (auto [value, expected] : casts) EXPECT_EQ(static_cast<int>(value), expected);
}

TEST(BD, PercentsKeepThePrecisionOfTheirSource) {
    EXPECT_EQ(Percent(7), 1.0700000524520874);
    EXPECT_EQ(Percent(7.0), 1.07);
    EXPECT_THAT(Percent(BD(7)), IsPair(1.07, 0));
    EXPECT_THAT(Percent(BD(5, 400)), IsPair(5, 398));
}

TEST(BD, RoundsToWholeNumbers) {
    const struct {
        BD value, round, floor, ceiling, truncate;
    } cases[] = {
        {2.5, 2, 2, 3, 2}, {3.5, 4, 3, 4, 3}, {-2.7, -3, -3, -2, -2}, {0.005, 0, 0, 1, 0}, {{-5, -400}, 0, -1, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Round(c.value), c.round);
        EXPECT_EQ(Floor(c.value), c.floor);
        EXPECT_EQ(Ceiling(c.value), c.ceiling);
        EXPECT_EQ(Truncate(c.value), c.truncate);
    }
    EXPECT_THAT(Floor({1.500000000005, 11}), IsPair(1.500000000005, 11));
    EXPECT_THAT(RoundMantissa({1.23456789, 7}, 5), IsPair(1.23457, 7));
    EXPECT_THAT(RoundMantissa({1.23456789, 6}, 5), IsPair(1.23456789, 6));
    EXPECT_THAT(RoundMantissa({4, -2}, 5), IsPair(0, 0));
}

TEST(BD, RaisesToPowers) {
    EXPECT_THAT(Pow(10, 3.0), IsPair(1, 3));
    EXPECT_THAT(Pow(10, 5000), IsPair(1, 5000));
    EXPECT_THAT(Pow(-20, 2.0), IsPair(4, 2));
    EXPECT_THAT(Pow(400, 0.25), IsAbout(4.472135955));
    EXPECT_THAT(Pow10(-2.5), IsAbout(0.00316227766));
    EXPECT_TRUE(IsNaN(Pow(-8, 0.5)));

    // 2^1200 overflows a double whichever type the power has.
    EXPECT_THAT(Pow(4, 600.0), IsAbout({1.7218479456, 361}));
    EXPECT_THAT(Pow(4, 600), IsAbout({1.7218479456, 361}));
    EXPECT_THAT(Pow(-4, 601), IsAbout({-6.8873917825, 361}));

    // Beyond an int's exponents the power goes through logarithms; an odd power of a negative value stays negative
    // whatever the power's sign.
    EXPECT_THAT(Pow(BD(-2, 1'000'000'000), 3.0), IsAbout({-8, 3'000'000'000}, 1e-6));
    EXPECT_THAT(Pow(BD(-2, 1'000'000'000), -3.0), IsAbout({-1.25, -3'000'000'001}, 1e-6));
    EXPECT_THAT(Pow(BD(-2, 1'000'000'000), 2.0), IsAbout({4, 2'000'000'000}, 1e-6));
}

TEST(BD, RootsLogarithmsAndTheRestAgreeWithKnownValues) {
    const std::pair<BD, BD> cases[] = {
        {Sqrt({1, 3}), 31.6227766017},
        {Sqrt({1, -3}), 0.0316227766017},
        {Cbrt({1, -1}), 0.464158883361},
        {Cbrt({-2.7, 901}), {-3, 300}},
        {BigLog10({2, 400}), 400.301029996},
        {Ln(1000), 6.90775527898},
        {Log2(1024), 10},
        {Log(81, BD(3)), 4},
        {Exp(2), 7.38905609893},
        {Tanh(1), 0.761594155956},
        {Asinh(1), 0.881373587020},
        {Acosh(2), 1.31695789692},
        {Atanh(0.5), 0.549306144334},
        {Factorial(10), 3628800},
    };
    for (auto [actual, expected] : cases) EXPECT_THAT(actual, IsAbout(expected));
}

}  // namespace
}  // namespace orvak
