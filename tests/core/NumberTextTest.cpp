/*
 * Pins down the exact text of numbers, from plain doubles through BD values to the player's
 * notation. The decimal forms are checked first, by examples and against printf, then BD text in
 * both directions. Converter is tested with its style, its notation flag and its threshold, which
 * together choose between digits, a suffix and an exponent. The compact text has its own suffixes
 * and bounds, so its expected values differ from Converter's on purpose.
 */
#include <array>
#include <cmath>
#include <cstdio>
#include <random>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/BDText.h"
#include "core/CompactText.h"
#include "core/Converter.h"
#include "core/EnumText.h"
#include "support/BDMatchers.h"

namespace orvak {
namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();

// Pairs of what was written and what should have been.
void ExpectTexts(std::initializer_list<std::pair<std::string, const char*>> cases) {
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

// The double nearest 2.675 lies just below it and would give 2.67; rounding to fifteen digits
// first restores the half, which then goes up to 2.68. A negative value that rounds to zero loses
// its sign.
TEST(DecimalText, RoundsToFifteenDigitsAndThenHalfAwayFromZero) {
    ExpectTexts({
        {FixedText(2.675, 2), "2.68"},
        {FixedText(-2.5, 0), "-3"},
        {FixedText(0.5, 0), "1"},
        {FixedText(0.005, 2), "0.01"},
        {FixedText(0.0009, 2), "0.00"},
        {FixedText(-0.004, 2), "0.00"},
        {FixedText(0, 1), "0.0"},
        {FixedText(1.0995, 3), "1.100"},
        {FixedText(1234567890123456789.0, 0), "1234567890123460000"},
        {GroupedText(999999.995, 2), "1,000,000.00"},
        {GroupedText(-123456), "-123,456"},
        {GroupedText(-Infinity), "-Infinity"},
    });
}

// The form is chosen after rounding: 999.6 to three digits becomes 1000, whose exponent of 3 is no
// longer below the three digits, so it is written 1E+03.
TEST(DecimalText, GeneralFormIsAsShortAsItCanBe) {
    ExpectTexts({
        {GeneralText(0), "0"},
        {GeneralText(0.1 + 0.2), "0.3"},
        {GeneralText(1200), "1200"},
        {GeneralText(0.0001), "0.0001"},
        {GeneralText(0.00001), "1E-05"},
        {GeneralText(1e14), "100000000000000"},
        {GeneralText(-1.5e15), "-1.5E+15"},
        {GeneralText(999.6, 3), "1E+03"},
    });
}

// The digits are worked out by scaling where that is sure to round as printf does, so every magnitude and every kind of
// near tie is compared with it.
TEST(DecimalText, FifteenDigitsAreThoseOfPrintf) {
    std::mt19937_64 random(47);
    // 1000000000000005 and 1000000000000015 are exact ties after fifteen digits, one behind an
    // even digit and one behind an odd, so a rule that takes ties to even moves them in opposite
    // directions.
    std::vector<double> values = {1e15 - 0.5,
                                  999999999999999.4,
                                  999999999999999.6,
                                  1000000000000005,
                                  1000000000000015,
                                  9007199254740991,
                                  0.1,
                                  1e-13,
                                  1e-14,
                                  1e42,
                                  1.5e43,
                                  5e-324,
                                  1.7976931348623157e308};
    std::uniform_real_distribution<double> exponent(-30, 50);
    for (int i = 0; i < 200'000; ++i) values.push_back(std::pow(10.0, exponent(random)));
    // Whole numbers of 16 digits, a fifth of them ending in a 5 that lies half way.
    std::uniform_int_distribution<std::int64_t> sixteen(1'000'000'000'000'000, 9'007'199'254'740'991);
    for (int i = 0; i < 20'000; ++i)
        values.push_back(static_cast<double>(sixteen(random) / 10 * 10 + (i % 5 ? i % 10 : 5)));
    // Four decimals such as .3455 are rarely exact in binary, so these lie close to a tie without
    // being one.
    for (int i = 0; i < 20'000; ++i) values.push_back(static_cast<double>(sixteen(random)) / 1e4);

    int differing = 0;
    for (const double value : values) {
        for (const double signed_ : {value, -value}) {
            std::array<char, 64> expected{};
            std::snprintf(expected.data(), expected.size(), "%.15G", signed_);
            // The count rises only when the texts differ; the first nine are reported, the rest
            // just counted.
            if (GeneralText(signed_) != expected.data() && ++differing < 10)
                ADD_FAILURE() << fmt::format("{:.17g}: {} where printf writes {}", signed_, GeneralText(signed_),
                                             expected.data());
        }
    }
    EXPECT_EQ(differing, 0);
}

// ToString changes form at 1e21. An exponent at the limit of an int reads as infinity or zero, and
// FixedText falls back to an exponent rather than write two billion digits.
TEST(BDText, WritesItsThreeForms) {
    ExpectTexts({
        {ToString(0), "0"},
        {ToString(1234), "1234"},
        {ToString({1.5, 20}), "1.5E+20"},
        {ToString({1.5, 21}), "1.50e21"},
        {ToString({-1.5, -7}), "-1.50e-7"},
        {ToString(BD::NaN), "NaN"},
        {ToString({Infinity, 400}), "Infinity"},
        {ToString({-1, 2147483647}), "-Infinity"},
        {ToString({1, -2147483647}), "0"},
        {FixedText(BD(3.14159), 2), "3.14"},
        {FixedText(BD::Zero, 2), "0.00"},
        {FixedText(BD(1.23456789012345, 11), 1), "123456789012.0"},
        {FixedText(BD(-1.5, 22), 0), "-15000000000000000000000"},
        {FixedText(BD(1.5, 2'000'000'000), 0), "1.50e2000000000"},
        {ExponentialText({1.2345, 6}, 2), "1.23e+6"},
        {ExponentialText({1.25, -6}), "1.25e-6"},
        {ExponentialText(0, 2), "0.00E+0"},
    });
}

// NaN is a parsed value, while a failure is an empty optional. The last text fails because its
// exponent exceeds 64 bits.
TEST(BDText, ParsesNumbersAndNothingElse) {
    EXPECT_THAT(ParseBD("15e+4000"), testing::Optional(IsPair(1.5, 4001)));
    EXPECT_THAT(ParseBD("-2.5"), testing::Optional(IsPair(-2.5, 0)));
    EXPECT_TRUE(IsNaN(ParseBD("NaN").value()));
    for (const char* text : {"", "e5", "1e", "1e2.5", "12 apples", "nan", "+-1", "1e99999999999999999999"}) {
        EXPECT_FALSE(ParseBD(text)) << text;
    }
}

struct ConverterTest : testing::Test {
    // The argument keeps its own type, since an int is written by other rules than a double or a
    // BD.
    std::string Text(auto value, NumberStyle style = {}) const { return converter.NumberToString(value, style); }

    // Tests flip this after the converter is built and expect the next text to follow, so the
    // converter must refer to it, not copy it.
    bool scientific = false;
    Converter converter{scientific};
};

TEST_F(ConverterTest, SmallNumbersFollowTheirStyle) {
    ExpectTexts({
        {Text(0.0), "0"},
        {Text(1234.4), "1,234"},
        {Text(1234.56, TwoDecimals), "1,234.56"},
        {Text(123456.7, TwoDecimals), "123,457"},
        {Text(123456.7, {.DecimalPlaces = 2, .AlwaysDec = true}), "123,456.70"},
        {Text(1234.0, TwoDecimalsIfNeeded), "1,234"},
        {Text(1234.56, TwoDecimalsIfNeeded), "1,234.56"},
        {Text(0.0, TwoDecimalsIfNeeded), "0"},
        {Text(0.25, TwoDecimalsIfNeeded), "0.25"},
        {Text(7.25, {.DecIfNeeded = 1}), "7.3"},
        {Text(7.25, {.DecimalPlaces = 5}), "7.3"},
        {Text(1212.345, {.DecimalPlaces = 3, .NoComma = true}), "1212.345"},
        {Text(-1.5e6), "-1,500,000"},
    });
}

TEST_F(ConverterTest, LargeNumbersTakeASuffixAndThenAnExponent) {
    double value = 1.5e6;
    for (const char* suffix : {"m", "b", "t", "qa", "Qu", "sx", "Sp", "oc", "N", "D"}) {
        EXPECT_EQ(Text(BD(value)), std::string("1.50") + suffix);
        value *= 1000;
    }
    // The suffix is chosen with rounding in mind: 999,995,000 would read 1000.00m, so it moves on
    // to 1.00b. Likewise 9.996e1233 carries into the exponent.
    ExpectTexts({
        {Text(999'994'999.0), "999.99m"},
        {Text(999'995'000.0), "1.00b"},
        {Text(std::int64_t{5'000'000'000'000}), "5.00t"},
        {Text(5e35), "500.00D"},
        {Text(9.99995e35), "1.00e36"},
        {Text(BD(1.79, 308)), "1.79e308"},
        {Text(BD(9.996, 1233)), "1.00e1,234"},
        {Text(BD(1.2345, 5000), {.AlwaysDec = true}), "1.23e5,000"},
        {Text(BD::NaN), "NaN"},
        {Text(Infinity), "Infinity"},
        {Text(BD(1, 400) / 0), "Infinity"},
    });
}

TEST_F(ConverterTest, ScientificNotationStartsAtThePlayersThreshold) {
    scientific = true;
    ExpectTexts({
        {Text(123456.0), "1.23e5"},
        {Text(123456.0, {.AlwaysDec = true}), "1.235e5"},
        {Text(99999.99), "100,000"},
    });
    converter.SciThreshold = 999.995;
    // 999.99 is below the threshold yet rounds to 1,000. The int 9999 does not carry: 9.999 is
    // written as 10.00, with the exponent still 3.
    ExpectTexts({{Text(999.995), "1.00e3"}, {Text(999.99), "1,000"}, {Text(9999), "10.00e3"}, {Text(999), "999"}});
}

// A text written later is the one the value had when it was asked for, in the notation of then.
TEST_F(ConverterTest, WritingLaterKeepsTheNotationOfTheAsking) {
    const auto plain = converter.WritesLater(BD(123456.789), TwoDecimals);
    scientific = true;
    converter.SciThreshold = 999.995;
    const auto lower = converter.WritesLater(BD(1234.5), TwoDecimals);
    const auto level = converter.WritesLater(9999, {}, "lvl. ");
    const auto unit = converter.WritesLater(2.5, TwoDecimals, {}, " s");
    // Settings are put back before anything is written: a writer that read them only now would
    // give 1,234.50 and lvl. 9,999.
    converter.SciThreshold = 99999.995;
    scientific = false;
    ExpectTexts({{plain(), "123,457"}, {lower(), "1.23e3"}, {level(), "lvl. 10.00e3"}, {unit(), "2.50 s"}});
}

// As a double 999,999,999 would become 1.00b; the int stays at 1000.00m. NoComma is honoured for
// 12345 but no longer for 123456.
TEST_F(ConverterTest, IntegersHaveNoDecimalsAndNoCarry) {
    ExpectTexts({
        {Text(12345, TwoDecimals), "12,345"},
        {Text(12345, {.NoComma = true}), "12345"},
        {Text(123456, {.NoComma = true}), "123,456"},
        {Text(999'999'999), "1000.00m"},
        {Text(2'000'000'000), "2.00b"},
    });
}

// Bounds are compared before rounding, hence 1000.00k and 10.00e40. For NumberToText the type
// matters, as 1.5e40 shows, and so do the decimals: 25000 with a limit of 10000 is shortened at
// none but written out at one.
TEST(CompactText, HasItsOwnSuffixesAndExactBounds) {
    ExpectTexts({
        {GetNumberIntoString(999, false), "999"},
        {GetNumberIntoString(999'999, false), "1000.00k"},
        {GetNumberIntoString(999'999'999'999'999.9, false), "1000.00t"},
        {GetNumberIntoString(2.5e18, false), "2.50qu"},
        {GetNumberIntoString(5e35, false), "500.00d"},
        {GetNumberIntoString(9.999e40, false), "10.00e40"},
        {GetNumberIntoString(Infinity, false), "Infinity"},
        {NumberToText(BD(999.5)), "999.50"},
        {NumberToText(BD(1500)), "1.50k"},
        {NumberToText(BD(1.5e40)), "1.50e40"},
        {NumberToText(1e36), "1.00e36"},
        {NumberToText(1.5e40), "1.5E+40"},
        {NumberToText(10000, 0, 10000), "10000"},
        {NumberToText(25000, 0, 10000), "25.00k"},
        {NumberToText(25000, 1, 10000), "25000.0"},
        {NumberToText({2, 400}, 0, 10000), "2.00e400"},
    });
}

// Each capital starts a word, even within a run of them, while digits stay with the word before.
TEST(EnumText, SplitsANameAtItsCapitals) {
    ExpectTexts({
        {FormatEnumString(""), ""},
        {FormatEnumString("zatTree"), "Zat Tree"},
        {FormatEnumString("XPBonus03"), "X P Bonus03"},
        {FormatEnumString("RareDirt", LetterCase::AllCaps), "RARE DIRT"},
    });
}

}  // namespace
}  // namespace orvak
