#include "ui/Customization.h"

#include "automation/Automation.h"
#include "core/MaxBuyCircle.h"
#include "effects/BatterySettings.h"
#include "effects/VFXManager.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "facilities/Egetuarium.h"
#include "facilities/Research.h"
#include "gcorp/GCorp.h"
#include "gcorp/Modules.h"
#include "loop/StartGameSetter.h"
#include "particles/BulkBuy.h"
#include "reset/DCIM.h"
#include "reset/DCU.h"
#include "reset/ResetSimulation.h"
#include "shops/AdManager.h"
#include "shops/CrystalShop.h"
#include "shops/TokenShop.h"
#include "tasks/TaskSelectorAndRewards.h"
#include "ui/MenuNavigator.h"

namespace orvak {

void Customization::Start() {
    mm.BB->OnChanged += [this] { CheckAutomationBBSettings(); };
    scene.OnResized += [this] {
        LandscapeModeBatcher();
        CheckAccess();
    };
    // The batch less its common refresh: the features after this one, and the version fix-ups among them, start only
    // after it, and the start-up recomputes and looks at the access again once they all have.
    CheckAccess();
    LandscapeModeBatcher();
    CheckAccess();
    RunCheckers();
}

void Customization::CheckEverything() {
    CheckAccess();
    LandscapeModeBatcher();
    AccessAndStartCheckers();
}

void Customization::AccessAndStartCheckers() {
    CheckAccess();
    RunCheckers(true);
}

void Customization::Choose(Option option, std::size_t member) {
    GroupOf(option).SetOnly(mm, member);
    LandscapeModeBatcher();
    RunCheckers();
}

void Customization::ChooseNext(Option option) {
    Choose(option, (GroupOf(option).Chosen(mm) + 1) % GroupOf(option).Members.size());
}

void Customization::Set(OptionFlag flag, bool value) {
    mm.*flag = value;
    LandscapeModeBatcher();
    RunCheckers();
}

void Customization::SetSellEnergyLock(bool locked) {
    mm.LockSellEnergy = locked;
    widgets.SellEnergyLock->SetActive(locked);
}

void Customization::ResetOptionsToDefault() {
    WriteDefaultOptions(mm);
    mm.PU->SetOTTiersNewGame();
    mm.Rsch->SetRSCHTiesrNewGame();
    mm.DCU->SetDCMTiersNewGame();
    mm.DCIM->SetDCIMTiersNewGame();
    mm.BS->SetNewGameDefaults();
}

std::size_t Customization::Repaired(Option option) {
    GroupOf(option).Repair(mm);
    return GroupOf(option).Chosen(mm);
}

// Each family is repaired before anything applies one. The number notation is put into effect first of all, ahead of
// its place among the others: every checker that writes a number, the premium amounts of the main screen among them,
// writes it as the player has just chosen.
void Customization::RunCheckers(bool withCommonRefresh) {
    RepairOptions(mm);
    NotationChecker();

    CheckNarrowMenuStates();
    ParticleUpgradePanelAndUpgradeMenuTypeSetter();
    ResourceListSetter();
    FPSChecker();
    CheckMainScreenButtons();
    // A run of the fast buy starts at 1000 passes; the options' choice takes over once it changes.
    mm.Ege->FBBeastVal = FBBeastVal();
    mm.MBC->MBC.Lengths.Delay = Seconds(ValueOf(Option::MaxBuyDelay));
    mm.MBC->MBC.Lengths.Confirm = Seconds(ValueOf(Option::MaxBuyConfirm));
    CheckStayAwakeState();
    mm.AdMan->CheckScreenSaverIcons();
    mm.RS->ResetSimMenuTextUpdater();
    mm.GC->TotalGpsPanelText();
    mm.TSR->CheckScreenSaverOptions();
    CheckMSCooldownStates();
    if (withCommonRefresh) Check_ITT_Options();
    mm.Mods->ModulesHideMaxed_Checker();
    CheckPSMandTBPosition();
    TickBarChecker();
    mm.TokenShop->MainUpdateTokenText();
    mm.PU->CommonCrystalUpgradeBatcher();
    CheckAutomationBBSettings();
    // The common refresh ends by looking at the access; a single choice has to look too.
    if (!withCommonRefresh) CheckAccess();
}

void Customization::CheckStayAwakeState() {
    platform.KeepScreenAwake(mm.StayAwake_Enabled);
}

// The particle is lit again so that a changed display option shows on it, but not under the settings, nor while a
// menu that draws a scene of its own has it switched off.
void Customization::Check_ITT_Options() {
    if (!mm.MN->IsOpen(Menu::Settings) && mm.SGS->NotResetting() && !mm.MN->aMiscRendMenuIsOpen()) {
        mm.RM->ShowSelectedParticle();
        mm.RM->RestartRendering();
    }
    mm.SGS->UpdateVitalThings();
    mm.SGS->CheckITT_Content();
}

void Customization::NotationChecker() {
    mm.Numbers.SciThreshold = ValueOf(Option::SciThreshold);
    mm.BB->OnChanged();  // every price is written anew
}

void Customization::CheckMSCooldownStates() {
    mm.AdMan->ShowChestCooldowns(!mm.CooldownsHidden_Chests && mm.L3AutoExCenChestsP);
    mm.TSR->ShowTaskCooldown(!mm.CooldownsHidden_Tasks && mm.L4CameraTasksToolbeltP);
    mm.AdMan->ShowBotCooldowns(!mm.CooldownsHidden_SupBB && mm.L2UpgAdsPremP);
}

void Customization::CheckAutomationBBSettings() {
    GroupOf(Option::AutoBB).Repair(mm);
    mm.Auto->SetAutomationBulkBuyValue();
}

}  // namespace orvak
