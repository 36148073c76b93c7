#include "core/Payment.h"
#include "support/BDMatchers.h"

namespace orvak {
namespace {

TEST(Payment, TakesExactlyThePriceOfWhatIsAllowedAndCoveredAndElseNothing) {
    const struct {
        BD amount, price;
        bool allowed, bought;
        BD left;
    } cases[] = {
        {100, 100, true, true, 0},                             // exactly the price
        {250, 100, true, true, 150},                           //
        {BD(5, 300), BD(2, 300), true, true, BD(3, 300)},      // beyond a double
        {99.99, 100, true, false, 99.99},                      // a hundredth short
        {500, 100, false, false, 500},                         // owned, or at its last level
        {1e5, BD::PositiveInfinity, true, false, 1e5},         // no amount reaches an infinite price
        {BD(1, 400), BD(3, 40) / 0, true, false, BD(1, 400)},  // whatever exponent it carries
        {BD::PositiveInfinity, BD(1, 400), true, true, BD::PositiveInfinity},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::pair(c.amount, c.price)));
        BD amount = c.amount;
        int applied = 0;
        const Quote quote{.Currency = &amount, .Price = c.price, .Allowed = c.allowed};
        EXPECT_EQ(quote.Affordable(), c.bought);
        EXPECT_EQ(Pay(quote, [&] { ++applied; }), c.bought);
        EXPECT_EQ(applied, c.bought ? 1 : 0);
        EXPECT_EQ(amount, c.left);
    }

    BD nan = BD::NaN;
    EXPECT_FALSE(Pay({.Currency = &nan, .Price = 0}, [] {})) << "a NaN amount pays for nothing";
}

TEST(Payment, WithoutACurrencyOnlyItsPermissionCounts) {
    int applied = 0;
    EXPECT_FALSE(Pay({.Price = 1e9, .Allowed = false}, [&] { ++applied; }));
    EXPECT_TRUE(Pay({.Price = 1e9}, [&] { ++applied; }));
    EXPECT_EQ(applied, 1);
}

// What is left after paying the rest of a tier can be a rounding below the last part's price.
TEST(Payment, APartOfWhatWasPaidForWholeIsTakenDownToZeroButNoFurther) {
    BD cash = 100;
    const BD aHairMore = BD(1.00000000000001, 2);
    ASSERT_FALSE(Pay({.Currency = &cash, .Price = aHairMore}, [] {}));

    int applied = 0;
    EXPECT_TRUE(PayPart({.Currency = &cash, .Price = aHairMore}, [&] { ++applied; }));
    EXPECT_THAT(cash, IsPair(0, 0));
    cash = 300;
    EXPECT_TRUE(PayPart({.Currency = &cash, .Price = 100}, [&] { ++applied; }));
    EXPECT_EQ(cash, 200);
    EXPECT_FALSE(PayPart({.Currency = &cash, .Price = 100, .Allowed = false}, [&] { ++applied; }));
    EXPECT_EQ(cash, 200);
    EXPECT_EQ(applied, 2);
}

}  // namespace
}  // namespace orvak
