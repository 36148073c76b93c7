#include "shops/Install.h"

#include "core/Installer.h"
#include "reset/ResetSteps.h"
#include "save/SaveSystem.h"
#include "shops/AdManager.h"
#include "shops/BotHubWidgets.h"
#include "shops/CrystalShop.h"
#include "shops/CrystalShopWidgets.h"
#include "shops/DailyRewardWidgets.h"
#include "shops/DailyRewards.h"
#include "shops/TokenShop.h"
#include "shops/TokenShopWidgets.h"
#include "ui/MenuNavigator.h"

namespace orvak {

// The premium menu, the crystal upgrades inside it, and over them the four help panels and the summary.
void InstallCrystalShop(Installer& in, const CrystalShopTuning& tuning) {
    MM& mm = in.mm;
    CrystalShopWidgets& widgets = in.Widgets<CrystalShopWidgets>();
    BotHubWidgets& hub = in.Widgets<BotHubWidgets>();
    in.Screen(Layer::Menus, [&widgets, &hub] { return PremiumShopScreen(widgets.Premium, hub); });
    in.Screen(Layer::Menus, [&widgets] { return CrystalUpgradesScreen(widgets.Upgrades); });
    for (const CrystalTab tab : {CrystalTab::Output, CrystalTab::Cost, CrystalTab::Special, CrystalTab::OneTimer})
        in.Screen(Layer::Menus, [&widgets, tab] { return CrystalHelpScreen(tab, widgets.Upgrades.Help[tab]); });
    in.Screen(Layer::Menus, [&widgets] { return CrystalSummaryScreen(widgets.Summary); });
    in.Manager(mm.PU, std::cref(widgets), tuning);
    in.hooks.Loaded.Add(LoadPhase::Features, [&mm] { mm.PU->CheckEverything(); });
}

// The token shop opens inside the bot hub, with its three help panels and the summary over it. The hub's summary
// button opens the summary too.
void InstallTokenShop(Installer& in, const TokenShopTuning& tuning) {
    MM& mm = in.mm;
    TokenShopWidgets& widgets = in.Widgets<TokenShopWidgets>();
    in.Screen(Layer::Menus, [&widgets] { return TokenShopScreen(widgets.Shop); });
    for (const TokenTab tab : {TokenTab::Output, TokenTab::Supplies, TokenTab::BBBot})
        in.Screen(Layer::Menus, [&widgets, tab] { return TokenHelpScreen(tab, widgets.Shop.Help[tab]); });
    in.Screen(Layer::Menus, [&widgets] { return TokenSummaryScreen(widgets.Summary); });
    in.Manager(mm.TokenShop, std::cref(widgets), std::cref(in.Widgets<BotHubWidgets>()), tuning);
    in.hooks.Loaded.Add(LoadPhase::Features, [&mm] { mm.TokenShop->CheckEverything(); });
}

// The bots count down from level 2 and the chests from level 3, as their level rewards open them, but not while a
// load is pending: the game it replaces is no longer played. A chest's time jump is production, which waits, as the
// clock's does, until the game is past its start-up. A new game keeps no chest on the screen.
void InstallBotHub(Installer& in, const BotHubTuning& tuning) {
    MM& mm = in.mm;
    BotHubWidgets& widgets = in.Widgets<BotHubWidgets>();
    in.Screen(Layer::Menus, [&widgets] { return BotHubScreen(widgets); });
    in.Screen(Layer::PopUps, [&widgets] { return ChestPanels(widgets); });
    in.Manager(mm.AdMan, std::cref(widgets), tuning);
    in.hooks.Loaded.Add(LoadPhase::Derived, [&mm] { mm.AdMan->SetBoosts(); });
    in.hooks.Loaded.Add(LoadPhase::Features, [&mm] { mm.AdMan->CheckEverything(); });
    in.hooks.EverySecond.Add(SecondPhase::Countdowns, [&mm] {
        if (mm.SS->LoadingImport) return false;
        if (mm.L2UpgAdsPremP) mm.AdMan->SupplyBBBotChestCountdownTick();
        if (mm.L3AutoExCenChestsP && mm.SS->pastLoadingScreen) mm.AdMan->ChestSpawnTick();
        return false;
    });
    in.hooks.TextTick.Add(TextPhase::Menus, [&mm] { mm.AdMan->AdManagerTextUpdateTick(); });
    in.hooks.Reset.Add(ResetPhase::Clear, [&mm](ResetDepth depth) {
        if (depth != ResetDepth::Hard) return;
        mm.AdMan->ResetAdButtons();
        mm.BasicChestActive = mm.RareChestActive = false;
        mm.EpicChestCountdown = mm.BasicChestCountdown = mm.RareChestCountdown = -1;
    });
    in.hooks.AfterReset.Add(AfterResetPhase::Unlocks, [&mm](ResetDepth) { mm.AdMan->ResetAdButtons(); });
}

void InstallDailyRewards(Installer& in, const DailyRewardTuning& tuning) {
    MM& mm = in.mm;
    DailyRewardWidgets& widgets = in.Widgets<DailyRewardWidgets>();
    in.Screen(Layer::Menus, [&widgets] { return DailyRewardsScreen(widgets); });
    in.Manager(mm.DR, std::cref(widgets), tuning);
    in.hooks.Loaded.Add(LoadPhase::Features, [&mm] { mm.DR->CheckEverything(); });
    in.hooks.EveryFiveSeconds.Add(PeriodicPhase::Checks, [&mm] {
        if (mm.MN->IsOpen(Menu::DailyRewards)) mm.DR->SetDailyResetTimeText(false);
        mm.DR->DailyAndAdsChecker(false);
    });
    in.hooks.EveryFiveMinutes.Add(PeriodicPhase::Checks, [&mm] { mm.DR->AllRewardChecks(false, false); });
    in.hooks.Reset.Add(ResetPhase::Clear, [&mm](ResetDepth depth) {
        if (depth == ResetDepth::Hard) ResetDailyRewards(mm);
    });
}

}  // namespace orvak
