/*
 * Checks that Keyed finds the member belonging to a key by the key's place in the family's array,
 * whether keys are scattered integers, enumerators or structs, and that a key outside the family
 * ends the program.
 */
#include <gtest/gtest.h>

#include "core/Family.h"

namespace orvak {
namespace {

// Gaps, a negative key and keys out of order, as no family of the game has them all.
constexpr int Scattered[] = {40, -3, 7, 8, 150};
// Green is a valid enumerator but is left out of Shades, so the death test can ask for it.
enum class Shade { Red = 2, Green = 5, Blue = 9 };
constexpr Shade Shades[] = {Shade::Blue, Shade::Red};
struct Slot {
    int Level = 0, Index = 1;
    bool operator==(const Slot&) const = default;
};
constexpr Slot Slots[] = {{8, 1}, {8, 2}, {20, 1}};

TEST(Keyed, EachKeyReachesItsOwnMemberInTheKeysOrder) {
    Keyed<int, Scattered> numbers;
    for (int i = 0; i < 5; ++i) numbers[Scattered[i]] = 100 + i;
    EXPECT_EQ(numbers.Members[0], 100);
    EXPECT_EQ(numbers.Members[1], 101);
    EXPECT_EQ(numbers[-3], 101);
    EXPECT_EQ(numbers[8], 103);
    EXPECT_EQ(numbers[150], 104);

    Keyed<int, Shades> shades;
    shades[Shade::Red] = 1;
    EXPECT_EQ(shades.Members[1], 1);
    EXPECT_EQ(shades.Members[0], 0);

    Keyed<int, Slots> slots;
    slots[{8, 2}] = 5;
    EXPECT_EQ(slots.Members[1], 5);
    EXPECT_EQ((slots[Slot{8, 1}]), 0);
}

TEST(KeyedDeathTest, AKeyThatIsNoneOfTheFamilysStops) {
    Keyed<int, Scattered> numbers;
    EXPECT_DEATH(numbers[9], "") << "a gap between the keys";
    EXPECT_DEATH(numbers[6], "");
    EXPECT_DEATH(numbers[-4], "") << "below the smallest";
    EXPECT_DEATH(numbers[151], "") << "above the largest";
    Keyed<int, Shades> shades;
    EXPECT_DEATH(shades[Shade::Green], "");
    Keyed<int, Slots> slots;
    // 20 and 2 both occur in Slots, but not together, so a match on one field is not enough.
    EXPECT_DEATH((slots[{20, 2}]), "");
}

}  // namespace
}  // namespace orvak
