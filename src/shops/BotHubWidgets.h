#pragma once

#include "core/Particle.h"
#include "kit/Panels.h"

namespace orvak {

// The supply bot's card in the hub: its rewards, its timer and fill, the day's count, and what covers its button while
// it is away or done for the day.
struct SupplyBotWidgets {
    Label* SuppliesCashText = nullptr;
    Label* SuppliesTokensText = nullptr;
    Label* SuppliesCrystalText = nullptr;
    Label* SuppliesCooldownText = nullptr;  // "7m"
    PerParticle<Label*> SuppliesText{};
    PerParticle<Node*> SuppliesBox{};  // each shown while its line has a level
    Label* SupplyBotReadyMsgText = nullptr;
    Label* SupplyBotTimerText_AdHub = nullptr;
    Image* SuppliesFill = nullptr;
    Node* SupplyBotCoolDownOverlay = nullptr;
    Button* SupplyBotButton = nullptr;
    Label* SupplyBotDailyCounterText = nullptr;  // "3 /80"
    Node* SupplyBotDailyLimitOverlay = nullptr;
    Label* SupplyBotDailyLimitText = nullptr;
    Label* SupplyBotDailyResetTimerText = nullptr;  // the time to the rollover
};

// The boost bot's card.
struct BoostBotWidgets {
    Label* BBBOTCashText = nullptr;
    Label* BBBOTTokensText = nullptr;
    Label* BBBOTDurationText = nullptr;  // "20m"
    PerParticle<Label*> BBBOTText{};
    PerParticle<Node*> BBBotBox{};
    Label* BBBotReadyMsgText = nullptr;
    Label* BBBotTimerText_AdHub = nullptr;
    Image* BBBOTFill = nullptr;
    Node* BBBotTimerOverlay = nullptr;  // while it boosts
    Button* BBBotButton = nullptr;
};

// One chest's panel and its daily limit.
struct ChestPanelWidgets {
    Node* Panel = nullptr;
    Button* Close = nullptr;
    Label* Count = nullptr;  // "3 /100"
    Label* Crystals = nullptr;
    Label* Tokens = nullptr;
    Label* TimeJump = nullptr;
    Button* Collect = nullptr;     // the daily-limit button: shown below the limit
    Node* LimitOverlay = nullptr;  // at the limit, with the time to the rollover
    Label* LimitText = nullptr;
    Label* LimitTime = nullptr;
    Node* Waiting = nullptr;  // over the button while the next chest counts down, with the time it comes in
    Label* WaitingTime = nullptr;
    Numbered<Node*, 1, 5> Hands{};  // the auto-clicker's pictures
};

// A reward's place on the main screen: the shadow with its timer, and the ready icon over it.
struct RewardIconWidgets {
    Node* Slot = nullptr;
    Button* Ready = nullptr;
    Button* Shadow = nullptr;
    Label* Timer = nullptr;
    Label* Counter = nullptr;  // the chests' day
};

enum class FreeReward { SupplyBot, BoostBot, BasicChest, RareChest };
template <class T>
using PerReward = Numbered<T, FreeReward::SupplyBot, FreeReward::RareChest>;

// The bot hub, the chests' panels, the rewards' icons on the main screen and in the screen saver, and the two boosts'
// buttons in the menus where they are met.
struct BotHubWidgets {
    PanelWidgets Hub;
    Label* Tokens = nullptr;
    SupplyBotWidgets Supply;
    BoostBotWidgets Boost;
    Button* TokenShop = nullptr;
    Node* HaulerMineDot = nullptr;  // on the token shop's row: a lane of the hauler mine waits
    Button* SummaryButton = nullptr;
    Button* Help = nullptr;
    Node* AdHubHelpPanel = nullptr;
    Button* HelpClose = nullptr;

    // Whether the station is online, here and in the premium menu (whose screen fills its pair, if it has one).
    Node* ConnectionOnlineDot_AdHub = nullptr;
    Label* ConnectionText_AdHub = nullptr;  // "Online" beside the dot, or "Offline" without it
    Label* FailedConnectionAttemptsText_AdHub = nullptr;
    Node* ConnectionOnlineDot_PremiumShop = nullptr;
    Label* ConnectionText_PremiumShop = nullptr;
    Label* FailedConnectionAttemptsText_PremiumShop = nullptr;

    // Shown only while the service is still setting up or loading.
    Node* Ad_Loading_Effect = nullptr;
    Node* Ads_Refreshing_Effect = nullptr;

    ChestPanelWidgets BasicChest, RareChest;
    PerReward<RewardIconWidgets> MainScreen;
    PerReward<Button*> ScreenSaver{};

    // The Data Cube boost, beside the reset menu's gain, and the level-point boost in the talents' refund panel.
    Button* DcAdButton = nullptr;
    Node* DcAdOverlay = nullptr;
    Button* LPAdButton = nullptr;
    Node* ResetLPOverlay = nullptr;  // says the boost is taken
};

// "bot-hub", with the cards "bot-hub/supply" and "bot-hub/boost", and the chests' panels "basic-chest" and
// "rare-chest".
View BotHubScreen(BotHubWidgets& widgets);
View ChestPanels(BotHubWidgets& widgets);

// The pieces that other screens hold: "rewards" on the main screen, "rewards" in the screen saver, the Data Cube
// boost "data-cube-boost" and the level-point boost "lp-boost".
View MainScreenRewards(BotHubWidgets& widgets);
View ScreenSaverRewards(BotHubWidgets& widgets);
View DataCubeBoost(BotHubWidgets& widgets);
View LevelPointBoost(BotHubWidgets& widgets);

}  // namespace orvak
