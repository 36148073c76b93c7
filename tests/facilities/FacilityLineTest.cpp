/*
 * Checks the prices and purchases of facility lines against sums that can be worked by hand. The
 * fixture gives every line the same simple curve, while the bands and caps stay those of the lines
 * themselves. Each test writes a level and an amount into mm, calls StartCost, Price, Purchase or
 * BuyMax, and reads the state back. The level must be written first, as prices are counted from
 * the one held in mm.
 */
#include <gtest/gtest.h>

#include "facilities/FacilityLine.h"
#include "harness/TestGame.h"
#include "support/BDMatchers.h"

namespace orvak {
namespace {

using enum FacilityLineName;

struct FacilityLines : testing::Test {
    // Every line starts at 100 and grows by M = 1.2, so that the bands' factors show.
    static FacilityTuning Steep() {
        FacilityTuning tuning;
        for (FacilityCurve& curve : tuning.Curves) curve = {100, 1.2};
        return tuning;
    }

    TestGame game = TestGame::AtLevel(1);
    MM& mm = game.mm;
    // The orvak:: is needed because inside the struct the plain name FacilityLines means the
    // fixture. Each test has its own lines and may alter them.
    PerFacilityLine<FacilityLine> lines = orvak::FacilityLines(Steep());
};

TEST_F(FacilityLines, EachLevelPaysForTheBandsInForceAtIt) {
    const BD s4000 = BD(100) * Pow(BD(1.2), 4000.0);
    struct Case {
        const char* what;
        FacilityLineName line;
        int level, count;
        BD price;
    };
    // A band multiplies once more for each level from its start. At level 5000 the scientists'
    // first band has counted levels 4000 to 5000, which is 1001 factors, and the second has
    // counted one, hence the power 1002.
    for (const Case& c : {
             // 1.26 + 1.2 × 1.26²
             Case{"outposts, two levels from their first band", Outposts, 4000, 2, s4000 * 3.16512},
             Case{"outposts, the level before it", Outposts, 3999, 1, s4000 / 1.2},
             Case{"scientists' level 4000 carries one band", Scientists, 3999, 2, s4000 / 1.2 + s4000 * 1.25},
             // Level 5000: 1.2^5000 × 1.25^1001 × 1.25^1
             Case{"scientists' second band", Scientists, 5000, 1,
                  BD(100) * Pow(BD(1.2), 5000.0) * Pow(BD(1.25), 1002.0)},
             // 100 + 120 + 144
             Case{"from level 0", Foundations, 0, 3, 364},
             Case{"a level below 0 is level 0", Equipment, -7, 1, 100},
         }) {
        SCOPED_TRACE(c.what);
        mm.*lines[c.line].Level = c.level;
        EXPECT_THAT(Price(mm, lines[c.line], c.count), IsAbout(c.price, 1e-9));
    }
}

TEST_F(FacilityLines, ABulkPriceIsTheSumOfItsLevelsAndScientistsCountAtMost5000) {
    // Across the first two of the arch-bots' bands, and then past all twelve.
    for (const int from : {9'500, 20'500}) {
        mm.ArchbotsL = from;
        BD sum = 0;
        const GeometricCurve curve{100, 1.2};
        // Adds up the levels one by one as the yardstick for the bulk price.
        for (int level = from; level < from + 1'700; ++level) sum += SoftCappedPrice(curve, softcap::Archbots, level);
        EXPECT_THAT(Price(mm, lines[Archbots], 1'700), IsAbout(sum, 1e-9)) << from;
    }
    mm.SciL = 0;
    EXPECT_EQ(Price(mm, lines[Scientists], 9'000), Price(mm, lines[Scientists], 5'000));
    EXPECT_LT(Price(mm, lines[Scientists], 4'999), Price(mm, lines[Scientists], 5'000));
}

TEST_F(FacilityLines, DividedStartCostsStopAtTheFloorOutsideTheInstitute) {
    // 100 / 1e6 is 1e-4, which the floor lifts to 1 for the scientists and trinkets but not for
    // the Institute's line.
    for (FacilityLine& line : lines) line.Divider = [](const MM&) { return BD(1e6); };
    EXPECT_EQ(StartCost(mm, lines[Scientists]), 1);
    EXPECT_EQ(StartCost(mm, lines[Trinkets]), 1);
    EXPECT_THAT(StartCost(mm, lines[DnaInfusion]), IsAbout(1e-4));

    // What would show as 0.00 is free, and free is bought with nothing.
    mm.Amt[Particle::Fenix] = 0;
    // Ten levels from 1e-4 come to about 0.0026, which two decimals would show as 0.00.
    EXPECT_EQ(Price(mm, lines[DnaInfusion], 10), 0);
    EXPECT_EQ(Purchase(mm, lines[DnaInfusion], 0, 10, 0), 10);
    EXPECT_EQ(mm.DnaL, 10);
}

TEST_F(FacilityLines, APurchasePaysAndHiresTheStaffOfItsMoment) {
    mm.B_Amt() = 1'000;
    mm.SciL = 3;
    mm.Sci_Amt = 7;
    // The arguments are the price, the levels and the staff per level: 7 + 5 × 2.5 = 19.5 staff,
    // and 1,000 - 400 = 600 left.
    EXPECT_EQ(Purchase(mm, lines[Scientists], 400, 5, 2.5), 5);
    EXPECT_EQ(mm.SciL, 8);
    EXPECT_EQ(mm.Sci_Amt, 19.5);
    EXPECT_EQ(mm.B_Amt(), 600);

    EXPECT_EQ(Purchase(mm, lines[Scientists], 601, 1, 2.5), std::nullopt);
    EXPECT_EQ(mm.SciL, 8);
    EXPECT_EQ(mm.B_Amt(), 600);

    // Rebuilding the staff from today's amount a level.
    const int old = mm.SciL;
    mm.SciL = 0;
    mm.Sci_Amt = 0;
    EXPECT_EQ(Purchase(mm, lines[Scientists], 0, old, 4), old);
    EXPECT_EQ(mm.Sci_Amt, 32);
    EXPECT_EQ(mm.B_Amt(), 600);

    // So big a staff outgrows a double.
    EXPECT_EQ(Purchase(mm, lines[Scientists], 0, 2, BD(1, 400)), 2);
    EXPECT_THAT(mm.Sci_Amt, IsAbout(BD(2, 400)));
}

TEST_F(FacilityLines, APurchaseBegunBelowTheCapAddsAllItsLevelsAndTheNextPutsTheCapBack) {
    mm.C_Amt() = 100;
    mm.ArchbotsL = 20'990;
    mm.Archbot_Amt = 0;
    // 20,990 + 25 passes the cap of 21,000, and the overshoot stands until the next purchase that
    // can be paid for.
    EXPECT_EQ(Purchase(mm, lines[Archbots], 30, 25, 1), 25);
    EXPECT_EQ(mm.ArchbotsL, 21'015);
    EXPECT_EQ(mm.Archbot_Amt, 25);
    EXPECT_EQ(mm.C_Amt(), 70);

    EXPECT_EQ(Purchase(mm, lines[Archbots], 71, 25, 1), std::nullopt);  // not covered: nothing at all
    EXPECT_EQ(mm.ArchbotsL, 21'015);

    // Returns 0, not nullopt: the price was covered, but the level only goes back to the cap, with
    // nothing charged and nobody hired.
    EXPECT_EQ(Purchase(mm, lines[Archbots], 30, 25, 1), 0);
    EXPECT_EQ(mm.ArchbotsL, 21'000);
    EXPECT_EQ(mm.Archbot_Amt, 25);
    EXPECT_EQ(mm.C_Amt(), 70);
}

TEST_F(FacilityLines, BuyMaxStopsAtTheBandsCapAndHiresForEachLevelBought) {
    mm.Amt[Particle::Fenix] = BD(1, 100'000);
    mm.RebirthL = 14'998;
    mm.Reb_Amt = 0;
    // The 3 is the staff per level, not a limit on levels: two levels remain below 15,000, so 2 ×
    // 3 = 6 are hired.
    EXPECT_EQ(BuyMax(mm, lines[Rebirthologists], 3), 2);
    EXPECT_EQ(mm.RebirthL, 15'000);
    EXPECT_EQ(mm.Reb_Amt, 6);

    // 100 + 120 + 144 of 400, the next at 172.8 too dear.
    mm.Amt[Particle::Fenix] = 400;
    mm.DnaL = 0;
    EXPECT_EQ(BuyMax(mm, lines[DnaInfusion], 3), 3);
    EXPECT_EQ(mm.DnaL, 3);
    EXPECT_THAT(mm.Amt[Particle::Fenix], IsAbout(36));
}

}  // namespace
}  // namespace orvak
