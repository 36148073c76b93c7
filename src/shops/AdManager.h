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
    double CalculateBBBOTTokens() const;
    double CalculateBBBOTCash() const;
    double CalculateBBBOT(Particle particle) const;
    void SetBBBotBonusConstants();
    void BBBOTBonusesTextsUpdate();
    double CashBonus() const { return cashBonus; }
    double OutputBonus(Particle particle) const { return outputBonus[particle]; }

    // The chests.
    void ChestSpawnTick();  // once a second from level 3
    void SetBonuses_Chest(FreeReward chest);
    void ClickChestPanelRewardButton(FreeReward chest);
    void OpenChestPanel(FreeReward chest);
    void AutoClick_Chest(FreeReward chest);
    void CheckChestDailyLimit(FreeReward chest);
    void CheckChestPanelTexts();
    int ChestInterval(FreeReward chest) const;  // seconds, the perks' factor in
    double ChestTokens(FreeReward chest) const;
    int ChestDailyLimit(FreeReward chest) const { return Tuned(chest).DailyLimit; }
    bool BelowDailyLimitChest(FreeReward chest) const { return ChestsToday(chest) < ChestDailyLimit(chest); }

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

    const BotHubTuning::Chest& Tuned(FreeReward chest) const;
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
