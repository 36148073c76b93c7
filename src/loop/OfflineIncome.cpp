#include "loop/OfflineIncome.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/TimedRoutines.h"
#include "effects/VFXManager.h"
#include "engine/Scene.h"
#include "haulermine/HaulerMineBase.h"
#include "kit/Buttons.h"
#include "loop/CameraMode.h"
#include "loop/StartGameSetter.h"
#include "particles/ParticleManager.h"
#include "particles/Producer.h"
#include "records/TutorialHandler.h"
#include "save/SaveSystem.h"
#include "shops/DailyRewards.h"
#include "singularity/PerksSingularity.h"
#include "tasks/TimeSkips.h"
#include "ui/PanelQueue.h"

namespace orvak {
namespace {

using std::chrono::hours, std::chrono::seconds;

constexpr seconds ShortestPaidAbsence = 60s;
// A moment seen before that lies this far past the save's time, or a save this far past the clock, shows that the
// clock was set back: the readings in between may differ by a second.
constexpr seconds ClockSlack = 60s;
constexpr std::string_view AwayFor = "YOU HAVE BEEN AWAY FOR";
constexpr std::string_view AwayAsShown = "AWAY, AS FAR AS I CAN SHOW";
constexpr std::string_view ClockBehind =
    "The clock reads earlier than a moment I have already seen, so I can't show that any time has passed. Nothing is "
    "paid until it catches up.";
constexpr std::string_view ClockSetBack =
    "The clock was set back since a moment I had seen. I pay from that moment on, not from the save's own time.";

// How long the time service is waited for, at most, when the device's clock may be behind.
constexpr Seconds ServiceWait = 5s;
constexpr std::string_view CheckingLead = "CHECKING THE TIME";
constexpr std::string_view CheckingMessage =
    "The device's clock reads no later than your last save, so I am asking the time service. If it hasn't answered "
    "when the count ends, I go by the device's clock.";

}  // namespace

std::string AwayTimeTextCrafter(seconds away, bool noSec) {
    const auto h = away / 1h, m = away % 1h / 1min, s = away % 1min / 1s;
    if (away >= 48h) return fmt::format("{}d : {}h : {}m", h / 24, h % 24, m);
    if (noSec) return fmt::format("{}h : {}m", h, m);
    return away < 1h ? fmt::format("{}m : {}s", m, s) : fmt::format("{}h : {}m : {}s", h, m, s);
}

OfflineIncome::OfflineIncome(MM& mm, const OfflineWidgets& widgets, int offlineHrsCap)
    : TrustedTime(mm), widgets(widgets), OfflineHrsCap(offlineHrsCap), account(platform) {
    widgets.WelcomeBackButton->OnClick += [this] { WelcomeBackPanelContinueButton(); };
    widgets.OfflineGainsPanelContinueButton->OnClick += [&mm] { mm.Panels->Close(OwnPanel::OfflineGains); };
}

void OfflineIncome::WarningPanelContinueButton() {
    mm.SGS->LeaveStartPanels();
    mm.SE_inProgress = mm.SR_inProgress = false;
    BeginPass(Return::Launch);

    mm.PartMan->SetActiveParticle();
    mm.RM->MainParticleVFX_On();
    mm.TUT->FirstTimeOpened();
    mm.SS->SaveGame(false);
}

void OfflineIncome::OfflineHitMethod() {
    if (!resumesCount.HasPassed(scene.Now())) return;
    // Play stopped at the last frame: the time since is measured on the boot clock, whatever the calendar did.
    account.Stop(Mark(), CurrentTime);
    mm.SS->pastLoadingScreen = false;
    AskAfresh();
    mm.DR->CheckAllDailyRewardsDelayedRoutine();

    // On the title screen, start-up's own pass is still to come.
    if (mm.SGS->FullyInitialized) BeginPass(Return::Resume);
}

void OfflineIncome::IgnoreResumesFor(Seconds time) {
    resumesCount.Restart(scene.Now(), time);
}

void OfflineIncome::AccountPlay() {
    if (account.Standing() && mm.SS->pastLoadingScreen && !pass.IsRunning()) Settle();
    account.Account(Mark(), CurrentTime);
}

DateTime OfflineIncome::AccountedNow() const {
    const DateTime mark = mm.AccountedUntil();
    if (mark <= DateTime{}) return {};
    return mark + std::chrono::round<DateTime::duration>(account.Unaccounted());
}

DateTime OfflineIncome::DaysNow() const {
    if (CurrentTimeUnknown()) return {};
    return account.Days(CurrentTime);
}

void OfflineIncome::Relaunch() {
    pass.Stop();
    account.Relaunch();
}

void OfflineIncome::Frame(Seconds) {
    // The game goes on, whatever ended its stand.
    if (account.Standing() && mm.SS->pastLoadingScreen && !pass.IsRunning()) Settle();
    account.Frame();
    if (!CurrentTimeUnknown()) account.Follow(CurrentTime);
}

// A game saved before the mark came is measured from its time of save.
DateTime& OfflineIncome::Mark() {
    mm.TimeAccountedFor = mm.AccountedUntil();
    return mm.TimeAccountedFor;
}

void OfflineIncome::Settle() {
    account.Settle(Mark(), CurrentTime);
}

void OfflineIncome::HideWelcome() {
    pass.Stop();
    checking = false;
    widgets.WelcomeBackButton->SetInteractable(true);
    AwayTimeInSec = 0s;
    mm.Panels->Close(OwnPanel::Welcome);
    mm.Panels->Close(OwnPanel::OfflineGains);
}

void OfflineIncome::BeginPass(Return kind) {
    pass.Stop();
    // A copy that stood in for a missing main file is a game to come back to too.
    if (mm.PlayerLevel > 0 && (mm.SS->LoadedAGame || platform.FileExists(MainFile))) {
        pass = Run(OfflineIncomeCheckerEnum(kind));
    } else {
        HideWelcome();
        Settle();
        mm.SS->pastLoadingScreen = true;
    }
}

// The service has a few seconds to show that the device's clock is behind, and the player sees them counted down:
// what the game waits for, and how long at most. An answer, or a request that fails, ends the wait at once; silence
// ends it with the device's clock.
Routine OfflineIncome::OfflineIncomeCheckerEnum(Return kind) {
    if (mm.SS->pastLoadingScreen) co_return;

    const Deadline end(scene.Now() + ServiceWait);
    while (InDoubt() && !end.HasPassed(scene.Now())) {
        // Until the clock is read at all, which takes a moment after a sleep, there is nothing to tell.
        if (!CurrentTimeUnknown()) ShowCheck(end.At() - scene.Now());
        co_await NextFrame();
    }
    CalculateTimeAway(kind);
    // Nothing came of the wait worth a welcome: the panel that told of it goes.
    if (std::exchange(checking, false)) {
        widgets.WelcomeBackButton->SetInteractable(true);
        mm.Panels->Close(OwnPanel::Welcome);
    }
}

// The clock reads no later than the save's own moment: it may be behind, and only the service can tell.
bool OfflineIncome::InDoubt() const {
    if (!HasTimeService() || ServiceHasSpoken()) return false;
    return CurrentTimeUnknown() || mm.TimeOfSave + 5s >= CurrentTime;
}

void OfflineIncome::ShowCheck(Seconds left) {
    const auto seconds = static_cast<int>(std::ceil(left / 1s));
    widgets.OfflineTimeText->SetText(fmt::format("{} s", std::max(seconds, 1)));
    if (std::exchange(checking, true)) return;
    widgets.TimeAwayText->SetText(CheckingLead);
    widgets.WelcomeBackMsg->SetText(CheckingMessage);
    widgets.ClockNote->Hide();
    widgets.WelcomeBackButton->SetCaption("CONTINUE");
    widgets.WelcomeBackButton->SetInteractable(false);
    mm.Panels->Close(OwnPanel::OfflineGains);
    mm.Panels->Open(OwnPanel::Welcome, *widgets.WelcomeBackPanel);
    mm.Cam->UnhideCanvasFunction();
}

int OfflineIncome::MaxOfflineHrs() const {
    return OfflineHrsCap + mm.PS->LIME4_1();
}

// At a launch the calendar shows how long the game was closed, from the moment accounted for on; at a resume the boot
// clock alone does. A copy that stood in for a damaged main file says when it was saved, not when the player left.
void OfflineIncome::AwayTimeRecalc() {
    if (mm.SS->pastLoadingScreen) return;
    const DateTime mark = Mark();
    if (const auto left = mm.SS->DamagedMainWritten)
        account.MeasureLaunch(mark, CurrentTime, platform.DeviceTime() - *left);
    else
        account.MeasureLaunch(mark, CurrentTime);
    AwayTimeInSec = std::min<seconds>(std::chrono::round<seconds>(account.Away()), hours(MaxOfflineHrs()));
}

// Only a launch reads the calendar: it stands before the moment accounted for, or the save was written while it did.
bool OfflineIncome::ClockWasSetBack(Return kind) {
    if (kind != Return::Launch) return false;
    return clockBehind || mm.TimeAccountedFor > mm.TimeOfSave + ClockSlack;
}

void OfflineIncome::CalculateTimeAway(Return kind) {
    clockBehind = kind == Return::Launch && Mark() > CurrentTime + ClockSlack;
    if (mm.SGS->Resetting()) {
        HideWelcome();
    } else if (mm.AccountedUntil() < DateTime(1s)) {
        AwayTimeInSec = 0s;
        ShowWelcome("", "ERROR WITH PREVIOUS SAVE", "", "CONTINUE");
        Run(TempDisableButtons(3s, {widgets.WelcomeBackButton}));
    } else if (AwayTimeRecalc(); AwayTimeInSec >= ShortestPaidAbsence) {
        const int cap = MaxOfflineHrs();
        const bool capped = AwayTimeInSec >= hours(cap);
        const std::string limit = fmt::format("<size=40>{}H</size>", cap);
        const bool setBack = ClockWasSetBack(kind);
        ShowWelcome(
            setBack ? AwayAsShown : AwayFor,
            capped ? fmt::format("{}H", cap) : AwayTimeTextCrafter(AwayTimeInSec, false),
            capped ? "While you were gone, your simulation reached it's " + limit + " offline limit!"
                   : "While you were gone, your simulation kept going! It will continue to operate for up to " + limit,
            "CALCULATE OFFLINE INCOME", setBack ? ClockSetBack : "");
        return;
    } else if (ClockWasSetBack(kind)) {
        // Told at a resume as well: the player may be waiting for pay that won't come.
        ShowWelcome(AwayAsShown, "< 1 minute", ClockBehind, "CONTINUE");
    } else if (kind == Return::Launch || mm.Panels->IsDue(OwnPanel::Welcome)) {
        ShowWelcome(AwayFor, "< 1 minute",
                    "Unfortunately, your simulation didn't have enough time to switch into Offline mode!", "CONTINUE");
    }
    Settle();
    mm.SS->pastLoadingScreen = true;
}

void OfflineIncome::ShowWelcome(std::string_view lead, std::string_view time, std::string_view message,
                                std::string_view button, std::string_view clockNote) {
    widgets.TimeAwayText->SetText(lead);
    widgets.ClockNote->SetText(clockNote);
    widgets.ClockNote->SetActive(!clockNote.empty());
    widgets.OfflineTimeText->SetText(time);
    widgets.WelcomeBackMsg->SetText(message);
    widgets.WelcomeBackButton->SetCaption(button);
    widgets.WelcomeBackButton->SetInteractable(true);
    checking = false;
    mm.Panels->Close(OwnPanel::OfflineGains);
    mm.Panels->Open(OwnPanel::Welcome, *widgets.WelcomeBackPanel);
    mm.Cam->UnhideCanvasFunction();
}

void OfflineIncome::WelcomeBackPanelContinueButton() {
    // The machine slept again under the panel, and the new absence is still being measured.
    if (pass.IsRunning()) return;

    // The game has stood still under the panel, so that time is paid too; and it is accounted for before the pay is
    // saved, so that no crash pays it again.
    AwayTimeRecalc();
    Settle();
    mm.Panels->Close(OwnPanel::Welcome);
    if (AwayTimeInSec >= ShortestPaidAbsence) {
        ShowGains();
        SetAndApplyParticleGains();
        // Paid once, with the rest: a welcome shown again for the same absence adds nothing more.
        mm.HaulerMine->HaulerMineOfflineCalc(AwayTimeInSec.count(), MaxOfflineHrs());
    }
    AwayTimeInSec = 0s;
    mm.SS->pastLoadingScreen = true;
}

void OfflineIncome::ShowGains() {
    widgets.OfflineGainsPanelTimeAwayText->SetText(AwayTimeTextCrafter(AwayTimeInSec, true));
    for (const Particle particle : EveryParticle) {
        const BD gain = mm.Producers[particle]->OutputPerSec * AwayTimeInSec.count();
        widgets.Gained[particle].Box->SetActive(mm.Unlocked[particle]);
        widgets.Gained[particle].Text->SetText(mm.Numbers.NumberToString(gain, TwoDecimals));
    }
    const BD gPoints = mm.TimeSkips->GPointsFor(AwayTimeInSec, true);
    widgets.GPnts.Box->SetActive(mm.GCorpP && mm.ModL[1] > 0);
    widgets.GPnts.Text->SetText(mm.Numbers.NumberToString(gPoints, TwoDecimalsIfNeeded));
    cashBeforeGains = mm.Cash_Amt;
    // The row stands from the start wherever the automation sells, so that no row comes in under the finger.
    widgets.Sales.Box->SetActive(mm.Sit[AutoRow::Sales]);
    widgets.Sales.Text->SetText(mm.Numbers.NumberToString(BD(0), TwoDecimals));
    widgets.BotsWaited->SetActive(mm.L2UpgAdsPremP);
    mm.Panels->Open(OwnPanel::OfflineGains, *widgets.OfflineGainsCalculationsPanel);
}

// The time away pays no Cash, but the automation sells the Energy it paid as soon as the game goes on, and the player
// sees the Cash jump: the row says where it came from.
void OfflineIncome::GainsTextTick() {
    if (!widgets.OfflineGainsCalculationsPanel->IsActive()) return;
    const BD sold = mm.Cash_Amt - cashBeforeGains;
    if (sold > 0 && widgets.Sales.Box->IsActive())
        widgets.Sales.Text->SetText(mm.Numbers.NumberToString(sold, TwoDecimals));
}

void OfflineIncome::SetAndApplyParticleGains() {
    const Seconds paid = AwayTimeInSec;
    mm.TimeSkips->TimeSkipBonuses(paid, true);
    mm.OfflineTimeClaimed_Secs += paid.count();
    mm.allTimeOfflineSinceCloudPatch += paid.count();
    mm.SS->SaveGame(true);
}

}  // namespace orvak
