#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "harness/TestGame.h"
#include "shops/AdManager.h"

// How the shops and the free rewards write a count over its top, the bulk label of a shop row, and the seconds that
// the bots', chests' and task's timers count down.

namespace orvak {
namespace {

using enum Particle;

void OpenCrystalUpgrades(TestGame& game) {
    game.Tap("main/shop");
    game.Tap("premium/upgrades");
}

void OpenTokenShop(TestGame& game) {
    game.Tap("main/tokens");
    game.Tap("bot-hub/token-shop");
}

struct Shown {
    const char* what;
    std::function<void(TestGame&)> open;
    const char* path;
    const char* text;
    bool heldBots = true;  // else the chests come, and the first second collects one of each
};

// The top stands against the stroke, and a level is a plain number where the token shop writes it: a level of 1,050
// reads 1050. Only the boost bot's Ixion and Juno rows, the basic chest's limit panel and the token summary's output
// rows keep a blank on both sides. A row at its top says it buys no level, and one past it a number below 0.
TEST(CountTexts, ACountStandsOverItsTopAsEachScreenWritesIt) {
    const Shown cases[] = {
        {"a crystal row",
         [](TestGame& game) {
             game.mm.Out_Level[Alpha] = 120;
             OpenCrystalUpgrades(game);
         },
         "crystals/output/alpha/level", "120 /300"},
        {"a crystal row at its cap",
         [](TestGame& game) {
             game.mm.Out_Level[Alpha] = 300;
             OpenCrystalUpgrades(game);
         },
         "crystals/output/alpha/bulk", "LVL UP x0"},
        {"the crystal summary",
         [](TestGame& game) {
             game.mm.Out_EP_Level = 7;
             game.mm.CrystalSubMenusUnlocked = true;
             game.Refresh();
             game.Tap("main/shop");
             game.Tap("premium/summary");
         },
         "crystal-summary/output/energy-price/level", "7 /1000"},
        {"a token output row in its second tier",
         [](TestGame& game) {
             game.mm.TokenCash_OutLvl = 1'000;
             game.mm.TokenCash_Out2Lvl = 50;
             OpenTokenShop(game);
         },
         "tokens/output/cash/level", "1050 /1500"},
        {"a supply-bot row",
         [](TestGame& game) {
             game.mm.TokenSubMenusUnlocked = true;
             game.mm.SBot_CashLvl = 1'020;
             OpenTokenShop(game);
             game.Tap("tokens/tabs/supplies");
         },
         "tokens/supplies/cash/level", "1020 /1023"},
        {"a supply-bot row past its top",
         [](TestGame& game) {
             game.mm.TokenSubMenusUnlocked = true;
             game.mm.SBot_Lvl[Alpha] = 192;
             OpenTokenShop(game);
             game.Tap("tokens/tabs/supplies");
         },
         "tokens/supplies/alpha/bulk", "LVL UP x-2"},
        {"a boost-bot row",
         [](TestGame& game) {
             game.mm.TokenSubMenusUnlocked = true;
             OpenTokenShop(game);
             game.Tap("tokens/tabs/boost-bot");
         },
         "tokens/boost-bot/helion/level", "0 /255"},
        {"the boost bot's Ixion row",
         [](TestGame& game) {
             game.mm.TokenSubMenusUnlocked = true;
             OpenTokenShop(game);
             game.Tap("tokens/tabs/boost-bot");
         },
         "tokens/boost-bot/ixion/level", "0 / 255"},
        {"the token summary's bot rows",
         [](TestGame& game) {
             game.mm.TokenSubMenusUnlocked = true;
             game.mm.BBBot_Lvl[Juno] = 4;
             game.Tap("main/tokens");
             game.Tap("bot-hub/summary");
         },
         "token-summary/boost-bot/juno/level", "4 /255"},
        {"the supply bot's day in the hub",
         [](TestGame& game) {
             game.mm.SupplyBotsToday = 11;
             game.Tap("main/tokens");
         },
         "bot-hub/supply/today", "11 /80"},
        {"the basic chests of the day on the main screen",
         [](TestGame& game) {
             game.mm.BasicChestsToday = 41;
             game.Run(1s);
         },
         "main/rewards/basic-chest/shadow/count", "42 /100", false},
        {"the rare chests of the day in their panel",
         [](TestGame& game) {
             game.mm.RareChestsToday = 30;
             game.Run(1s);
             game.Tap("main/rewards/rare-chest/shadow");
         },
         "rare-chest/today", "30 /30"},
        {"the basic chest's limit",
         [](TestGame& game) {
             game.mm.BasicChestsToday = 100;
             game.Run(1s);
             game.Tap("main/rewards/basic-chest/shadow");
         },
         "basic-chest/limit/count", "100 / 100"},
    };
    for (const Shown& shown : cases) {
        SCOPED_TRACE(shown.what);
        TestGame game = TestGame::AtLevel(3, shown.heldBots);
        shown.open(game);
        EXPECT_EQ(game.Text(shown.path), shown.text);
    }
}

// Each timer reads as the time left, in minutes and seconds, the main screen's supply-bot and chest timers on a line of
// their own: a bare count of seconds, "NEXT SUMMON READY IN 1,234", says nothing of what it counts. A supply bot whose
// time has run out reads 0:00, and so does a boost bot's.
TEST(CountTexts, TheTimersReadAsTheTimeLeft) {
    const Shown cases[] = {
        {"the supply bot on the main screen",
         [](TestGame& game) {
             game.mm.SupplyBotCooldownLeftAmt = 1'235;
             game.Run(1s);
         },
         "main/rewards/supply-bot/shadow/timer", "20:34\n"},
        {"the supply bot on the main screen, run out",
         [](TestGame& game) {
             game.mm.SupplyBotCooldownLeftAmt = -3;
             game.mm.AdMan->SetSupplyBBBotTimerTickTexts();
         },
         "main/rewards/supply-bot/shadow/timer", "0:00\n"},
        {"the boost bot on the main screen",
         [](TestGame& game) {
             game.mm.BBBotTimeLeftAmt = 1'201;
             game.Run(1s);
         },
         "main/rewards/boost-bot/shadow/timer", "20:00"},
        {"the boost bot on the main screen, run out",
         [](TestGame& game) {
             game.mm.BBBotTimeLeftAmt = -1;
             game.mm.AdMan->SetSupplyBBBotTimerTickTexts();
         },
         "main/rewards/boost-bot/shadow/timer", "0:00"},
        {"the supply bot in the hub",
         [](TestGame& game) {
             game.mm.SupplyBotCooldownLeftAmt = 1'235;
             game.Tap("main/tokens");
             game.Run(1s);
         },
         "bot-hub/supply/timer", "20:34"},
        {"the boost bot in the hub",
         [](TestGame& game) {
             game.mm.BBBotTimeLeftAmt = 1'201;
             game.Tap("main/tokens");
             game.Run(1s);
         },
         "bot-hub/boost/timer", "20:00"},
        {"a basic chest",
         [](TestGame& game) {
             game.Run(1s);
             game.mm.BasicChestCountdown = 300;
             game.Run(1s);
         },
         "main/rewards/basic-chest/shadow/timer", "4:59\n", false},
        {"a rare chest just collected", [](TestGame& game) { game.Run(1s); }, "main/rewards/rare-chest/shadow/timer",
         "20:00\n", false},
        {"the task",
         [](TestGame& game) {
             game.mm.L4CameraTasksToolbeltP = true;
             game.Refresh();
             game.mm.TaskCountdown = 1'235;
             game.Run(1s);
         },
         "main/countdown", "20:34"},
    };
    for (const Shown& shown : cases) {
        SCOPED_TRACE(shown.what);
        TestGame game = TestGame::AtLevel(3, shown.heldBots);
        shown.open(game);
        EXPECT_EQ(game.Text(shown.path), shown.text);
    }
}

// From 100,000 on a number drops its hundredths unless it is told to keep them; the hub's token amount keeps them, as
// the token shop's does.
TEST(CountTexts, TheHubsTokensKeepTheirHundredthsPastAHundredThousand) {
    TestGame game = TestGame::AtLevel(3, /*heldBots=*/true);
    game.mm.Tokens = 123'456.78;
    game.Tap("main/tokens");
    EXPECT_EQ(game.Text("bot-hub/amount"), "123,456.78");
    game.Tap("bot-hub/token-shop");
    EXPECT_EQ(game.Text("tokens/amount"), "123,456.78");
}

}  // namespace
}  // namespace orvak
