#pragma once

#include <memory>
#include <string>

#include "core/Manager.h"
#include "engine/Result.h"
#include "engine/Routine.h"
#include "engine/View.h"

namespace orvak {

class Button;

// What the store says of this game's version.
enum class UpdateAvailability { Unknown, UpdateNotAvailable, UpdateAvailable, DeveloperTriggeredUpdateInProgress };
std::string_view NameOf(UpdateAvailability availability);

struct AppUpdateInfo {
    UpdateAvailability Availability = UpdateAvailability::Unknown;
};

struct AppUpdateOptions {
    bool AllowAssetPackDeletion = false;
};

// The store's update service, as the game asks it. A platform without a store fails every query.
class UpdateService {
public:
    virtual ~UpdateService() = default;
    virtual Routine GetAppUpdateInfo(Result<AppUpdateInfo>& info) = 0;
    // The store's own flow, whose outcome is the store's matter.
    virtual Routine StartUpdate(AppUpdateInfo info, AppUpdateOptions options) = 0;
};

// The desktop's stand-in for a store: the version that the server publishes as the oldest that may post to the Cash
// board. A game below it has an update available; without a server, or a record to read, the query fails.
class PublishedVersionUpdates : public UpdateService {
public:
    explicit PublishedVersionUpdates(MM& mm) : mm(mm) {}
    Routine GetAppUpdateInfo(Result<AppUpdateInfo>& info) override;
    // There is nothing to install from here: the panel's button leads to the store.
    Routine StartUpdate(AppUpdateInfo, AppUpdateOptions) override { co_return; }

private:
    MM& mm;
};

struct PatchRequiredWidgets {
    Node* Panel = nullptr;
    Button* Store = nullptr;  // shown only when settings.ini gives the store's address
    Button* Close = nullptr;
};

// "patch-required": a newer version is needed to post to the Cash board.
View PatchRequiredScreen(PatchRequiredWidgets& widgets);

// Tells the player when a newer version of the game is out: at start, after a save is loaded in play, and when the
// change log opens. One query runs at a time.
class InAppUpdate : public Manager {
public:
    InAppUpdate(MM& mm, const PatchRequiredWidgets& widgets);

    std::shared_ptr<UpdateService> appUpdateManager;  // made afresh for every check
    bool CheckingForUpdate = false;                   // a query or an update request is under way

    void CheckEverything();
    void StartUpdate() { CheckEverything(); }

    Routine CheckForUpdate();
    Routine StartImmediateUpdate(AppUpdateInfo info, AppUpdateOptions options);

    const PatchRequiredWidgets& PatchRequiredPanel() const { return widgets; }

private:
    void Start() override;

    const PatchRequiredWidgets widgets;
};

}  // namespace orvak
