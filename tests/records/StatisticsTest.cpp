/*
 * Rolls statistics over and resets them, comparing whole values whose five numbers stand in the
 * order ThisSR, LastSR, ThisSE, LastSE, AllTime. Where both roll-overs are used, the SR one goes
 * first, so that what ThisSR still holds can reach ThisSE before that is closed.
 */
#include <gmock/gmock.h>

#include "harness/TestGame.h"
#include "records/Statistics.h"

namespace orvak {
namespace {

// An exponent of 400 is past a double's range, about 1.8e308, so a figure held to that range comes
// out as LargestDouble, and one that is only rounded as Rounded.
const BD Huge(1.23456789, 400), Rounded(1.23457, 400), LargestDouble(std::numeric_limits<double>::max());

TEST(Statistics, ARollOverRoundsAndKeepsGoodsWithinADouble) {
    TestGame game;
    MM& mm = game.mm;
    for (Statistic* statistic :
         {&mm.Gained[Particle::Juno], &mm.GPnts_Gained, &mm.Emb_GainedWith[Particle::Ixion], &mm.J_Penrose_Gained}) {
        statistic->Add(Huge);
    }
    mm.GpConversionsThisSR = 3;
    mm.GpConversionsThisSE = 8;

    mm.Stats->StatisticsUpdateAndReset_SR();
    EXPECT_EQ(mm.Gained[Particle::Juno], (Statistic{0, Rounded, Huge, 0, Huge}));
    mm.Stats->StatisticsUpdateAndReset_SE();
    EXPECT_EQ(mm.Gained[Particle::Juno], (Statistic{0, Rounded, 0, Rounded, Huge}));
    EXPECT_EQ(mm.GPnts_Gained, (Statistic{0, LargestDouble, 0, Rounded, Huge}));
    EXPECT_EQ(mm.Emb_GainedWith[Particle::Ixion], (Statistic{0, LargestDouble, 0, LargestDouble, Huge}));
    EXPECT_EQ(mm.J_Penrose_Gained, (Statistic{0, LargestDouble, Huge, 0, Huge}));
    EXPECT_EQ(mm.GPConversionsLastSR, 3);
    EXPECT_EQ(mm.GPConversionsLastSE, 8);
}

TEST(Statistics, ExtractionsAreCarriedUpOnce) {
    TestGame game;
    // The SR roll-over moves the 40 up, giving ThisSE 140, and the SE one adds that to AllTime:
    // 1000 + 140 = 1140. Adding to AllTime at both steps would give 1180.
    game.mm.Ext_Gained = {.ThisSR = 40, .ThisSE = 100, .AllTime = 1000};
    game.mm.Stats->StatisticsUpdateAndReset_SR();
    game.mm.Stats->StatisticsUpdateAndReset_SE();
    EXPECT_EQ(game.mm.Ext_Gained, (Statistic{0, 40, 0, 140, 1140}));
}

TEST(Statistics, ARespecDropsThisRunAndAHardResetAllOfThem) {
    TestGame game;
    MM& mm = game.mm;
    mm.Cash_Gained = mm.GPnts_Gained = mm.J_Penrose_Gained = {1, 2, 3, 4, 5};
    mm.Stats->StatisticsReset_This_SR();
    mm.Stats->StatisticsReset_This_SE();
    EXPECT_THAT((std::array{mm.Cash_Gained, mm.GPnts_Gained}), testing::Each(Statistic{0, 2, 0, 4, 5}));
    EXPECT_EQ(mm.J_Penrose_Gained, (Statistic{1, 2, 3, 4, 5}));

    mm.Stats->ResetStatisticsToZero();
    EXPECT_THAT((std::array{mm.Cash_Gained, mm.GPnts_Gained, mm.J_Penrose_Gained}), testing::Each(Statistic{}));
}

}  // namespace
}  // namespace orvak
