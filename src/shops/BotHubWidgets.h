#pragma once

#include "core/Particle.h"
#include "kit/Panels.h"

namespace orvak {

// What a bot's card in the hub writes to: its rewards, its timer and its fill, and the day's count.
struct BotCardWidgets {
    Label* Cash = nullptr;
    Label* Tokens = nullptr;
    Label* Crystals = nullptr;  // the supply bot's alone
    Label* Length = nullptr;    // the cooldown or the boost's duration, "7m"
    PerParticle<Label*> Particles{};
    PerParticle<Node*> Boxes{};  // each shown while its line has a level
    Label* ReadyMsg = nullptr;   // "NEXT SUMMON READY IN"
    Label* Timer = nullptr;
    Image* Fill = nullptr;
    Node* Running = nullptr;  // the cooldown's or the boost's mark over the button
    Button* Start = nullptr;
    Label* DailyCounter = nullptr;  // the supply bot's "3 /80"
};

// The supply bot's day, once its limit is reached.
struct DailyLimitWidgets {
    Node* Overlay = nullptr;
    Label* Text = nullptr;        // "80 /80"
    Label* ResetTimer = nullptr;  // the time to the rollover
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
    BotCardWidgets Supply, Boost;
    DailyLimitWidgets SupplyLimit;
    Button* TokenShop = nullptr;
    Button* SummaryButton = nullptr;
    Button* Help = nullptr;
    Node* AdHubHelpPanel = nullptr;
    Button* HelpClose = nullptr;

    // Whether the station is online, here and in the premium menu (whose screen fills its pair, if it has one).
    Node* ConnectionOnlineDot_AdHub = nullptr;
    Label* FailedConnectionAttemptsText_AdHub = nullptr;
    Node* ConnectionOnlineDot_PremiumShop = nullptr;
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
