#include <fmt/format.h>
#include <gtest/gtest.h>

#include "harness/TestGame.h"
#include "loop/OfflineIncome.h"
#include "particles/Market.h"
#include "particles/Producer.h"
#include "reset/ResetSimulation.h"
#include "shops/AdManager.h"
#include "support/BDMatchers.h"
#include "support/Days.h"
#include "ui/MenuNavigator.h"

// With no upgrade a supply bot pays 2 tokens, 6 crystals and 120 s of Cash every 420 s, 80 times a day; the boost bot
// runs 1,200 s, pays a token each start and doubles Cash. A basic chest comes every 360 s and pays 8 crystals, a token
// and 120 s of production, 100 a day; a rare one every 1,200 s, 20 crystals, 6 tokens and 360 s, 30 a day.

namespace orvak {
namespace {

using namespace std::chrono;

// Puts the fake clock and the trusted time a second past the next rollover; the next five-second check runs it.
void PastMidnight(TestGame& game) {
    SleepUntil(game, game.mm.DailyResetTime + 1s);
    game.Run(6s);
}

TEST(BotHub, OverAnHourTheBotsSummonAndRestartByThemselvesAndShowTheirTimers) {
    TestGame game = TestGame::AtLevel(2);
    MM& mm = game.mm;
    ASSERT_EQ(mm.SupplyBotsToday, 1) << "the first tick summons";
    ASSERT_TRUE(mm.BBBot_Active);
    const double tokens = mm.Tokens;
    const int crystals = mm.Premium;

    const int left = mm.SupplyBotCooldownLeftAmt, boostLeft = mm.BBBotTimeLeftAmt;
    game.Run(100s);
    game.Tap("main/tokens");
    // 420 s and 1,200 s, less the first tick and these 100 s.
    ASSERT_EQ(left, 419);
    ASSERT_EQ(boostLeft, 1'199);
    EXPECT_EQ(game.Text("bot-hub/supply/timer"), "5:19");
    EXPECT_EQ(game.Text("main/rewards/supply-bot/shadow/timer"), "5:19\n");
    const auto& fill = static_cast<const Image&>(*game.Find<Node>("bot-hub/supply/fill").Children().front());
    EXPECT_NEAR(fill.Fill(), (left - 100) / 420.0, 1e-6);
    EXPECT_EQ(game.Text("bot-hub/boost/timer"), "18:19");
    game.Back();

    game.Run(3500s);
    // Eight more summons in the hour, and three more boosts, each paying as it starts.
    EXPECT_EQ(mm.SupplyBotsToday, 9);
    EXPECT_EQ(mm.Tokens, tokens + 8 * 2 + 3 * 1);
    EXPECT_EQ(mm.Premium, crystals + 8 * 6);
    EXPECT_TRUE(mm.BBBot_Active);
    EXPECT_EQ(mm.AdMan->CashBonus(), 100) << "the boost never lapses";
    game.Tap("main/tokens");
    EXPECT_EQ(game.Text("bot-hub/supply/today"), "9 /80");
    EXPECT_EQ(game.Text("bot-hub/supply/cooldown"), "7m");
    EXPECT_EQ(game.Text("bot-hub/boost/duration"), "20m");
    EXPECT_EQ(game.Text("bot-hub/boost/cash"), "x2.00");
}

// The hub and the crystal shop say "Online" with the dot only while the time service answers: with no service set the
// game talks to nobody, and with one that stops answering it is offline. The bots pay either way.
TEST(BotHub, TheOnlineDotFollowsTheConnectionAndTheBotsPayEitherWay) {
    const auto connection = [](TestGame& game, std::string_view menu) {
        if (game.Shows("welcome")) game.Tap("welcome/continue");  // the time away, once the service has told the time
        game.Tap(menu == "bot-hub" ? "main/tokens" : "main/shop");
        game.Run(1s);
        const std::string said = fmt::format("{} {}", game.Shows(fmt::format("{}/online", menu)) ? "dot" : "no dot",
                                             game.Text(fmt::format("{}/connection", menu)));
        game.Back();
        return said;
    };
    TestGame alone = TestGame::AtLevel(2);
    for (const std::string_view menu : {"bot-hub", "premium"}) EXPECT_EQ(connection(alone, menu), "no dot Offline");
    const int summons = alone.mm.SupplyBotsToday;
    alone.Run(420s);
    EXPECT_EQ(alone.mm.SupplyBotsToday, summons + 1);

    FakePlatform machine;
    machine.Settings["time/service"] = "https://time.test/now";
    TestGame served(machine);
    const auto answer = [&](bool answers) {
        for (const auto& request : std::exchange(served.platform.Requests, {})) {
            if (answers)
                request.Answer(200, "2026-03-14T12:00:00Z");
            else
                request.Fail("no route to host");
        }
        served.Run(1s);
    };
    answer(true);
    served.PassStartUp();
    served.SkipToLevel(2);
    answer(true);
    for (const std::string_view menu : {"bot-hub", "premium"}) EXPECT_EQ(connection(served, menu), "dot Online");
    served.Run(20s);
    answer(false);
    served.Run(1s);
    for (const std::string_view menu : {"bot-hub", "premium"}) EXPECT_EQ(connection(served, menu), "no dot Offline");
}

// Supply levels: tokens 5 (+0.5), crystals 3, Cash 10 (+20 s), Alpha 4 (+8 s), Beta 2 (+4 s); the crystal shop's
// token level 50 makes every token count 1.5 times.
TEST(BotHub, ASupplySummonPaysEachLineWithItsStatistics) {
    TestGame game = TestGame::AtLevel(5, true);
    MM& mm = game.mm;
    mm.Unlocked[Particle::Beta] = mm.UnlockedAllTime[Particle::Beta] = true;  // as its purchase sets them
    mm.B_SRLevel() = 3;
    mm.B_LTLevel() = 1;
    mm.S_TK_Level = 50;
    mm.SBot_TokenLvl = 5;
    mm.SBot_CrystalLvl = 3;
    mm.SBot_CashLvl = 10;
    mm.SBot_Lvl[Particle::Alpha] = 4;
    mm.SBot_Lvl[Particle::Beta] = 2;
    game.Refresh();
    mm.SupplyBotCooldownActive = false;
    game.Run(1s);  // the tick puts away the cooldown's cover

    const double tokens = mm.Tokens;
    const int crystals = mm.Premium;
    const BD cash = mm.Cash_Amt, cashEver = mm.Cash_Gained.AllTime;
    const BD cashPerSec = mm.MarketMan->CashPerSecCalculation();
    const BD alpha = mm.A_Amt(), beta = mm.B_Amt(), betaThisRun = mm.Gained[Particle::Beta].ThisSR;
    const BD alphaPerSec = mm.Producers[Particle::Alpha]->OutputPerSec;
    const BD betaPerSec = mm.Producers[Particle::Beta]->OutputPerSec;
    ASSERT_GT(betaPerSec, 0);

    game.Tap("main/tokens");
    EXPECT_EQ(game.Text("bot-hub/supply/tokens"), "+3.75");
    EXPECT_EQ(game.Text("bot-hub/supply/crystals"), "+9");
    game.Tap("bot-hub/supply/start");
    EXPECT_EQ(mm.Tokens, tokens + 3.75);  // (2 + 0.5) × 1.5
    EXPECT_EQ(mm.Premium, crystals + 9);
    EXPECT_THAT(mm.Cash_Amt, IsAbout(cash + cashPerSec * 140));
    EXPECT_THAT(mm.Cash_Gained.AllTime, IsAbout(cashEver + cashPerSec * 140));
    EXPECT_THAT(mm.A_Amt(), IsAbout(alpha + alphaPerSec * 8));
    EXPECT_THAT(mm.B_Amt(), IsAbout(beta + betaPerSec * 4));
    EXPECT_THAT(mm.Gained[Particle::Beta].ThisSR, IsAbout(betaThisRun + betaPerSec * 4));
    EXPECT_TRUE(game.Shows("bot-hub/supply/beta"));
    EXPECT_FALSE(game.Shows("bot-hub/supply/ceti"));
    EXPECT_EQ(mm.SupplyBotCooldownLeftAmt, 420);

    EXPECT_FALSE(game.CanTap("bot-hub/supply/start")) << "under the cooldown's cover";
}

// Duration 5 (+300 s), tokens 2 (+1, and +0.25 for the duration's levels), Cash 50 (+50 %).
TEST(BotHub, ABoostBotStartTakesItsDurationTokensAndCashFromItsLevels) {
    TestGame game = TestGame::AtLevel(2, true);
    MM& mm = game.mm;
    mm.BBBot_DurationLvl = 5;
    mm.BBBot_TokenLvl = 2;
    mm.BBBot_CashLvl = 50;
    mm.BBBot_Active = false;
    mm.BBBotTimeLeftAmt = 0;
    game.Refresh();
    mm.BBBot_Active = false;  // the refresh's first tick has started it
    game.Run(2s);             // a second's recomputation ends after its tick
    const BD stopped = mm.MarketMan->CashPerSecCalculation();
    const double tokens = mm.Tokens;

    game.Tap("main/tokens");
    EXPECT_EQ(game.Text("bot-hub/boost/duration"), "25m");
    EXPECT_EQ(game.Text("bot-hub/boost/tokens"), "+2.25");
    EXPECT_EQ(game.Text("bot-hub/boost/cash"), "x2.50");
    game.Tap("bot-hub/boost/start");
    EXPECT_EQ(mm.BBBotTimeLeftAmt, 1'500);
    EXPECT_EQ(mm.Tokens, tokens + 2.25);
    EXPECT_EQ(mm.AdMan->CashBonus(), 150);
    game.Run(2s);
    EXPECT_THAT(mm.MarketMan->CashPerSecCalculation(), IsAbout(stopped * 2.5));
}

// A Singularity Event locks Beta again until it is bought anew, but the bots' levels for it stay, and so do their rows:
// Beta has been unlocked before. Ceti has levels too, and has never been unlocked.
TEST(BotHub, ACardsParticleRowsStandForEveryParticleEverUnlocked) {
    TestGame game = TestGame::AtLevel(5, true);
    MM& mm = game.mm;
    mm.Unlocked[Particle::Beta] = mm.UnlockedAllTime[Particle::Beta] = true;
    for (const Particle particle : {Particle::Beta, Particle::Ceti}) {
        mm.SBot_Lvl[particle] = 2;
        mm.BBBot_Lvl[particle] = 3;
    }
    mm.RS->SingularityEventResetBatcher();
    game.Refresh();
    ASSERT_FALSE(mm.Unlocked[Particle::Beta]);
    ASSERT_TRUE(mm.UnlockedAllTime[Particle::Beta]);

    game.Tap("main/tokens");
    for (const std::string_view card : {"supply", "boost"}) {
        SCOPED_TRACE(card);
        EXPECT_TRUE(game.Shows(fmt::format("bot-hub/{}/beta", card)));
        EXPECT_FALSE(game.Shows(fmt::format("bot-hub/{}/ceti", card)));
    }
    EXPECT_EQ(game.Text("bot-hub/boost/beta"), "x1.03");
}

TEST(Chests, ComeEveryFewMinutesAndAreCollectedInTheSameSecond) {
    TestGame game = TestGame::AtLevel(3);
    MM& mm = game.mm;
    game.Run(1s);
    ASSERT_EQ(mm.BasicChestClickedAmt, 1);
    ASSERT_EQ(mm.RareChestClickedAmt, 1);
    EXPECT_FALSE(mm.BasicChestActive || mm.RareChestActive);
    const int crystals = mm.Premium;
    const BD energy = mm.A_Amt();
    const BD alphaPerSec = mm.Producers[Particle::Alpha]->OutputPerSec;

    game.Run(360s);
    EXPECT_EQ(mm.BasicChestClickedAmt, 2);
    EXPECT_EQ(mm.RareChestClickedAmt, 1);
    EXPECT_EQ(mm.Premium - crystals, 8) << "a chest; the supply bot's next is at 420 s";
    EXPECT_GE(mm.A_Amt(), energy + alphaPerSec * (360 + 120)) << "a chest's two minutes on top of the six";
    EXPECT_EQ(game.Text("main/rewards/basic-chest/shadow/count"), "2 /100");
    EXPECT_FALSE(game.Shows("main/rewards/basic-chest/ready"));
}

// 80 summons, 100 basic and 30 rare chests: the last of each is paid, then nothing until the rollover.
TEST(Chests, AtTheirDailyLimitsTheBotsAndChestsStopSaySoAndStartAgainAfterTheRollover) {
    TestGame game = TestGame::AtLevel(3);
    MM& mm = game.mm;
    mm.SupplyBotsToday = 79;
    mm.BasicChestsToday = 99;
    mm.RareChestsToday = 29;
    mm.SupplyBotCooldownLeftAmt = mm.BasicChestCountdown = mm.RareChestCountdown = 1;
    game.Run(2s);
    EXPECT_EQ(mm.SupplyBotsToday, 80);
    EXPECT_EQ(mm.BasicChestsToday, 100);
    EXPECT_EQ(mm.RareChestsToday, 30);

    const int crystals = mm.Premium;
    game.Run(30min);
    EXPECT_EQ(mm.Premium, crystals);
    EXPECT_EQ(game.Text("main/rewards/supply-bot/shadow/timer"), "MAX");
    EXPECT_EQ(game.Text("main/rewards/basic-chest/shadow/timer"), "MAX");
    game.Tap("main/rewards/basic-chest/shadow");
    EXPECT_TRUE(game.Shows("basic-chest/limit"));
    EXPECT_EQ(game.Text("basic-chest/limit/count"), "100 / 100");
    game.Tap("basic-chest/cancel");
    game.Tap("main/tokens");
    EXPECT_TRUE(game.Shows("bot-hub/supply/limit"));
    EXPECT_EQ(game.Text("bot-hub/supply/limit/count"), "80 /80");
    game.Back();

    PastMidnight(game);
    EXPECT_EQ(mm.SupplyBotsToday, 1);
    EXPECT_EQ(mm.BasicChestsToday, 1);
    EXPECT_EQ(mm.RareChestsToday, 1);
    EXPECT_EQ(mm.Premium, crystals + 6 + 8 + 20);
    EXPECT_NE(game.Text("main/rewards/supply-bot/shadow/timer"), "MAX");
}

// Every timer on the main screen answers a tap: a bot's opens the bot hub; a chest's its own panel, where the chests
// are told of. Counting down, it says when the next comes in and has nothing to collect until then; at the day's limit
// it says so.
TEST(Chests, EveryTimerOnTheMainScreenAnswersATap) {
    for (const std::string_view bot : {"supply-bot", "boost-bot"}) {
        TestGame game = TestGame::AtLevel(3);
        game.Run(1s);  // each is taken at once, and counts down
        game.Tap(fmt::format("main/rewards/{}/shadow", bot));
        EXPECT_TRUE(game.mm.MN->IsOpen(Menu::AdHub)) << bot;
    }
    for (const std::string_view chest : {"basic-chest", "rare-chest"}) {
        SCOPED_TRACE(chest);
        TestGame game = TestGame::AtLevel(3);
        game.Run(101s);
        const int crystals = game.mm.Premium;
        game.Tap(fmt::format("main/rewards/{}/shadow", chest));
        EXPECT_FALSE(game.mm.MN->IsOpen(Menu::AdHub));
        ASSERT_TRUE(game.Shows(chest));
        EXPECT_EQ(game.Text(fmt::format("{}/today", chest)),
                  "1 /" + std::string(chest == "basic-chest" ? "100" : "30"));
        EXPECT_EQ(game.Text(fmt::format("{}/waiting/time", chest)), chest == "basic-chest" ? "4:20" : "18:20");
        EXPECT_FALSE(game.CanTap(fmt::format("{}/collect", chest))) << "nothing to collect yet";
        game.Run(10s);
        EXPECT_EQ(game.Text(fmt::format("{}/waiting/time", chest)), chest == "basic-chest" ? "4:10" : "18:10");
        EXPECT_EQ(game.mm.Premium, crystals);
        game.Tap(fmt::format("{}/cancel", chest));
        EXPECT_FALSE(game.Shows(chest));
    }
    TestGame game = TestGame::AtLevel(3);
    game.mm.BasicChestsToday = 100;
    game.mm.BasicChestCountdown = 1;
    game.Run(2s);
    game.Tap("main/rewards/basic-chest/shadow");
    EXPECT_TRUE(game.Shows("basic-chest/limit"));
    EXPECT_FALSE(game.Shows("basic-chest/waiting"));
    EXPECT_FALSE(game.mm.MN->IsOpen(Menu::AdHub));
}

// JMM13's sequence waits for the chests to open, and then comes by itself.
TEST(Chests, TheirTutorialStartsWhenTheyOpenAtLevelThree) {
    for (const int level : {2, 3}) {
        TestGame game = TestGame::AtLevel(level);
        game.mm.hasOpenedExCenMenu = false;
        game.Run(2s);
        EXPECT_EQ(game.Shows("tutorial"), level == 3) << level;
    }
    TestGame game = TestGame::AtLevel(3);
    game.mm.hasOpenedExCenMenu = false;
    game.Run(2s);
    // The pages that speak of the boxes ring them, each one shown on the main screen.
    std::vector<std::string> ringed;
    while (game.Shows("tutorial")) {
        game.Run(3s);
        const Node* ring = game.Find("tutorial/ring").Anchor();
        if (game.Shows("tutorial/ring")) {
            EXPECT_TRUE(ring && ring->IsVisible());
            for (const std::string_view chest : {"basic-chest", "rare-chest"})
                if (ring == &game.Find(fmt::format("main/rewards/{}", chest))) ringed.emplace_back(chest);
        }
        game.TurnTutorialPage();
    }
    EXPECT_EQ(ringed, (std::vector<std::string>{"basic-chest", "rare-chest"}));
    EXPECT_TRUE(game.mm.hasOpenedExCenMenu);
    game.Run(2s);
    EXPECT_FALSE(game.Shows("tutorial")) << "once only";
}

// The settings pick the hand on a chest's panel, or a draw does; nothing in the game sets them yet.
TEST(Chests, ThePanelShowsTheAutoClickersHandThatTheSettingsPick) {
    TestGame game = TestGame::AtLevel(3, true);
    MM& mm = game.mm;
    mm.BasicChestsToday = 100;  // the panel opens to say the day's are taken
    const auto shown = [&] {
        std::vector<int> hands;
        for (int hand = 1; hand <= 5; ++hand)
            if (game.Shows("basic-chest/hands/hand-" + std::to_string(hand))) hands.push_back(hand);
        return hands;
    };
    const auto open = [&] {
        game.Tap("main/rewards/basic-chest/shadow");
        const std::vector<int> hands = shown();
        game.Tap("basic-chest/cancel");
        return hands;
    };
    EXPECT_EQ(open(), std::vector<int>{});
    mm.IAP_AutoClickerHand03 = true;
    EXPECT_EQ(open(), std::vector<int>{3});
    mm.IAP_AutoClickerHandRnd = true;
    game.platform.NextRandoms = {0.9};  // 1 + 0.9 × 5, cut to a whole number
    EXPECT_EQ(open(), std::vector<int>{5});
}

TEST(Chests, AnIntervalIsWorkedOutInSinglePrecisionAndTheTokensInTwoDecimals) {
    TestGame game = TestGame::AtLevel(3, true);
    MM& mm = game.mm;
    EXPECT_EQ(mm.AdMan->BasicChestCDTimer_Final(), 360);
    EXPECT_EQ(mm.AdMan->RareChestCDTimer_Final(), 1'200);
    mm.S_TK_Level = 33;
    EXPECT_EQ(mm.AdMan->BasicChestTokens_Final(), 1.33);
    EXPECT_EQ(mm.AdMan->RareChestTokens_Final(), 7.98);  // 1.33 × 6
    mm.MN->Open(Menu::AdHub);
    mm.AdMan->CheckChestPanelTexts();
    EXPECT_EQ(game.Text("basic-chest/tokens"), "1.33 TOKENS");
    mm.S_TK_Level = 0;
    mm.AdMan->CheckChestPanelTexts();
    EXPECT_EQ(game.Text("basic-chest/tokens"), "1 TOKEN");
    EXPECT_EQ(game.Text("rare-chest/time-jump"), "360 SECONDS TIME JUMP");
}

// With the desktop's service, which supports nothing, both boosts are taken by their buttons.
TEST(Boosts, TheDataCubeBoostLastsAndTheLevelPointBoostComesBackWithEachSimulation) {
    TestGame game = TestGame::AtLevel(6, true);
    MM& mm = game.mm;
    EXPECT_FALSE(game.Shows("bot-hub/loading") || game.Shows("bot-hub/refreshing"));
    EXPECT_EQ(game.platform.Advertising.Asked, std::vector<std::string>{"rewardedVideo"});
    const double tokens = mm.Tokens;
    const BD multiplier = mm.RS->TotalDCMultiplier;

    game.Tap("main/bar/reset/open");
    game.Tap("reset-simulation/data-cube-boost/take");
    EXPECT_EQ(mm.AdMan->AdDCBonus(), 25);
    EXPECT_THAT(mm.RS->TotalDCMultiplier, IsAbout(multiplier * 1.25));
    EXPECT_EQ(mm.Tokens, tokens + 1);
    EXPECT_FALSE(game.CanTap("reset-simulation/data-cube-boost/take"));
    game.Back();

    mm.TalentsP = true;
    game.Refresh();
    mm.MN->Open(Menu::Talents);
    game.Tap("talents/refund");
    game.Tap("talent-refund/lp-boost/take");
    EXPECT_TRUE(mm.LPResetThisSR);
    EXPECT_EQ(mm.Tokens, tokens + 2);
    EXPECT_TRUE(game.Shows("talent-refund/lp-boost/taken"));
    game.Tap("talent-refund/cancel");
    EXPECT_EQ(game.Find<Image>("talents/refund").Tint(), theme::RefundUsed);
    game.Back();

    mm.RS->ResetSimulationEvent();
    mm.RS->PostSimResetContinueButton();
    EXPECT_FALSE(mm.LPResetThisSR);
    EXPECT_EQ(mm.AdMan->AdDCBonus(), 25) << "for good";

    // A load sets the boost from the save, either way.
    GameState other = mm.State();
    other.DCAdBonusThisSR = false;
    TestGame next = TestGame::From(other);
    EXPECT_EQ(next.mm.AdMan->AdDCBonus(), 0);
    next.mm.State() = mm.State();
    next.Refresh();
    EXPECT_EQ(next.mm.AdMan->AdDCBonus(), 25);
}

TEST(Boosts, TheServiceMarksShowOnlyWhileAnAnswerIsAwaited) {
    FakePlatform machine;
    machine.Advertising.Supported = true;
    TestGame game(machine);
    game.PassStartUp();
    EXPECT_TRUE(game.Find<Node>("bot-hub/loading").IsActive());
    game.platform.Advertising.CompleteInitialization();
    EXPECT_FALSE(game.Find<Node>("bot-hub/loading").IsActive());
    EXPECT_TRUE(game.Find<Node>("bot-hub/refreshing").IsActive());
    game.platform.Advertising.AnswerLoads(false);
    EXPECT_FALSE(game.Find<Node>("bot-hub/refreshing").IsActive());
}

}  // namespace
}  // namespace orvak
