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

    // Each chest's interval in seconds before the perks' factor, its daily limit, its crystals, its tokens before the
    // token factors, and its time jump in seconds of production.
    int BasicChestInterval = 360, BasicChestDailyLimit = 100;
    int BasicChestCrystals = 8, BasicChestTokens = 1, BasicChestTimeJump = 120;
    int RareChestInterval = 1200, RareChestDailyLimit = 30;
    int RareChestCrystals = 20, RareChestTokens = 6, RareChestTimeJump = 360;

    int DataCubeBoostPercent = 25;  // for good, once taken
};

}  // namespace orvak
