#include "shops/AdManager.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/TimeText.h"
#include "haulermine/HaulerMineBase.h"
#include "loop/OfflineIncome.h"
#include "loop/StartGameSetter.h"
#include "particles/Producer.h"
#include "progression/Payouts.h"
#include "progression/TalentTrees.h"
#include "reset/ResetSimulation.h"
#include "shops/CrystalShop.h"
#include "shops/TokenShop.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

// The hub's token amount keeps its hundredths from 100,000 on, as the token shop's does.
constexpr NumberStyle HubTokens{.DecIfNeeded = 2, .AlwaysDec = true};

std::string TimeLeft(int seconds) {
    return CountdownText(Seconds(std::max(seconds, 0)));
}

}  // namespace

AdManager::AdManager(MM& mm, const BotHubWidgets& widgets, const BotHubTuning& tuning)
    : Manager(mm),
      widgets(widgets),
      tuning(tuning),
      adverts(platform.Adverts()),
      basicHand(std::make_unique<AutoClickerHand>(mm, *widgets.BasicChest.Panel, widgets.BasicChest.Hands)),
      rareHand(std::make_unique<AutoClickerHand>(mm, *widgets.RareChest.Panel, widgets.RareChest.Hands)) {
    widgets.DcAdButton->OnClick += [this] { DCBonusAd(); };
    widgets.LPAdButton->OnClick += [this] { SetTrueLPAd(); };
    widgets.Help->OnClick += [this] { this->widgets.AdHubHelpPanel->Show(); };
    widgets.HelpClose->OnClick += [this] { this->widgets.AdHubHelpPanel->Hide(); };
}

AdManager::~AdManager() {
    adverts.Forget(*this);
}

void AdManager::Start() {
    mm.MN->Attach(Menu::AdHub, {.Widgets = widgets.Hub, .Opened = [this] { OpenAdHubBatcher(); }});
    mm.MN->Opens(*widgets.TokenShop, Menu::TokenUpgrades);
    mm.MN->Opens(*widgets.SummaryButton, Menu::TokenUpgrades);
    mm.MN->Leads(*widgets.Help, *widgets.AdHubHelpPanel);
    widgets.Supply.SupplyBotButton->OnClick += [this] { StartSupplyBot(); };
    widgets.Boost.BBBotButton->OnClick += [this] { StartBBBot(); };
    for (const FreeReward chest : {FreeReward::BasicChest, FreeReward::RareChest}) {
        const ChestPanelWidgets& panel = PanelOf(chest);
        panel.Collect->OnClick += [this, chest] { ClickChestPanelRewardButton(chest); };
        panel.Close->OnClick += [panel] { panel.Panel->Hide(); };
        widgets.MainScreen[chest].Shadow->OnClick += [this, chest] { OpenChestTile(chest); };
        mm.MN->Leads(*widgets.MainScreen[chest].Shadow, *panel.Panel);
    }
    widgets.MainScreen[FreeReward::SupplyBot].Ready->OnClick += [this] { AutoClick_SupplyBot(); };
    widgets.MainScreen[FreeReward::BoostBot].Ready->OnClick += [this] { StartBBBot(); };
    widgets.ScreenSaver[FreeReward::SupplyBot]->OnClick += [this] { AutoClick_SupplyBot(); };
    widgets.ScreenSaver[FreeReward::BoostBot]->OnClick += [this] { StartBBBot(); };
    for (const FreeReward chest : {FreeReward::BasicChest, FreeReward::RareChest}) {
        widgets.MainScreen[chest].Ready->OnClick += [this, chest] { AutoClick_Chest(chest); };
        widgets.ScreenSaver[chest]->OnClick += [this, chest] { AutoClick_Chest(chest); };
    }
    for (const FreeReward bot : {FreeReward::SupplyBot, FreeReward::BoostBot})
        mm.MN->Opens(*widgets.MainScreen[bot].Shadow, Menu::AdHub);

    InitializeAdvertisement();
    CheckEverything();
}

void AdManager::CheckEverything() {
    CheckIfDCAdIsActive();
    CheckIfLPAdIsActive();
    SetStartingConditions();
    SetBBBotBonusConstants();
    SetNoAdsMessages();
    CheckCollectibles_MainScreen();
    CheckBasicChestDailyLimit();
    CheckRareChestDailyLimit();
    SetAllSupplyBotTexts();
}

void AdManager::SupplyBBBotChestCountdownTick() {
    SupplyBotTimerTick();
    BBBotTimerTick();
    SetSupplyBBBotTimerTickTexts();
}

void AdManager::AdManagerTextUpdateTick() {
    if (AdHubIsOpen()) {
        widgets.Tokens->SetText(mm.Numbers.NumberToString(mm.Tokens, HubTokens));
        BBBOTBonusesTextsUpdate();
        SupplyBotBonusTextsUpdate();
        CheckConnection();
    } else if (mm.MN->IsOpen(Menu::TokenUpgrades) || mm.MN->IsOpen(Menu::PremiumShop)
               || mm.MN->IsOpen(Menu::CrystalUpgrades)) {
        CheckConnection();
    }
}

// The hub.

// The token shop lies inside the hub, and covers it.
bool AdManager::AdHubIsOpen() const {
    return mm.MN->IsOpen(Menu::AdHub) && !mm.MN->IsOpen(Menu::TokenUpgrades);
}

void AdManager::OpenAdHubBatcher() {
    mm.TokenShop->MainUpdateTokenText();
    widgets.Tokens->SetText(mm.Numbers.NumberToString(mm.Tokens, HubTokens));
    // The menu isn't open yet as this runs: the texts are written whatever it says.
    BBBOTBonusesTextsUpdate();
    SetAllSupplyBotTexts();
    SetSupplyBBBotTimerTickTexts();
    CheckSummaryButtonAccess();
    CheckConnection();
    widgets.AdHubHelpPanel->Hide();
    mm.HaulerMine->SetLockedOverlayOnHaulerMine();
}

void AdManager::CloseTokenShopBatcher() {
    mm.TokenShop->CheckAchievementTier4Stuff();
    SupplyBotBonusTextsUpdate();
    BBBOTBonusesTextsUpdate();
    mm.TokenShop->TokensOnhandAndButtonColorUpdater(false);
}

void AdManager::CheckSummaryButtonAccess() {
    widgets.SummaryButton->SetActive(mm.TokenSubMenusUnlocked);
}

// Online is having a time service to ask and its last answer: with none set, nothing is ever asked, and the game that
// talks to nobody isn't online however clear the flag of a failed probe stands.
void AdManager::CheckConnection() {
    const bool online = mm.OI->HasTimeService() && !mm.OI->IsOffline;
    for (Node* dot : {widgets.ConnectionOnlineDot_AdHub, widgets.ConnectionOnlineDot_PremiumShop})
        if (dot) dot->SetActive(online);
    for (Label* text : {widgets.ConnectionText_AdHub, widgets.ConnectionText_PremiumShop})
        if (text) text->SetText(online ? "Online" : "Offline");
    for (Label* text : {widgets.FailedConnectionAttemptsText_AdHub, widgets.FailedConnectionAttemptsText_PremiumShop})
        if (text) text->SetText({});
}

void AdManager::SetNoAdsMessages() {
    widgets.Supply.SupplyBotReadyMsgText->SetText("NEXT SUMMON READY IN");
    widgets.Boost.BBBotReadyMsgText->SetText("NEXT RECHARGE READY IN");
}

// The timers count the time left, as "6:59": a bare count of seconds reads as nothing in particular. A time that has
// run out reads "0:00". Fills run from full to empty as the time left runs out.
void AdManager::SetSupplyBBBotTimerTickTexts() {
    const RewardIconWidgets& supply = widgets.MainScreen[FreeReward::SupplyBot];
    const RewardIconWidgets& boost = widgets.MainScreen[FreeReward::BoostBot];
    if (!mm.CooldownsHidden_SupBB) {
        supply.Timer->SetText(BelowDailyLimitSupplyBot()
                                  ? fmt::format("<size=27>{}</size>\n", TimeLeft(mm.SupplyBotCooldownLeftAmt))
                                  : "MAX");
        boost.Timer->SetText(TimeLeft(mm.BBBotTimeLeftAmt));
    }
    if (!mm.MN->IsOpen(Menu::AdHub)) return;
    widgets.Supply.SupplyBotTimerText_AdHub->SetText(TimeLeft(mm.SupplyBotCooldownLeftAmt));
    widgets.Boost.BBBotTimerText_AdHub->SetText(TimeLeft(mm.BBBotTimeLeftAmt));
    const auto fill = [](Image& image, double left, double total) {
        const double ratio = total > 0 ? left / total : 0;
        image.SetFill(ratio <= 0.001 ? 0.f : ratio >= 1 ? 1.f : static_cast<float>(ratio));
    };
    fill(*widgets.Supply.SuppliesFill, mm.SupplyBotCooldownLeftAmt, tuning.SupplyBotBaseCooldown);
    fill(*widgets.Boost.BBBOTFill, mm.BBBotTimeLeftAmt, CalculateBBBotTime());
}

// The boosts.

void AdManager::DCBonusAd() {
    mm.DCAdBonusThisSR = true;
    widgets.DcAdOverlay->Show();
    widgets.DcAdButton->Hide();
    adDCBonus = tuning.DataCubeBoostPercent;
    AddFinalTokens(mm, mm.PU->TKBonus());
    mm.TokenShop->MainUpdateTokenText();
    mm.Producers[Particle::Alpha]->OutputTick();
    mm.RS->DataCubeBonusCalcTick();
    mm.RS->ResetSimMenuTextUpdater();
}

// A load sets it either way: the boost of the last game never stays on for the next.
void AdManager::CheckIfDCAdIsActive() {
    adDCBonus = mm.DCAdBonusThisSR ? tuning.DataCubeBoostPercent : 0;
    widgets.DcAdOverlay->SetActive(mm.DCAdBonusThisSR);
    widgets.DcAdButton->SetActive(!mm.DCAdBonusThisSR);
}

void AdManager::SetTrueLPAd() {
    if (mm.LPResetThisSR) return;
    mm.LPResetThisSR = true;
    AddFinalTokens(mm, mm.PU->TKBonus());
    mm.TokenShop->MainUpdateTokenText();
    CheckIfLPAdIsActive();
    mm.TT->LevelPointsChanged();  // the refund button turns grey
}

void AdManager::CheckIfLPAdIsActive() {
    widgets.ResetLPOverlay->SetActive(mm.LPResetThisSR);
    widgets.LPAdButton->SetActive(!mm.LPResetThisSR);
}

// A new simulation makes the level-point boost available again; the Data Cube boost lasts.
void AdManager::ResetAdButtons() {
    mm.LPResetThisSR = false;
    CheckIfLPAdIsActive();
}

// The service. It is set up and asked for its placement, and its answers only hide the two marks.

void AdManager::InitializeAdvertisement() {
    if (adverts.IsInitialized() || !adverts.IsSupported()) {
        widgets.Ads_Refreshing_Effect->Show();
        adverts.Load(RewardedPlacement, *this);
        return;
    }
    DisableAdMessages();
    widgets.Ad_Loading_Effect->Show();
    adverts.Initialize(GameId, false, *this);
}

void AdManager::DisableAdMessages() {
    widgets.Ad_Loading_Effect->Hide();
    widgets.Ads_Refreshing_Effect->Hide();
}

void AdManager::InitializationComplete() {
    widgets.Ad_Loading_Effect->Hide();
    widgets.Ads_Refreshing_Effect->Show();
    adverts.Load(RewardedPlacement, *this);
}

void AdManager::InitializationFailed(std::string_view reason) {
    platform.Log(fmt::format("Reward service: {}", reason));
    DisableAdMessages();
}

void AdManager::PlacementLoaded(std::string_view) {
    DisableAdMessages();
}

void AdManager::PlacementFailedToLoad(std::string_view, std::string_view) {
    DisableAdMessages();
}

// The rollover's time, on the game's day (DayClock.h).

std::string AdManager::TimeToRollover(std::string_view between) const {
    const auto left = std::chrono::duration_cast<std::chrono::minutes>(mm.DailyResetTime - mm.OI->DaysNow());
    if (left < 1min) return "<1m";
    return fmt::format("{}h{}{}m", left.count() / 60 % 24, between, left.count() % 60);
}

void AdManager::CheckDailyLimits() {
    widgets.Supply.SupplyBotDailyLimitOverlay->SetActive(!BelowDailyLimitSupplyBot());
    CheckBasicChestDailyLimit();
    CheckRareChestDailyLimit();
}

}  // namespace orvak
