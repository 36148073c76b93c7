#pragma once

namespace orvak {

// Bots, boosts and chests. Countdowns are in seconds.
struct BotState {
    bool SupplyBotCooldownActive = false;
    int SupplyBotCooldownLeftAmt = 0;
    int SupplyBotsToday = 0;

    bool BBBot_Active = false;  // The boost bot.
    int BBBotTimeLeftAmt = 0;

    // The Data Cube boost and the level-point boost have been taken in this run.
    bool DCAdBonusThisSR = false;
    bool LPResetThisSR = false;

    // A chest is "active" when it is ready to open. No epic chest is offered, and EpicChestActive is read but not
    // written.
    bool BasicChestActive = false, RareChestActive = false, EpicChestActive = false;
    int BasicChestCountdown = 0, RareChestCountdown = 0, EpicChestCountdown = 0;
    int BasicChestsToday = 0, RareChestsToday = 0, EpicChestsToday = 0;
    int BasicChestClickedAmt = 0, RareChestClickedAmt = 0, EpicChestClickedAmt = 0;

    bool operator==(const BotState&) const = default;
};

}  // namespace orvak
