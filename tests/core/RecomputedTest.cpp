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

}  // namespace
}  // namespace orvak
