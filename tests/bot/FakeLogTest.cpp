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

// A mebibyte is kept whole; the next line forgets the older half, 512 lines of a kibibyte.
TEST(FakeLog, KeepsItsLatestMebibyte) {
    FakePlatform machine;
    for (int number = 0; number < 1024; ++number) machine.Log(LineNumbered(number));
    ASSERT_EQ(machine.LogLines.size(), 1024u);
    EXPECT_EQ(machine.LogLines.front(), LineNumbered(0));

    machine.Log(LineNumbered(1024));
    ASSERT_EQ(machine.LogLines.size(), 513u);
    EXPECT_EQ(machine.LogLines.front(), LineNumbered(512));
    EXPECT_EQ(machine.LogLines.back(), LineNumbered(1024));

    // Over a long run it stays between half a mebibyte and one.
    for (int number = 1025; number < 20'000; ++number) machine.Log(LineNumbered(number));
    EXPECT_GE(machine.LogLines.size(), 512u);
    EXPECT_LE(machine.LogLines.size(), 1024u);
    EXPECT_EQ(machine.LogLines.back(), LineNumbered(19'999));
}

// Short lines cost the memory of a line more than their text: past 16,384 of them the older half goes, however few
// bytes they hold.
TEST(FakeLog, KeepsItsLatestLinesHoweverShort) {
    FakePlatform machine;
    for (int number = 0; number < 16'384; ++number) machine.Log(std::to_string(number));
    ASSERT_EQ(machine.LogLines.size(), 16'384u);
    EXPECT_EQ(machine.LogLines.front(), "0");

    machine.Log("16384");
    ASSERT_EQ(machine.LogLines.size(), 8'193u);
    EXPECT_EQ(machine.LogLines.front(), "8192");

    for (int number = 16'385; number < 100'000; ++number) machine.Log(std::to_string(number));
    EXPECT_GE(machine.LogLines.size(), 8'192u);
    EXPECT_LE(machine.LogLines.size(), 16'384u);
    EXPECT_EQ(machine.LogLines.back(), "99999");
}

// A test that clears the lines to look at the next few sees every one of them.
TEST(FakeLog, AClearedLogKeepsWhatComesAfter) {
    FakePlatform machine;
    for (int number = 0; number < 1024; ++number) machine.Log(LineNumbered(number));
    machine.LogLines.clear();
    machine.Log("Game Saved");
    machine.Log("Game Loaded");
    EXPECT_THAT(machine.LogLines, ElementsAre("Game Saved", "Game Loaded"));
}

}  // namespace
}  // namespace orvak
