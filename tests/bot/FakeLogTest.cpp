#include <string>

#include <gmock/gmock.h>

#include "harness/FakePlatform.h"

namespace orvak {
namespace {

using ::testing::ElementsAre;

// A line of exactly a kibibyte, that tells its number.
std::string LineNumbered(int number) {
    std::string line = std::to_string(number);
    line.resize(1024, '.');
    return line;
}

// Three mebibytes are kept whole; the next line forgets the oldest mebibyte, 1,024 lines of a kibibyte.
TEST(FakeLog, KeepsItsLatestLinesAsTheRealLogRotates) {
    FakePlatform machine;
    for (int number = 0; number < 3 * 1024; ++number) machine.Log(LineNumbered(number));
    ASSERT_EQ(machine.LogLines.size(), 3072u);
    EXPECT_EQ(machine.LogLines.front(), LineNumbered(0));

    machine.Log(LineNumbered(3072));
    ASSERT_EQ(machine.LogLines.size(), 2049u);
    EXPECT_EQ(machine.LogLines.front(), LineNumbered(1024));
    EXPECT_EQ(machine.LogLines.back(), LineNumbered(3072));

    // Over a long run it stays between two and three mebibytes.
    for (int number = 3073; number < 20'000; ++number) machine.Log(LineNumbered(number));
    EXPECT_GE(machine.LogLines.size(), 2048u);
    EXPECT_LE(machine.LogLines.size(), 3072u);
    EXPECT_EQ(machine.LogLines.back(), LineNumbered(19'999));
}

// A test that clears the lines to look at the next few sees every one of them.
TEST(FakeLog, AClearedLogKeepsWhatComesAfter) {
    FakePlatform machine;
    for (int number = 0; number < 3 * 1024; ++number) machine.Log(LineNumbered(number));
    machine.LogLines.clear();
    machine.Log("Game Saved");
    machine.Log("Game Loaded");
    EXPECT_THAT(machine.LogLines, ElementsAre("Game Saved", "Game Loaded"));
}

}  // namespace
}  // namespace orvak
