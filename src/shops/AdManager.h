#pragma once

#include <memory>
#include <string>

#include "core/BD.h"
#include "core/Manager.h"
#include "engine/Platform.h"
#include "shops/AutoClickerHand.h"
#include "shops/BotHubTuning.h"
#include "shops/BotHubWidgets.h"

namespace orvak {

// The free rewards: the supply bot, which brings tokens, crystals, Cash and particles every few minutes; the boost
// bot, which pays tokens and boosts Cash and the particles while it runs; the basic and rare chests; and the Data Cube
// and level-point boosts. The auto-clicker takes each bot and chest in the second it is ready, within the day's
// limits, so the player watches their timers. Its files: the hub and the boosts here, SupplyBot.cpp, BoostBot.cpp,
// Chests.cpp and RewardIcons.cpp.
class AdManager : public Manager, private AdvertService::Listener {
public:
    AdManager(MM& mm, const BotHubWidgets& widgets, const BotHubTuning& tuning);
    ~AdManager() override;

    // At start-up and after a load.
    void CheckEverything();
    // Once a second from level 2: the bots' timers.
    void SupplyBBBotChestCountdownTick();
    // On every text tick: the open hub's texts, and the online dots of the menus that show one.
    void AdManagerTextUpdateTick();

    // The hub.
    bool AdHubIsOpen() const;
    void OpenAdHubBatcher();
    void CloseTokenShopBatcher();
    void CheckConnection();  // the online dots of the hub and the premium menu
    void SetSupplyBBBotTimerTickTexts();

    // The Data Cube boost: x1.25 on the Data Cube gain, for good.
    void DCBonusAd();
    int AdDCBonus() const { return adDCBonus; }
    // The level-point boost, once a simulation.
    void SetTrueLPAd();
    void ResetAdButtons();

    // The supply bot.
    void StartSupplyBot();  // a tap, or the auto-clicker
    void AutoClick_SupplyBot();
    void SetBonuses_SupplyBotAd();
    double CalculateSupplyTokens() const;
    int CalculateSupplyCrystals() const;
    BD CalculateSupplyCash() const;
    BD CalculateSupply(Particle particle) const;
    int SupplyBotDailyLimitCalc() const { return tuning.SupplyBotDailyLimit; }
    bool BelowDailyLimitSupplyBot() const { return mm.SupplyBotsToday < SupplyBotDailyLimitCalc(); }
    void SetAllSupplyBotTexts();
    void SupplyBotBonusTextsUpdate();

    // The boost bot, whose boosts are percents.
    void StartBBBot();
    void SetBonuses_BBBotAd();
    int CalculateBBBotTime() const;
    int CalculateSupplyBotTime() const { return tuning.SupplyBotBaseCooldown; }
    double CalculateBBBOTTokens() const;
    double CalculateBBBOTCash() const;
    double CalculateBBBOT(Particle particle) const;
    void SetBBBotBonusConstants();
    // The boosts as the state has the bot running or not, and the Data Cube boost as it was taken.
    void SetBoosts();
    void BBBOTBonusesTextsUpdate();
    double CashBonus() const { return cashBonus; }
    double OutputBonus(Particle particle) const { return outputBonus[particle]; }

    // The chests, basic and rare, which work alike.
    void ChestSpawnTick();  // once a second from level 3
    void SetBonuses_BasicChest() { SetBonuses_Chest(FreeReward::BasicChest); }
    void SetBonuses_RareChest() { SetBonuses_Chest(FreeReward::RareChest); }
    void ClickChestPanelRewardButton_Basic() { ClickChestPanelRewardButton(FreeReward::BasicChest); }
    void ClickChestPanelRewardButton_Rare() { ClickChestPanelRewardButton(FreeReward::RareChest); }
    void OpenChestPanel_Basic() { OpenChestPanel(FreeReward::BasicChest); }
    void OpenChestPanel_Rare() { OpenChestPanel(FreeReward::RareChest); }
    void AutoClick_BasicChest() { AutoClick_Chest(FreeReward::BasicChest); }
    void AutoClick_RareChest() { AutoClick_Chest(FreeReward::RareChest); }
    void CheckBasicChestDailyLimit() { CheckChestDailyLimit(FreeReward::BasicChest); }
    void CheckRareChestDailyLimit() { CheckChestDailyLimit(FreeReward::RareChest); }
    void CheckChestPanelTexts();

    // Seconds between two chests, in single precision with the perks' factor in.
    float BasicChestCDTimer_Final() const;
    float RareChestCDTimer_Final() const;
    double TotalChestTokensBonus() const;
    double BasicChestTokens_Final() const;
    double RareChestTokens_Final() const;
    int BasicChestCrystals_Final() const { return tuning.BasicChestCrystals; }
    int RareChestCrystals_Final() const { return tuning.RareChestCrystals; }
    double BasicChestTimeJump_Final() const { return tuning.BasicChestTimeJump; }
    double RareChestTimeJump_Final() const { return tuning.RareChestTimeJump; }
    int BasicChestDailyLimitCalc() const { return tuning.BasicChestDailyLimit; }
    int RareChestDailyLimitCalc() const { return tuning.RareChestDailyLimit; }
    bool BelowDailyLimitChestBasic() const { return mm.BasicChestsToday < BasicChestDailyLimitCalc(); }
    bool BelowDailyLimitChestRare() const { return mm.RareChestsToday < RareChestDailyLimitCalc(); }

    // The rewards' icons on the main screen and in the screen saver.
    bool MS_IconsOn() const { return mm.IAP_AutoClickerDisabled || !mm.IAP_ACHideMainScreenIcons; }
    void SetStartingConditions();
    void CheckCollectibles_MainScreen();
    void CheckMSBotIcons();
    void CheckCollectibles_SSM();
    void CheckScreenSaverIcons();  // as the options change
    void ShowBotCooldowns(bool shown);
    void ShowChestCooldowns(bool shown);

    // The time to the day's rollover, "3h : 12m", or "<1m".
    std::string TimeToRollover(std::string_view between) const;
    void CheckDailyLimits();  // after the rollover

    // The service's answers; nothing waits for them.
    void InitializationComplete() override;
    void InitializationFailed(std::string_view reason) override;
    void PlacementLoaded(std::string_view placement) override;
    void PlacementFailedToLoad(std::string_view placement, std::string_view reason) override;

    static constexpr const char* GameId = "5127481";
    static constexpr const char* RewardedPlacement = "rewardedVideo";

private:
    void Start() override;
    void InitializeAdvertisement();
    void DisableAdMessages();
    void CheckIfDCAdIsActive();
    void CheckIfLPAdIsActive();
    void SetNoAdsMessages();
    void CheckSummaryButtonAccess();

    void SupplyBotTimerTick();
    void BBBotTimerTick();
    void ClearBoosts();

    // A chest's own: what it pays, and its timer truncated to whole seconds.
    struct Chest {
        int DailyLimit, Crystals;
        double Tokens, TimeJump;
        float Interval;
    };
    Chest Tuned(FreeReward chest) const;
    static int WholeSeconds(float seconds);
    bool BelowDailyLimitChest(FreeReward chest) const { return ChestsToday(chest) < Tuned(chest).DailyLimit; }
    void SetBonuses_Chest(FreeReward chest);
    void ClickChestPanelRewardButton(FreeReward chest);
    void OpenChestPanel(FreeReward chest);
    // The tap on the chest's tile on the main screen, and the panel's cover while the next counts down.
    void OpenChestTile(FreeReward chest);
    void CheckChestWaiting(FreeReward chest);
    std::string ChestTimerText(FreeReward chest) const;
    void AutoClick_Chest(FreeReward chest);
    void CheckChestDailyLimit(FreeReward chest);
    int& ChestsToday(FreeReward chest) const;
    int& ChestCountdown(FreeReward chest) const;
    bool& ChestActive(FreeReward chest) const;
    int& ChestClicked(FreeReward chest) const;
    const ChestPanelWidgets& PanelOf(FreeReward chest) const;
    void HideChestButtons(FreeReward chest);

    // Shows the summon's pictures as collected, then hides them.
    void PlayCollection(FreeReward reward);

    const BotHubWidgets widgets;
    const BotHubTuning tuning;
    AdvertService& adverts;

    int adDCBonus = 0;
    double cashBonus = 0;
    PerParticle<double> outputBonus{};
    std::unique_ptr<AutoClickerHand> basicHand, rareHand;
};

}  // namespace orvak
