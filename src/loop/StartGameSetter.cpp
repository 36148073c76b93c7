/*
 * Takes the player from a launch or a load to the running game, through a title screen and an
 * optional warning. CheckEverything prepares the save and opens the news, whose continue button
 * appears after a delay; pressing it recomputes the figures and leads to the warning, or straight
 * past it when that is turned off. Both ways end in OfflineIncome, which calls back
 * LeaveStartPanels and then settles the time away. Until that sets pastLoadingScreen, NotResetting
 * stays false and holds back timed work.
 */
#include "loop/StartGameSetter.h"

#include <fmt/format.h>

#include "core/TimedRoutines.h"
#include "effects/BatterySettings.h"
#include "engine/Platform.h"
#include "haulermine/HaulerMineBase.h"
#include "loop/MainScreen.h"
#include "loop/OfflineIncome.h"
#include "loop/TickHandler.h"
#include "online/Backups.h"
#include "online/InAppUpdate.h"
#include "progression/LoadoutsHandler.h"
#include "progression/PlayerManager.h"
#include "records/TutorialHandler.h"
#include "reset/ResetSimulation.h"
#include "save/SaveSystem.h"
#include "tasks/TaskSelectorAndRewards.h"
#include "ui/Customization.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

constexpr Seconds TimeToReadTheNews = 2s;
constexpr int LowFPS = 27, VeryLowFPS = 10;

}  // namespace

StartGameSetter::StartGameSetter(MM& mm, const StartWidgets& widgets) : Manager(mm), widgets(widgets) {
    widgets.NewsPanelContinueButton->OnClick += [this] { NewsPanelContinueButtonPress(); };
    // The constructor's parameter hides the member of the same name, so this-> is needed to reach
    // the copy that lives as long as the object.
    widgets.ChangeLogBackButton->OnClick += [this] { this->widgets.NewsAndWarningCanvas->Hide(); };
    // Understood once is understood for good: the warning's own option turns off, and the options can bring it back.
    widgets.WarningPanelContinueButton->OnClick += [&mm] {
        mm.CUST->Set(&MM::WarningPanelDisabled, true);
        mm.OI->WarningPanelContinueButton();
    };
}

bool StartGameSetter::NotResetting() const {
    return !Resetting() && mm.SS->pastLoadingScreen && !mm.SS->LoadingImport;
}

std::string VersionText(Platform& platform) {
    return "v" + platform.Device().AppVersion;
}

std::string StartGameSetter::VersionText() const {
    return orvak::VersionText(platform);
}

void StartGameSetter::CheckEverything() {
    // Cleared before anything else, so that a resume on the title screen doesn't begin a time-away
    // pass of its own.
    FullyInitialized = false;
    mm.SE_inProgress = mm.SR_inProgress = false;
    FirstTimeOpened();
    mm.Main->CheckCollapsibleResourceList();
    OpenNewsPanel();

    CheckITT_Content();
    OneTimeChecks();
    widgets.Version->SetText(VersionText());
    mm.HaulerMine->Initialize();
    mm.Loadouts->Initialize();
}

void StartGameSetter::CheckITT_Content() {
    mm.CUST->CheckAccess();
    mm.CUST->FPSChecker();
}

void StartGameSetter::FirstTimeOpened() {
    // The exchange stands first so that the flag is set even for a save already at level 1 or
    // above, which then keeps its options and amounts.
    if (std::exchange(mm.IsNotNewPlayer, true) || mm.PlayerLevel >= 1) return;

    if (mm.TimesNoSaveFound >= 1) --mm.TimesNoSaveFound;
    mm.ParticleSelected = Particle::Alpha;
    mm.CUST->ResetOptionsToDefault();
    mm.RS->ResetParticleAndCashOnHandAmounts();

    // These are for players who come back from an earlier version.
    mm.v0831Gift = mm.popUpMainSeen = mm.popUpMain2Seen = mm.popUpSingularitySeen = true;
}

void StartGameSetter::OpenNewsPanel() {
    mm.MN->Canvas1GroupDisable();
    mm.OI->HideWelcome();
    widgets.ChangeLogBackButton->Hide();
    widgets.NewsPanelContinueButton->Hide();
    widgets.NewsPanelContinueOverlay->Show();
    widgets.WarningPanel->Hide();
    widgets.NewsPanel->Show();
    widgets.NewsAndWarningCanvas->Show();

    // A rate of 0 counts as no reading yet, and the check is repeated when the continue button is
    // pressed.
    TryFPSAgain = CheckForLowFPS() == 0;
    continueDelay.Stop();
    continueDelay = Run(DelayedDisableObjectEnableObject(TimeToReadTheNews, *widgets.NewsPanelContinueOverlay,
                                                         *widgets.NewsPanelContinueButton));
}

// Both limits are inclusive: 27 turns on the stop buttons, while 10 also minimizes the graphics if
// hasOpenedTheGame is unset. After a hard reset the stop buttons come on at any rate, even 0.
int StartGameSetter::CheckForLowFPS() {
    const int fps = mm.TH->CurrentFPSCalculated;
    if ((fps > 0 && fps <= LowFPS) || mm.HardResetsDone >= 1) mm.TUT->ActivateStopButtons();
    if (fps > 0 && fps <= VeryLowFPS && !mm.hasOpenedTheGame) mm.BS->MinimizeGraphics();
    platform.Log(fmt::format("Check for Low FPS: {}", fps));
    return fps;
}

void StartGameSetter::NewsPanelContinueButtonPress() {
    UpdateVitalThings();
    if (TryFPSAgain) CheckForLowFPS();
    widgets.NewsPanel->Hide();
    mm.Main->UpdateAllMainScreenText(true, false);
    mm.CloudBackups->OnCheckBackupStorage();

    if (mm.WarningPanelDisabled) return mm.OI->WarningPanelContinueButton();
    widgets.WarningPanel->Show();
}

void StartGameSetter::LeaveStartPanels() {
    widgets.NewsAndWarningCanvas->Hide();
    widgets.WarningPanel->Hide();
    FullyInitialized = true;
    // Undoes the disabling in OpenNewsPanel, unless a full-screen menu is open.
    if (!mm.MN->fullScreenMenuIsOpen()) mm.MN->Canvas1GroupEnable();
}

// Shares the title screen's panel but leaves FullyInitialized alone, so closing it needs no new
// pass through start-up.
void StartGameSetter::OpenChangeLog() {
    widgets.NewsPanelContinueButton->Hide();
    widgets.ChangeLogBackButton->Show();
    widgets.NewsPanel->Show();
    widgets.NewsAndWarningCanvas->Show();
    mm.IAU->StartUpdate();
}

void StartGameSetter::PostResetEventBatcher() {
    widgets.NewsAndWarningCanvas->Hide();
    mm.PM->LevelUnlockChecker();
    mm.Main->SetMainScreenButtonStates();
    mm.Main->ShowResourceBars();
    UpdateVitalThings();
}

void StartGameSetter::ShowGeneralMessage(std::string message, Seconds length) {
    widgets.GeneralMsgText->SetText(std::move(message));
    // Both messages use one overlay, so the earlier one's timer must not run on into the new one's
    // time.
    generalMessage.Stop();
    generalMessage = Run(TempEnableGameObjectWithQueue(*widgets.GeneralMsgOverlay, length, {.ForceOff = true}));
}

}  // namespace orvak
