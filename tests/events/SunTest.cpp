#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Effect.h"
#include "events/CruiseDeck.h"
#include "events/summer/Particle_SummerEvent.h"
#include "support/BDMatchers.h"

// The artificial sun, by taps on its menu: its four upgrades paid in plinkies, the output it banks once a second, and
// the effect that shows its stats.

namespace orvak {
namespace {

struct Sun : CruiseDeck, testing::Test {
    Sun() {
        stage.Root().Add(SunMenu(widgets));
        sun = std::make_unique<Particle_SummerEvent>(cruise, widgets);
        cruise.hooks.PlinkiesChanged += [this] { ++spent; };
        sun->Initialize();
    }

    // A fixed step of the cruise, `n` times.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) sun->ParticleTickPerSec();
    }

    SunMenuWidgets widgets;
    std::unique_ptr<Particle_SummerEvent> sun;
    int spent = 0;
};

TEST_F(Sun, TheFirstSpawnRatePurchaseIsFreeForTheWholeBulkAndTheOtherStatsWaitForIt) {
    mm.BB->BBval = 10;
    mm.plinkies_SummerEvent = 30;  // a life-time level costs 25
    sun->SetbuyButtons();
    EXPECT_FALSE(deck.CanTap("life-time/buy")) << "covered, but not yet open";
    EXPECT_TRUE(deck.CanTap("spawn-rate/buy"));

    deck.Tap("spawn-rate/buy");
    EXPECT_EQ(mm.artSun(SunStat::SR), 10) << "the whole bulk amount";
    EXPECT_EQ(mm.plinkies_SummerEvent, BD(30)) << "for nothing";
    EXPECT_EQ(deck.Text("spawn-rate/level"), "lvl. 10");
    EXPECT_EQ(spent, 1) << "the plinkies' label and the ship hear of it";

    EXPECT_TRUE(deck.CanTap("life-time/buy")) << "open now, and covered";
    mm.BB->BBval = 1;
    deck.Tap("life-time/buy");
    EXPECT_EQ(mm.artSun(SunStat::LT), 1);
    EXPECT_EQ(mm.plinkies_SummerEvent, BD(5));
    EXPECT_FALSE(deck.CanTap("life-time/buy")) << "the next, 25 x 1.2 = 30, is beyond the 5 left";
}

TEST_F(Sun, AButtonLooksAtOneLevelAndATapItCantCoverBuysNothing) {
    mm.artSun(SunStat::SR) = 1;
    mm.BB->BBval = 10;
    // Ten life-time levels cost 25 x (1.2^10 - 1) / 0.2, about 649; one costs 25.
    mm.plinkies_SummerEvent = 100;
    sun->SetTextsAndFill();
    sun->SetbuyButtons();
    EXPECT_EQ(deck.Text("life-time/buy"), "649");
    ASSERT_TRUE(deck.CanTap("life-time/buy"));
    deck.Tap("life-time/buy");
    EXPECT_EQ(mm.artSun(SunStat::LT), 0);
    EXPECT_EQ(mm.plinkies_SummerEvent, BD(100));
    EXPECT_EQ(spent, 1) << "answered all the same";
}

TEST_F(Sun, TheSunBanksItsOutputEverySecondAndTheStepThatPaysAddsNoTime) {
    // All at level 0: 1 x (1 + 1 x 1 x 1 x 1 / 10) = 1.1 a second.
    mm.sunOutput_SummerEvent_Current = 0;
    int paid = 0, lastPay = 0;
    for (int step = 1; step <= 200; ++step) {
        const BD before = mm.sunOutput_SummerEvent_Current;
        Steps(1);
        if (mm.sunOutput_SummerEvent_Current != before) {
            // Fifty steps of 20 ms fall a hair short of a second in single precision: the 51st reaches it, and the
            // 52nd pays.
            EXPECT_EQ(step - lastPay, 52) << "pay " << paid;
            ++paid;
            lastPay = step;
        }
    }
    EXPECT_EQ(paid, 3);
    EXPECT_THAT(mm.sunOutput_SummerEvent_Current, IsAbout(3.3));
    EXPECT_THAT(mm.sunOutput_SummerEvent_AllTime, IsAbout(3.3));
    EXPECT_EQ(deck.Text("banked"), "3");
}

// A row tells its level, its progress to the next hundred and its price; the effect shows what the stat has become.
TEST_F(Sun, ARowShowsItsLevelAndPriceButNoFigureForTheStat) {
    mm.artSun(SunStat::SR) = 10;  // a spawn rate of 11
    sun->SetTextsAndFill();
    for (const std::string_view row : {"spawn-rate", "life-time", "attraction", "sphere-size"}) {
        const std::string at(row);
        EXPECT_TRUE(deck.Shows(at + "/level")) << row;
        EXPECT_TRUE(deck.Shows(at + "/buy")) << row;
        EXPECT_FALSE(deck.Shows(at + "/value")) << row;
    }
    // Ten levels on from a price of 10, at 1.15 a level: 10 x 1.15^10, about 40.
    EXPECT_EQ(deck.Text("spawn-rate"), "Spawn rate | lvl. 10 | 40") << "the title, the level and the price alone";
}

TEST_F(Sun, TheRateFollowsThePlayersGainsOption) {
    const struct {
        bool perMinute, perHour;
        std::string rate;
    } cases[] = {
        {false, false, "1.10/s"},
        {true, false, "66.00/m"},
        {false, true, "3,960.00/h"},
    };
    for (const auto& c : cases) {
        mm.GainsPerMin = c.perMinute;
        mm.GainsPerHr = c.perHour;
        sun->SetTextsAndFill();
        EXPECT_EQ(deck.Text("rate"), c.rate);
    }
}

TEST_F(Sun, TheEffectShowsTheStatsUpToItsCapsAndTheBarsFillEveryHundredLevels) {
    const struct {
        int level;
        float fill;
    } cases[] = {{0, 0}, {1, 0.01f}, {150, 0.5f}, {200, 1}};
    for (const auto& c : cases) {
        mm.artSun(SunStat::AF) = c.level;
        sun->SetTextsAndFill();
        EXPECT_FLOAT_EQ(widgets.FillMask[static_cast<int>(SunStat::AF)]->Fill(), c.fill) << c.level;
    }

    mm.artSun(SunStat::SR) = 1000;  // a spawn rate of 1,001
    mm.artSun(SunStat::SZ) = 5;     // a sphere of 1.5
    sun->Initialize();
    EXPECT_EQ(widgets.eventParticleVFX->Properties()["SpawnRate"], 600) << "the effect's cap";
    EXPECT_FLOAT_EQ(widgets.eventParticleVFX->Properties()["SphereSize"], 1.5f);
    EXPECT_EQ(calc.SpawnRate(), 1001) << "the stat itself is not capped";
}

}  // namespace
}  // namespace orvak
