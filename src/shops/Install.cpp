#include "shops/Install.h"

#include "core/Installer.h"
#include "reset/ResetSteps.h"
#include "shops/AdManager.h"
#include "shops/CrystalShop.h"
#include "shops/CrystalShopWidgets.h"
#include "shops/DailyRewards.h"
#include "shops/TokenShop.h"
#include "ui/MenuNavigator.h"

namespace orvak {

// The premium menu, the crystal upgrades inside it, and over them the four help panels and the summary.
void InstallCrystalShop(Installer& in, const CrystalShopTuning& tuning) {
    MM& mm = in.mm;
    CrystalShopWidgets& widgets = in.Widgets<CrystalShopWidgets>();
    in.Screen(Layer::Menus, [&widgets] { return PremiumShopScreen(widgets.Premium); });
    in.Screen(Layer::Menus, [&widgets] { return CrystalUpgradesScreen(widgets.Upgrades); });
    for (const CrystalTab tab : {CrystalTab::Output, CrystalTab::Cost, CrystalTab::Special, CrystalTab::OneTimer})
        in.Screen(Layer::Menus, [&widgets, tab] { return CrystalHelpScreen(tab, widgets.Upgrades.Help[tab]); });
    in.Screen(Layer::Menus, [&widgets] { return CrystalSummaryScreen(widgets.Summary); });
    in.Manager(mm.PU, std::cref(widgets), tuning);
    in.hooks.Loaded.Add(LoadPhase::Features, [&mm] { mm.PU->CheckEverything(); });
}

void InstallTokenShop(Installer& in) {
    MM& mm = in.mm;
    in.Manager(mm.TokenShop);
    in.hooks.Loaded.Add(LoadPhase::Features, [&mm] { mm.TokenShop->CheckEverything(); });
}

// The bots count down from level 2 and the chests from level 3, as their level rewards open them. A new game keeps
// no chest on the screen.
void InstallBotHub(Installer& in) {
    MM& mm = in.mm;
    in.Manager(mm.AdMan);
    in.hooks.Loaded.Add(LoadPhase::Features, [&mm] { mm.AdMan->CheckEverything(); });
    in.hooks.EverySecond.Add(SecondPhase::Countdowns, [&mm] {
        if (mm.L2UpgAdsPremP) mm.AdMan->SupplyBBBotChestCountdownTick();
        if (mm.L3AutoExCenChestsP) mm.AdMan->ChestSpawnTick();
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

void InstallDailyRewards(Installer& in) {
    MM& mm = in.mm;
    in.Manager(mm.DR);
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
