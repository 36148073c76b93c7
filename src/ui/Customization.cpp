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
    RunCheckers();
}

void Customization::CheckEverything() {
    RunCheckers();
    Check_ITT_Options();
}

void Customization::Choose(Option option, std::size_t member) {
    GroupOf(option).SetOnly(mm, member);
    RunCheckers();
}

void Customization::ChooseNext(Option option) {
    Choose(option, (GroupOf(option).Chosen(mm) + 1) % GroupOf(option).Members.size());
}

void Customization::Set(OptionFlag flag, bool value) {
    mm.*flag = value;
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

void Customization::RunCheckers() {
    RepairOptions(mm);
    NotationChecker();
    mm.MBC->MBC.Lengths.Delay = Seconds(ValueOf(Option::MaxBuyDelay));
    mm.MBC->MBC.Lengths.Confirm = Seconds(ValueOf(Option::MaxBuyConfirm));

    LandscapeModeBatcher();
    CheckNarrowMenuStates();
    ParticleUpgradePanelAndUpgradeMenuTypeSetter();
    ResourceListSetter();
    FPSChecker();
    TickBarChecker();
    CheckMainScreenButtons();
    CheckPSMandTBPosition();
    CheckStayAwakeState();

    CheckMSCooldownStates();
    CheckAutomationBBSettings();
    TellFeatures();
    OnChanged();
}

void Customization::CheckStayAwakeState() {
    platform.KeepScreenAwake(mm.StayAwake_Enabled);
}

void Customization::Check_ITT_Options() {
    if (!mm.MN->IsOpen(Menu::Settings) && mm.SGS->NotResetting() && !mm.MN->aMiscRendMenuIsOpen()) {
        mm.RM->ShowSelectedParticle();
        mm.RM->RestartRendering();
    }
    mm.SGS->UpdateVitalThings();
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

// These show options on screens of their own.
void Customization::TellFeatures() {
    mm.AdMan->CheckScreenSaverIcons();
    mm.TSR->CheckScreenSaverOptions();
    mm.RS->ResetSimMenuTextUpdater();
    mm.GC->TotalGpsPanelText();
    mm.Mods->ModulesHideMaxed_Checker();
    mm.TokenShop->MainUpdateTokenText();
    mm.PU->CommonCrystalUpgradeBatcher();
    // A run of the fast buy starts at 1000 passes; the options' choice takes over once it changes.
    mm.Ege->FBBeastVal = FBBeastVal();
}

}  // namespace orvak
