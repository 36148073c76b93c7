/*
 * Compares this game's version with the one the server publishes and shows a panel when the game's
 * is lower. CheckEverything makes a fresh service and starts CheckForUpdate, which waits for the
 * answer, shows the panel or just logs, and passes on to StartImmediateUpdate. They share
 * CheckingForUpdate, which goes up when a query starts and must come down on every way out, or no
 * later check would run.
 */
#include "online/InAppUpdate.h"

#include "engine/Platform.h"
#include "engine/Widgets.h"
#include "loop/StartGameSetter.h"
#include "online/GlobalVariable.h"
#include "online/Leaderboards.h"

namespace orvak {

std::string_view NameOf(UpdateAvailability availability) {
    switch (availability) {
        case UpdateAvailability::Unknown: return "Unknown";
        case UpdateAvailability::UpdateNotAvailable: return "UpdateNotAvailable";
        case UpdateAvailability::UpdateAvailable: return "UpdateAvailable";
        case UpdateAvailability::DeveloperTriggeredUpdateInProgress: return "DeveloperTriggeredUpdateInProgress";
    }
    return "Unknown";
}

Routine PublishedVersionUpdates::GetAppUpdateInfo(Result<AppUpdateInfo>& info) {
    GameVersion version(mm);
    GlobalVariable::SimpleGVDataObject published;
    Result<bool> found = false;
    co_await version.GrabSimpleGlobalVariable(published, &found);
    if (!found || !*found) {
        info = Error{found ? "No version is published" : found.Failure().Message};
        co_return;
    }
    std::string own = mm.SGS->VersionText();
    // ProcessVersionNumber refuses letters, so the label's v has to go first: v1.2 becomes 1.2.
    std::erase(own, 'v');
    const Result<std::int64_t> ours = Leaderboards::ProcessVersionNumber(own);
    const Result<std::int64_t> theirs = Leaderboards::ProcessVersionNumber(published.gvStringValue);
    if (!ours || !theirs) {
        info = !ours ? ours.Failure() : theirs.Failure();
        co_return;
    }
    // With 1.3 published and active, a game at 1.2 compares 100200000000000 with 100300000000000
    // and has an update. An equal version has none, nor does any game while the record is
    // inactive.
    const bool newer = published.isGVActive && *ours < *theirs;
    info = AppUpdateInfo{newer ? UpdateAvailability::UpdateAvailable : UpdateAvailability::UpdateNotAvailable};
}

InAppUpdate::InAppUpdate(MM& mm, const PatchRequiredWidgets& widgets) : Manager(mm), widgets(widgets) {
    // The panel's pointer is copied into the handler, as the constructor's parameter is gone by
    // the time of a click.
    widgets.Close->OnClick += [panel = widgets.Panel] { panel->Hide(); };
    widgets.Store->OnClick += [this] { platform.OpenLink(platform.Setting("links/store")); };
}

void InAppUpdate::Start() {
    widgets.Store->SetActive(!platform.Setting("links/store").empty());
    CheckEverything();
    // The other shared record that needs no sign-in: whether the server runs the summer cruise.
    Run(ReadSummerCruiseRecord(mm));
}

void InAppUpdate::CheckEverything() {
    appUpdateManager = std::make_shared<PublishedVersionUpdates>(mm);
    if (!CheckingForUpdate) Run(CheckForUpdate());
}

Routine InAppUpdate::CheckForUpdate() {
    CheckingForUpdate = true;
    const std::shared_ptr<UpdateService> asked = appUpdateManager;  // a later check may replace it meanwhile
    Result<AppUpdateInfo> info = Error{};
    co_await asked->GetAppUpdateInfo(info);
    if (!info) {
        CheckingForUpdate = false;
        co_return;
    }
    if (info->Availability == UpdateAvailability::UpdateAvailable) {
        platform.Log("Update Available: " + std::string(NameOf(info->Availability)));
        widgets.Panel->Show();
    } else {
        platform.Log("Update Not Available");
    }
    // Runs for either answer, since it also lowers CheckingForUpdate. It isn't awaited, so its
    // arguments go by value and outlive this routine.
    Run(StartImmediateUpdate(*info, AppUpdateOptions{.AllowAssetPackDeletion = false}));
}

Routine InAppUpdate::StartImmediateUpdate(AppUpdateInfo info, AppUpdateOptions options) {
    platform.Log("Starting Update!");
    // Held locally because a check may start once the flag is down and replace appUpdateManager
    // during the wait.
    const std::shared_ptr<UpdateService> current = appUpdateManager;
    CheckingForUpdate = false;
    co_await current->StartUpdate(info, options);
}

}  // namespace orvak
