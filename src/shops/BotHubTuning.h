#pragma once

namespace orvak {

// The bots' and chests' timers and rewards before any upgrade.
struct BotHubTuning {
    int SupplyBotBaseCooldown = 420;  // seconds between two summons
    int SupplyBotDailyLimit = 80;
    int SupplyBaseTokens = 2;
    int SupplyBaseCrystals = 6;
    int SupplyBaseCashSeconds = 120;  // of Cash income

    int BBBotBaseDuration = 1200;  // seconds of a boost
    int BBBotBaseTokens = 1;
    int BBBotBaseCashPercent = 100;

    struct Chest {
        int Interval = 0;  // seconds, before the perks' factor
        int DailyLimit = 0;
        int Crystals = 0;
        int Tokens = 0;    // before the token factors
        int TimeJump = 0;  // seconds of production
    };
    Chest Basic{.Interval = 360, .DailyLimit = 100, .Crystals = 8, .Tokens = 1, .TimeJump = 120};
    Chest Rare{.Interval = 1200, .DailyLimit = 30, .Crystals = 20, .Tokens = 6, .TimeJump = 360};

    int DataCubeBoostPercent = 25;  // for good, once taken
};

}  // namespace orvak
