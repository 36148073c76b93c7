#include "save/SaveSystem.h"

#include "core/TimedRoutines.h"
#include "engine/Scene.h"
#include "loop/OfflineIncome.h"
#include "online/Backups.h"
#include "singularity/PerksSingularity.h"

namespace orvak {
namespace {

constexpr Seconds SaveCooldown = 1s;
constexpr Seconds TimeOfSavePeriod = 300s, CloudBackupPeriod = 6h;

}  // namespace

SaveSystem::SaveSystem(MM& mm, const SaveWidgets& widgets)
    : Manager(mm), Files(platform, mm), widgets(widgets), timeOfSave(TimeOfSavePeriod), cloudBackup(CloudBackupPeriod) {
    BindNotice();
}

SaveSystem::Outcome SaveSystem::SaveGame(bool overRide) {
    if (!overRide && (!IsRunning() || !saveCooldown.HasPassed(scene.Now()))) return Outcome::Skipped;
    BeginSave();
    return EndSave(Files.WriteGame(MainFile));
}

void SaveSystem::BeginSave() {
    saveCooldown.Restart(scene.Now(), SaveCooldown);
    UpdateTimeOfSave();
}

SaveSystem::Outcome SaveSystem::EndSave(const Result<>& written) {
    if (!written) {
        platform.Log("The game could not be saved: " + written.Failure().Message);
        if (!std::exchange(lastSaveFailed, true)) {
            Tell(widgets.Failure, "The game could not be saved. Is the disk full? It will keep trying.", 8s);
        }
        return Outcome::Failed;
    }
    pastLoadingScreen = true;
    lastSaveFailed = frameSinceSave = false;
    DamagedMainWritten.reset();
    platform.Log("Game Saved");
    return Outcome::Saved;
}

// There may be no later chance, so the cooldown doesn't hold.
void SaveSystem::SaveOnLeaving() {
    if (IsRunning() && frameSinceSave) SaveGame(true);
}

void SaveSystem::SaveAndHardCloseGame(bool skipSave) {
    platform.Log("Game Hard Closed (the Exit Button)");
    if (!skipSave) SaveOnLeaving();
    platform.Quit();
}

void SaveSystem::UpdateTimeOfSave() {
    mm.OI->AccountPlay();
    if (!mm.OI->CurrentTimeUnknown()) mm.TimeOfSave = mm.OI->CurrentTime;
}

void SaveSystem::Frame(Seconds elapsed) {
    frameSinceSave = true;
    const Seconds now = scene.Now();
    if (cloudBackup.Exceeded(now, CloudBackupPeriod)) mm.CloudBackups->OnCheckBackupStorage();

    // Only play counts: until the game runs, the time of the save waits.
    if (!pastLoadingScreen) {
        timeOfSave.Postpone(elapsed);
    } else if (timeOfSave.Exceeded(now, TimeOfSavePeriod)) {
        UpdateTimeOfSave();
    }
}

void SaveSystem::Paused() {
    notPixel = true;
    SaveOnLeaving();
}

void SaveSystem::Resumed() {
    notPixel = true;
    if (LoadingImport) {
        resumedWhileLoading = true;
        return;
    }

    // A machine falls asleep without a pause. The trusted time still stands where play stopped, and the seconds since
    // the last autosave were played, not missed; what the boot clock shows since play stopped is time away.
    if (pastLoadingScreen && !mm.OI->CurrentTimeUnknown()) mm.TimeOfSave = mm.OI->CurrentTime;
    timeOfSave.Restart(scene.Now(), TimeOfSavePeriod);
    mm.OI->OfflineHitMethod();
}

void SaveSystem::FocusChanged(bool focused) {
    if (!focused) {
        SaveGame(false);
    } else if (!notPixel && !LoadingImport) {
        timeOfSave.Restart(scene.Now(), TimeOfSavePeriod);
        mm.OI->OfflineHitMethod();
    }
}

void SaveSystem::Tell(const SaveWidgets::Banner& banner, std::string message, Seconds time) {
    shownBanner.Stop();
    widgets.Success.Box->Hide();
    widgets.Failure.Box->Hide();
    shownBanner = Run(ShowNotification(*banner.Text, std::move(message), *banner.Box, time));
}

void SaveSystem::Commit(const GameState& state) {
    mm.State() = state;
    mm.PS->CheckAllPerkBools();
}

}  // namespace orvak
