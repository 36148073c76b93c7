#include <array>

#include <gmock/gmock.h>

#include "core/BD.h"
#include "core/Recomputed.h"

namespace orvak {
namespace {

// A copy taken of the kept fields puts each back, whatever was written since, and names those that differ from it by
// their place in the order they were kept: a field alone, a few at once, and a run of them.
TEST(Recomputed, PutsBackEachKeptFieldAndNamesThoseThatDiffer) {
    int count = 3;
    double share = 0.25;
    BD output(2, 40);
    std::array<double, 4> bonuses{1, 2, 3, 4};
    int notKept = 7;
    Recomputed kept;
    kept.Keep(count);
    kept.Keep(share, output);
    kept.Keep(std::span(bonuses));
    ASSERT_EQ(kept.Count(), 4u);

    const Recomputed::Copy copy = kept.Take();
    EXPECT_THAT(kept.Differing(copy), testing::IsEmpty());
    count = 4;
    output = BD(2, 41);
    bonuses[3] = -4;
    notKept = 8;
    EXPECT_THAT(kept.Differing(copy), testing::ElementsAre(0, 2, 3));

    kept.PutBack(copy);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(share, 0.25);
    EXPECT_EQ(output, BD(2, 40));
    EXPECT_THAT(bonuses, testing::ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(notKept, 8);
    EXPECT_THAT(kept.Differing(copy), testing::IsEmpty());
}

// Taken again into a copy, the fields tell whether any moved to the bit since, and the copy holds them as they are now.
TEST(Recomputed, TakenAgainTellsWhetherAnyFieldMovedToTheBit) {
    double share = 0.25;
    std::array<int, 3> counts{1, 2, 3};
    Recomputed kept;
    kept.Keep(share);
    kept.Keep(std::span(counts));

    Recomputed::Copy copy;
    EXPECT_FALSE(kept.TakeAgain(copy)) << "an empty copy held nothing";
    EXPECT_EQ(copy, kept.Take());
    EXPECT_TRUE(kept.TakeAgain(copy));
    counts[2] = 4;
    EXPECT_FALSE(kept.TakeAgain(copy)) << "the last byte of the last field";
    EXPECT_TRUE(kept.TakeAgain(copy)) << "the copy took the new value";
    share = -0.0;
    EXPECT_FALSE(kept.TakeAgain(copy));
    share = 0.0;
    EXPECT_FALSE(kept.TakeAgain(copy)) << "equal as values, apart to the bit";
    EXPECT_EQ(copy, kept.Take());
}

}  // namespace
}  // namespace orvak
