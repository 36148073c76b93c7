#include <cstdint>
#include <limits>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "automation/Automation.h"
#include "core/MaxBuyCircle.h"
#include "facilities/Egetuarium.h"
#include "harness/TestGame.h"
#include "infinity/DCUInfinite.h"
#include "kit/Buttons.h"
#include "loop/OfflineIncome.h"
#include "particles/BulkBuy.h"
#include "particles/Producer.h"
#include "progression/PlayerManager.h"
#include "records/LogRules.h"
#include "reset/ResetSimulation.h"
#include "singularity/PerksSingularity.h"
#include "support/BDMatchers.h"
#include "tuning/Facilities.h"
#include "ui/Customization.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

using enum Particle;

struct ArtifactMarket : testing::Test {
    ArtifactMarket() {
        for (const Particle particle : {Beta, Ceti, Delta}) mm.Unlocked[particle] = true;
        mm.EgeP = true;
        game.Refresh();
    }

    void Fire() {
        mm.Auto->Counter[AutoRow::Ege] = mm.Auto->Timer[AutoRow::Ege] - 0.05;
        game.Run(0.15s);
    }

    TestGame game = TestGame::AtLevel(9);
    MM& mm = game.mm;
    const EgetuariumTuning tuning = tuning::Egetuarium();
};

TEST(Egetuarium, OpensAtLevelEightAndItsTradesRaiseEveryParticleByTaps) {
    TestGame game = TestGame::AtLevel(7);
    MM& mm = game.mm;
    mm.Unlocked[Beta] = true;
    game.Refresh();
    mm.A_Amt() = 0;
    mm.CurrentXP = mm.PM->XPNeeded();
    game.Tap("main/sell");
    game.Tap("level-up/continue");
    ASSERT_TRUE(game.Shows("egetuarium"));
    EXPECT_TRUE(mm.EgeP);

    game.Run(1s);
    const BD alpha = mm.Producers[Alpha]->OutputPerSec, beta = mm.Producers[Beta]->OutputPerSec;
    // Three levels of A, from 500 million Energy doubling a level: 0.5 + 1 + 2 billion; each 4 artifacts.
    mm.A_Amt() = 3.5e9;
    for (int tap = 0; tap < 3; ++tap) game.Tap("egetuarium/alpha-artifacts/buy");
    EXPECT_EQ(mm.ArtL[Alpha], 3);
    EXPECT_THAT(mm.Art_Amt, IsAbout(12));
    EXPECT_LT(mm.A_Amt(), 1);
    EXPECT_FALSE(game.CanTap("egetuarium/dc-trades/buy")) << "under its cover";

    // A trade costs 10 artifacts: one, and 2 artifacts are left. It adds 1 × 4 % to every particle.
    game.Tap("egetuarium/ap-trades/buy");
    game.Tap("egetuarium/ap-trades/buy");
    EXPECT_EQ(mm.EgeAPTradesLevel, 1);
    EXPECT_THAT(mm.Art_Amt, IsAbout(2, 1e-6));
    game.Run(3s);
    EXPECT_THAT(mm.Producers[Alpha]->OutputPerSec, IsAbout(alpha * 1.04, 1e-6));
    EXPECT_THAT(mm.Producers[Beta]->OutputPerSec, IsAbout(beta * 1.04, 1e-6));
}

TEST_F(ArtifactMarket, ArtifactsALevelCountTheBaseTwiceAndTheLinesPriceAGeometricSeries) {
    // The base is added and then multiplies: 3 × 3 and 4 × 4, with the single-precision billionth.
    EXPECT_THAT(mm.Ege->PerLevel(Ceti), IsAbout(9 + 9.99999972e-10, 1e-15));
    EXPECT_THAT(mm.Ege->PerLevel(Delta), IsAbout(16, 1e-9));
    // The station's Egetuarium row adds to the bracket: (3 + 0.5) × 3 with half an artifact from two levels of 0.25.
    InfinityTuning station = mm.DCUI->Tuning();
    station.Stations[Station::Ege].AmountPerLevel = 0.25;
    mm.DCUI->Retune(station);
    mm.ES_EgeLvl[1] = 2;
    EXPECT_THAT(mm.Ege->PerLevel(Ceti), IsAbout(10.5 + 9.99999972e-10, 1e-15));

    // 500 million × 2^2 × (2^3 − 1) for three levels from level 2.
    mm.ArtL[Alpha] = 2;
    EXPECT_THAT(mm.Ege->EGE_ART(Alpha, 3), IsAbout(14e9));

    // The City's lines are priced alike: start 20, growth 0.25, three investments from level 2.
    GeometricLine line = GeometricLines(tuning.Lines)[GeometricLineName::EpsilonSolutions];
    line.Tuning = {.StartCost = 20, .Growth = 0.25, .Base = 1};
    mm.SolL[Epsilon] = 2;
    EXPECT_THAT(Price(mm, line, 3), IsAbout(119.140625, 1e-12));
}

TEST_F(ArtifactMarket, ABuyThatTheParticleDoesNotCoverDoesNothingAndAFreeOneOnlyAddsLevels) {
    mm.B_Amt() = 4.9e7;
    mm.Ege->BuyArtifacts(Beta, 1);
    EXPECT_EQ(mm.ArtL[Beta], 0);
    EXPECT_EQ(mm.Art_Amt, 0);

    EXPECT_TRUE(mm.Ege->BuyAA(Beta, 0, 5, true));
    EXPECT_EQ(mm.ArtL[Beta], 5);
    EXPECT_EQ(mm.Art_Amt, 0);
    EXPECT_EQ(mm.B_Amt(), 4.9e7);

    mm.B_Amt() = 5e7 * 32;
    mm.Ege->BuyArtifacts(Beta, 1);
    EXPECT_EQ(mm.ArtL[Beta], 6);
    EXPECT_THAT(mm.Art_Amt, IsAbout(4));
    EXPECT_THAT(mm.Art_GainedWith[Beta].ThisSR, IsAbout(4));
    EXPECT_THAT(mm.Art_Gained.AllTime, IsAbout(4));
}

// A Singularity Event locks the particles again and the market opens anew from its level. The Alpha and Beta lines
// are there from the start, at nothing; Ceti's and Delta's wait for their particles; the automation buys Beta
// artifacts only once Beta is bought again.
TEST_F(ArtifactMarket, AfterASingularityEventTheBetaLineIsThereAndItsAutomationWaitsForBeta) {
    for (const Particle particle : {Beta, Ceti, Delta}) mm.UnlockedAllTime[particle] = true;  // as the purchase sets
    mm.Perk_L[1] = true;
    mm.RS->SingularityEventResetBatcher();
    game.Refresh();
    ASSERT_FALSE(mm.Unlocked[Beta]);

    game.Tap("main/bar/upgrades/open");
    game.Tap("main/upgrades/egetuarium/lock/buy");
    ASSERT_TRUE(mm.EgeP) << "free from its level";
    game.Tap("main/upgrades/egetuarium");
    for (const auto& [path, shown] : {std::pair{"alpha", true}, {"beta", true}, {"ceti", false}, {"delta", false}}) {
        EXPECT_EQ(game.Shows(fmt::format("egetuarium/{}-artifacts", path)), shown) << path;
        EXPECT_EQ(game.Shows(fmt::format("egetuarium/{}", path)), shown) << path;
    }
    EXPECT_EQ(game.Text("egetuarium/beta/amount"), "0.00");
    EXPECT_EQ(game.Text("egetuarium/beta-artifacts/level"), "0");

    mm.B_Amt() = BD(1e30);
    mm.Art_Sit[Beta] = true;
    mm.AutoLvl[AutoRow::Ege] = 1;
    mm.Auto->StartRow(AutoRow::Ege);
    mm.BB->BBval = 1;
    Fire();
    EXPECT_EQ(mm.ArtL[Beta], 0);
    mm.Unlocked[Beta] = true;
    Fire();
    EXPECT_EQ(mm.ArtL[Beta], 1);
}

TEST_F(ArtifactMarket, TradesAreWorthMoreAndCostLessStepsWithEachItemTier) {
    // 3 × (10 + 2 × (1 + 0)) = 10 + 12 + 14.
    EXPECT_DOUBLE_EQ(mm.Ege->EGE_TRADE(Trade::AP, 3), 36);
    mm.EgeAPTradesLevel = 12;
    EXPECT_THAT(mm.Ege->APBonus(), IsAbout(12 * tuning.Tiers[0].BaseValue * 4));
    const struct {
        std::vector<int> Items;
        int Tier;
    } cases[] = {{{20}, 1}, {{40}, 2}, {{20, 60}, 3}, {{20, 40, 60}, 3}};
    for (const auto& [items, tier] : cases) {
        for (const int item : {20, 40, 60}) mm.PItem[item] = false;
        for (const int item : items) mm.PItem[item] = true;
        EXPECT_EQ(mm.Ege->Tier(), tier);
        EXPECT_THAT(mm.Ege->APBonus(), IsAbout(12 * tuning.Tiers[tier].BaseValue * 4));
        EXPECT_EQ(mm.Ege->SiEgeBaseTradesCost(), tuning.Tiers[tier].CostBase);
    }
}

TEST_F(ArtifactMarket, ATradeClickAfterAHoldOnlyClearsItsDelay) {
    mm.Art_Amt = 100;
    mm.PItem[15] = true;
    mm.MN->Open(Menu::Ege);
    game.Press("egetuarium/alpha-artifacts/buy");
    game.Run(0.6s);
    game.Release();
    ASSERT_TRUE(mm.MBC->MBCDelay());
    mm.Ege->MakeTrades(Trade::AP, 1, true);
    EXPECT_EQ(mm.EgeAPTradesLevel, 0);
    EXPECT_FALSE(mm.MBC->MBCDelay());
    mm.Ege->MakeTrades(Trade::AP, 1, true);
    EXPECT_EQ(mm.EgeAPTradesLevel, 1);
}

TEST_F(ArtifactMarket, TheKeeperShowsWithItemThreeAndHerClicksAreCounted) {
    mm.MN->Open(Menu::Ege);
    EXPECT_FALSE(game.Shows("egetuarium/character"));
    mm.MN->Close(Menu::Ege);
    mm.PItem[3] = true;
    mm.MN->Open(Menu::Ege);
    ASSERT_TRUE(game.CanTap("egetuarium/character"));
    for (int tap = 0; tap < 25; ++tap) game.Tap("egetuarium/character");
    EXPECT_EQ(mm.EgetuarianJilClicks, 25);

    // A save that counted 25 clicks shows her without the item.
    mm.MN->Close(Menu::Ege);
    mm.PItem[3] = false;
    mm.MN->Open(Menu::Ege);
    EXPECT_TRUE(game.Shows("egetuarium/character"));
}

// The buy-max of a held trade, in closed form.
TEST(TradeBuyMax, BuysWhatTheArtifactsPayForOfOneKindOrSplitByTheRatio) {
    BD artifacts = 12'345, ap = 7, dc = 3;
    BuyTradesMax(artifacts, ap, 100, 10);
    EXPECT_EQ(ap, 42);
    EXPECT_THAT(artifacts, IsAbout(445, 1e-12)) << "11,900 for 35; the next would cost 520";

    artifacts = 12'345, ap = 7;
    SplitTradesMax(artifacts, ap, dc, 100, 10, 10, {0.8, 0.2});
    // AP: 30 for 9,450 of 9,876; DC: 12 for 2,220 of 2,469; of the 675 left one AP for 470, and 205 stay.
    EXPECT_EQ(ap, 7 + 30 + 1);
    EXPECT_EQ(dc, 3 + 12);
    EXPECT_THAT(artifacts, IsAbout(205, 1e-12));

    // Each kind climbs by its own step: DC by 20, 9 for 2,160 of 2,469; of the 735 left one AP for 470, and the next
    // DC would cost 340 of the 265 that stay.
    artifacts = 12'345, ap = 7, dc = 3;
    SplitTradesMax(artifacts, ap, dc, 100, 10, 20, {0.8, 0.2});
    EXPECT_EQ(ap, 7 + 30 + 1);
    EXPECT_EQ(dc, 3 + 9);
    EXPECT_THAT(artifacts, IsAbout(265, 1e-12));

    artifacts = 99, ap = 0;
    BuyTradesMax(artifacts, ap, 100, 10);
    EXPECT_EQ(ap, 0);
    EXPECT_EQ(artifacts, 99);
}

TEST(TradeBuyMax, TheRatiosWithoutAFlagOfTheirOwnSplitEvenly) {
    TestGame game = TestGame::AtLevel(9);
    MM& mm = game.mm;
    const struct {
        bool GameState::*Flag;
        double AP;
    } cases[] = {{&GameState::FBRatio2_1Bool, 0.8},  {&GameState::FBRatio3_2Bool, 9.0 / 13},
                 {&GameState::FBRatio4_3Bool, 0.64}, {&GameState::FBRatio1_2Bool, 0.5},
                 {&GameState::FBRatio2_3Bool, 0.5},  {&GameState::FBRatio3_4Bool, 0.5}};
    for (const auto& [flag, apShare] : cases) {
        for (const auto& other : cases) mm.*other.Flag = false;
        mm.FBRatio1_1Bool = false;
        mm.*flag = true;
        EXPECT_DOUBLE_EQ(SharesOf(mm).AP, apShare);
        EXPECT_DOUBLE_EQ(SharesOf(mm).AP + SharesOf(mm).DC, 1);
        mm.*flag = false;
    }
}

TEST_F(ArtifactMarket, HoldingATradeButtonBuysOnceAfterTheDelayAndASecond) {
    mm.Art_Amt = 12'345;
    mm.MN->Open(Menu::Ege);
    game.Press("egetuarium/ap-trades/buy");
    game.Run(1.3s);
    EXPECT_EQ(mm.EgeAPTradesLevel, 0) << "the hold delay is 0.5 s";
    game.Run(0.3s);
    // 10 + 2n a trade: 106 trades cost 106 × (10 + 105) = 12,190; the 107th would cost 222.
    EXPECT_EQ(mm.EgeAPTradesLevel, 106);
    EXPECT_THAT(mm.Art_Amt, IsAbout(155));
    mm.Art_Amt += 1'000;
    game.Run(2s);
    game.Release();
    EXPECT_EQ(mm.EgeAPTradesLevel, 106) << "holding on buys no more, nor does the release";
    game.Tap("egetuarium/ap-trades/buy");
    EXPECT_EQ(mm.EgeAPTradesLevel, 107);
}

// The menus' level-up boxes say what a held trade bought, however many: a count beyond 64 bits says the most it can.
TEST_F(ArtifactMarket, AHeldTradeSaysWhatItBoughtInTheMenusLevelUpBoxes) {
    mm.LUBm_Enabled = true;
    game.Refresh();
    mm.Art_Amt = 12'345;
    mm.MN->Open(Menu::Ege);
    game.Hold("egetuarium/ap-trades/buy", 1.6s);
    ASSERT_EQ(mm.EgeAPTradesLevel, 106);
    EXPECT_EQ(game.Text("menu-level-ups"), "+106 AP TRADE");

    game.Run(3s);
    // n trades from level 106 cost n × 222 + n × (n − 1): about n², so 1e60 artifacts buy about 1e30 of them.
    mm.Art_Amt = 1e60;
    mm.Ege->BuyMaxTrades(Trade::DC);
    EXPECT_THAT(mm.EgeDCTradesLevel, IsAbout(1e30, 1e-3));
    game.Run(0.1s);
    EXPECT_EQ(game.Text("menu-level-ups"),
              fmt::format("+{} DC TRADE", mm.Numbers.NumberToString(std::numeric_limits<std::int64_t>::max())));
}

// The market's journal notes come from its own refresh, as a purchase leaves it.
TEST_F(ArtifactMarket, ThePurchaseThatReachesFiftyAlphaArtifactLevelsOpensTheFirstNote) {
    const std::int64_t now = mm.OI->UnixNow();
    mm.PersonalLog[LogGroup::Lab][1] = {.Unlocked = true, .Read = true, .TimeStamp = now};
    mm.EgeIsOpenedTimeStamp = now - 1201;
    mm.ArtL[Alpha] = 49;
    mm.A_Amt() = 1e300;
    mm.MN->Open(Menu::Ege);
    EXPECT_FALSE(mm.PersonalLog[LogGroup::Ege][1].Unlocked);
    game.Tap("egetuarium/alpha-artifacts/buy");
    EXPECT_TRUE(mm.PersonalLog[LogGroup::Ege][1].Unlocked);
    EXPECT_FALSE(mm.PersonalLog[LogGroup::Ege][2].Unlocked) << "B artifacts have no levels";
}

TEST_F(ArtifactMarket, TheAutomationPressesTradesByTheRatioOrInBalanceAndNothingWhileTheFastBuyRuns) {
    mm.Art_Amt = BD(1e30);
    mm.EgeDCTradesP = true;
    mm.APTradeSit = mm.DCTradeSit = true;
    mm.AutoLvl[AutoRow::Ege] = 1;
    mm.Auto->StartRow(AutoRow::Ege);
    mm.BB->BBval = 1;
    const struct {
        bool Ratio;
        int AP, DC;
        int AddsAP, AddsDC;
    } cases[] = {
        {true, 30, 20, 1, 0},   // 1.5 below 2
        {true, 40, 20, 1, 1},   // even: both
        {true, 50, 20, 0, 1},   // above
        {false, 10, 10, 1, 1},  // balance: AP first
        {false, 11, 10, 1, 1},  // DC first
    };
    for (const auto& c : cases) {
        mm.PItem[6] = mm.FBTradesBool = mm.FBAPBool = mm.FBDCBool = mm.EgeFBRatioAutoOn = c.Ratio;
        mm.FBRatio2_1Bool = true;
        mm.EgeAPTradesLevel = c.AP;
        mm.EgeDCTradesLevel = c.DC;
        Fire();
        EXPECT_EQ(mm.EgeAPTradesLevel, c.AP + c.AddsAP) << c.AP << ":" << c.DC;
        EXPECT_EQ(mm.EgeDCTradesLevel, c.DC + c.AddsDC) << c.AP << ":" << c.DC;
    }
    mm.A_Amt() = BD(1e30);
    mm.Art_Sit[Alpha] = true;
    mm.Ege->FastBuyOn = true;
    Fire();
    EXPECT_EQ(mm.ArtL[Alpha], 0);
    EXPECT_EQ(mm.EgeDCTradesLevel, 11);
    mm.Ege->FastBuyOn = false;
    Fire();
    EXPECT_EQ(mm.ArtL[Alpha], 1);
}

TEST_F(ArtifactMarket, TheAutomationOpensTheDataCubeTradesAgainAfterASingularityEvent) {
    mm.EgeDCTradesPAT = true;
    mm.B_Amt() = BD(1e30);
    mm.AutoLvl[AutoRow::Ege] = 1;
    mm.Auto->StartRow(AutoRow::Ege);
    Fire();
    EXPECT_TRUE(mm.EgeDCTradesP);
}

TEST(FastBuy, TheMultiplierGrowsWithinEachTwentyAndSixtySingularityEvents) {
    const std::pair<int, int> cases[] = {{0, 1}, {19, 10}, {30, 1}, {50, 21}, {59, 300}};
    for (const auto& [events, multiplier] : cases) EXPECT_EQ(Egetuarium::FastBuyMultiplier(events), multiplier);
}

TEST_F(ArtifactMarket, TheFastBuyRunsUntilNothingIsLeftToBuyAndASecondStartIsIgnored) {
    mm.A_Amt() = BD(1e12);
    mm.B_Amt() = BD(1e12);
    mm.MN->Open(Menu::Ege);
    game.Tap("egetuarium/fast-buy");
    EXPECT_TRUE(mm.Ege->FastBuyRunning());
    mm.Ege->StartAutoEgeRoutine();
    game.Run(0.5s);
    EXPECT_FALSE(mm.Ege->FastBuyRunning());
    EXPECT_TRUE(game.Shows("egetuarium/fast-buy"));
    // Every level that the particle covered, each bought at its price in turn, and then the trades.
    EXPECT_LT(mm.A_Amt(), mm.Ege->EGE_ART(Alpha, 1));
    EXPECT_LT(mm.B_Amt(), mm.Ege->EGE_ART(Beta, 1));
    // 500 million × (2^10 − 1) of the trillion Energy, and 50 million × (2^14 − 1) of the Goo.
    EXPECT_EQ(mm.ArtL[Alpha], 10);
    EXPECT_EQ(mm.ArtL[Beta], 14);
    EXPECT_LT(mm.Art_Amt, BD(mm.Ege->EGE_TRADE(Trade::AP, 1)));
    EXPECT_GT(mm.EgeAPTradesLevel, 0);
    EXPECT_GT(mm.EgeDCTradesLevel, 0) << "without their unlock";
}

// The fast buy in ratio mode as the rule is written, for so many batches at most: a thousand repetitions a pass and a
// hundred passes a batch, one repetition at a time, with no frame to stop it. The particles are spent, so only trades
// are made.
void TradeByTheRatioOneAtATime(MM& mm, int batches) {
    Egetuarium& market = *mm.Ege;
    int multi = Egetuarium::FastBuyMultiplier(mm.PS->SENumber()) * 1000;
    bool tradesOn = true, on = true;
    const auto trade = [&](Trade kind, int count) {
        const double cost = market.EGE_TRADE(kind, count);
        if (multi == 1 && BD(cost) > mm.Art_Amt) tradesOn = false;
        (void)market.BuyTrades(kind, cost, count);
        if (BD(cost) > mm.Art_Amt / 10) multi = std::max(multi / 2, 1);
    };
    for (bool last = false; on && !last && batches-- > 0;) {
        if (!tradesOn) on = false, last = true;
        for (int pass = 0; pass < 100; ++pass) {
            const int count = multi * mm.BB->BBval;
            if (multi == 1 && mm.FBBeastBool) on = false;
            for (int repetition = 0; repetition < 1000; ++repetition) {
                const double ratio =
                    mm.EgeDCTradesLevel > 0 ? (mm.EgeAPTradesLevel / mm.EgeDCTradesLevel).ToDouble() : 999.9;
                if (ratio <= 2) trade(Trade::AP, count);
                if (ratio >= 2) trade(Trade::DC, count);
                if (BD(market.EGE_TRADE(Trade::AP, count)) + BD(market.EGE_TRADE(Trade::DC, count)) > mm.Art_Amt / 10)
                    multi = std::max(multi / 2, 1);
            }
        }
        if (mm.Art_Amt < BD(market.EGE_TRADE(Trade::AP, 1)) && mm.Art_Amt < BD(market.EGE_TRADE(Trade::DC, 1)))
            on = false;
    }
}

// A frame holds only so many repetitions; those it cuts off are made in the next, so a run stopped at once still makes
// its first batch whole, and a run left to itself ends where the rule does.
TEST(FastBuy, ARunCutShortByItsFramesTradesByTheRatioAsOneAtATimeWould) {
    for (const bool stopped : {true, false}) {
        TestGame played = TestGame::AtLevel(9), reference = TestGame::AtLevel(9);
        for (MM* state : {&played.mm, &reference.mm}) {
            for (const Particle particle : {Alpha, Beta, Ceti, Delta}) {
                state->Unlocked[particle] = true;
                state->Amt[particle] = 0;
            }
            state->EgeP = true;
            state->EgeFBRatioBuyMaxOn = state->FBRatio2_1Bool = true;
            state->Art_Amt = BD(1, stopped ? 18 : 15);
        }
        TradeByTheRatioOneAtATime(reference.mm, stopped ? 1 : 1'000);

        MM& mm = played.mm;
        mm.MN->Open(Menu::Ege);
        played.Tap("egetuarium/fast-buy");
        if (stopped) played.Tap("egetuarium/fast-buy-stop");
        int frames = 1;
        for (; mm.Ege->FastBuyRunning() && frames < 1'000; ++frames) played.Frame();
        EXPECT_GT(frames, 3) << "the run must span frames for the cap to matter";
        EXPECT_EQ(mm.EgeAPTradesLevel, reference.mm.EgeAPTradesLevel) << stopped;
        EXPECT_EQ(mm.EgeDCTradesLevel, reference.mm.EgeDCTradesLevel) << stopped;
        EXPECT_EQ(mm.Art_Amt, reference.mm.Art_Amt) << stopped;
        const double ratio = (mm.EgeAPTradesLevel / mm.EgeDCTradesLevel).ToDouble();
        EXPECT_NEAR(ratio, 2, 0.01) << "the ratio chosen";
    }
}

TEST_F(ArtifactMarket, ARunStartsAtAThousandPassesAndTheOptionsChoiceTakesOver) {
    mm.A_Amt() = BD(1, 1000);
    mm.MN->Open(Menu::Ege);
    game.Tap("egetuarium/fast-buy");
    EXPECT_EQ(mm.Ege->FBBeastVal, 1000);
    mm.CUST->Choose(Option::BeastAmount, 0);  // 25 passes
    EXPECT_EQ(mm.Ege->FBBeastVal, 25);
    EXPECT_TRUE(mm.Ege->FastBuyRunning());
}

// With singularity item 6 the automation menu's menus tab leads to the fast buy's ratio, which the Egetuarium's
// automation follows too.
TEST_F(ArtifactMarket, TheAutomationMenusFastBuyNoteOpensTheRatioWithItemSix) {
    mm.PItem[1] = true;  // the menus tab
    mm.MN->Open(Menu::Automation);
    game.Tap("automation/tabs/menus");
    EXPECT_FALSE(game.Shows("automation/menus/fast-buy-note"));
    game.Back();

    mm.PItem[6] = true;
    mm.MN->Open(Menu::Automation);
    game.Tap("automation/tabs/menus");
    game.Tap("automation/menus/fast-buy-note");
    EXPECT_TRUE(mm.MN->IsOpen(Menu::Options));
    EXPECT_FALSE(mm.MN->IsOpen(Menu::Automation));
}

TEST_F(ArtifactMarket, ClosingTheMenuStopsTheFastBuy) {
    mm.A_Amt() = BD(1, 1000);
    mm.Art_Amt = BD(1, 1000);
    mm.MN->Open(Menu::Ege);
    game.Tap("egetuarium/fast-buy");
    game.Run(0.2s);
    EXPECT_TRUE(mm.Ege->FastBuyRunning()) << "endless particles keep it buying";
    EXPECT_TRUE(game.Shows("egetuarium/fast-buy-stop"));
    game.Back();
    game.Run(0.2s);
    EXPECT_FALSE(mm.Ege->FastBuyRunning());
    EXPECT_FALSE(IsNaN(mm.Art_Amt));
}

TEST_F(ArtifactMarket, TheFastBuyOptionsOpenOverTheMarketByTheRatioButtonOrALongPressWithItemSix) {
    mm.MN->Open(Menu::Ege);
    game.Tap("egetuarium/trade-ratio");
    EXPECT_TRUE(mm.MN->IsOpen(Menu::Options));
    game.Back();
    EXPECT_TRUE(game.Shows("egetuarium")) << "back to the market";

    // With singularity item 6 a long press opens them too, and starts no fast buy.
    mm.PItem[6] = true;
    game.Hold("egetuarium/fast-buy", 1s);
    EXPECT_TRUE(mm.MN->IsOpen(Menu::Options));
    EXPECT_FALSE(mm.Ege->FastBuyRunning());
}

}  // namespace
}  // namespace orvak
