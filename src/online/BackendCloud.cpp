#include "online/BackendCloud.h"

#include "core/TimeText.h"
#include "engine/Scene.h"
#include "loop/OfflineIncome.h"
#include "online/CloudServiceAccountPanel.h"
#include "online/CloudStorage.h"
#include "online/ConfirmSaveLoadPanel.h"
#include "save/SaveSystem.h"

namespace orvak {

BackendCloud::BackendCloud(MM& mm) : Manager(mm) {}

bool BackendCloud::MayWriteUnasked() const {
    const std::string account = SignedInAccount();
    return !account.empty() && mm.CloudAccount == account;
}

std::string BackendCloud::SignedInAccount() const {
    return CloudStorage(mm).Account();
}

void BackendCloud::Confirm() {
    if (const std::string account = SignedInAccount(); !account.empty()) mm.CloudAccount = account;
}

Routine BackendCloud::FetchSaveInfo(Result<>& outcome) {
    std::vector<ObjectId> ids{{saveCollection, saveDisplay}};
    const Result<std::vector<StorageObject>> read = co_await CloudStorage(mm).Read(std::move(ids));
    outcome = read ? Result<>() : read.Failure();
    if (read && read->empty()) {
        // The account has no cloud save: this game becomes its first, and so its own.
        co_await CloudSave(true);
        if (!MayWriteUnasked()) outcome = Error{"the first cloud save could not be written"};
    } else if (read) {
        Result<SaveInfo> info = ReadSaveInfo(read->front().Value);
        if (info) saveInfoCache = std::move(*info);
        if (!info) outcome = info.Failure();
    }
    if (!outcome) {
        platform.Log("Unable to process data into Confirm Save/Load Panel: " + outcome.Failure().Message);
    } else if (saveInfoCache) {
        mm.SaveLoad->setConfirmTexts(*saveInfoCache);
    }
}

Routine BackendCloud::CloudSave(bool confirmed) {
    // Both describe the same moment.
    const std::string game = mm.SS->CreateSimpleSaveString();
    const SaveInfo info = MakeSaveInfo(mm, CloudTimestamp(LocalNow(platform)));
    std::vector<ObjectWrite> writes{{saveCollection, saveAll, game}, {saveCollection, saveDisplay, ToJson(info)}};
    const auto written = co_await CloudStorage(mm).Write(std::move(writes));
    if (!written) {
        platform.Log("Cloudsave failed! Message: " + written.Failure().Message);
        setFailSaveTimedMessage();
        co_return;
    }
    saveInfoCache = info;
    if (confirmed) Confirm();
    mm.SaveLoad->setConfirmTexts(info);
    platform.Log("Cloudsave Click");
    setSuccessTimedMessage();
}

// A save that isn't there, or that the game can't read, leaves the game as it is and says so.
Routine BackendCloud::CloudLoad() {
    std::vector<ObjectId> ids{{saveCollection, saveAll}};
    const Result<std::vector<StorageObject>> read = co_await CloudStorage(mm).Read(std::move(ids));
    Result<> loaded = read ? Result<>(Error{"the account has no cloud save"}) : read.Failure();
    if (read && !read->empty()) loaded = mm.SS->LoadByCloud(read->back().Value);
    if (!loaded) {
        platform.Log("Unable to load from cloud! Message: " + loaded.Failure().Message);
        setFailLoadTimedMessage();
        co_return;
    }
    Confirm();
    platform.Log("Loaded from cloud!");
    setSuccessTimedMessage();
    mm.SaveLoad->closeMenuOnLoadSuccess();
}

std::string BackendCloud::CreateSaveInfo() {
    saveInfoCache = MakeSaveInfo(mm, CloudTimestamp(LocalNow(platform)));
    return ToJson(*saveInfoCache);
}

void BackendCloud::CheckAutoCloudCondition() {
    counting = mm.AutoCloud;
    if (counting) {
        AutoCloudCountdown = defaultCountdownValue;
        nextSecond.Restart(scene.Now(), 1s);
    } else {
        mm.SaveLoad->StopTimedMessage();
    }
    ShowNextSaveText();
}

// From a fresh start the text counts 00:05:00 down to 00:00:00, and the save goes a second after that: 301 s apart.
void BackendCloud::Frame(Seconds) {
    if (counting && nextSecond.Passes(scene.Now(), 1s)) CountDown();
}

void BackendCloud::CountDown() {
    // An account whose cloud save this game hasn't confirmed is left alone: the count waits at its start.
    if (!MayWriteUnasked()) {
        AutoCloudCountdown = defaultCountdownValue;
    } else if (AutoCloudCountdown > 0) {
        --AutoCloudCountdown;
    } else {
        mm.SaveLoad->OnCloudSaveClick(true);
        AutoCloudCountdown = defaultCountdownValue;
    }
    ShowNextSaveText();
}

void BackendCloud::ShowNextSaveText() {
    if (!counting) {
        mm.CloudPanel->SetDisabledText();
    } else if (!MayWriteUnasked()) {
        mm.CloudPanel->SetWaitingText();
    } else {
        mm.CloudPanel->SetNextSaveInText(Seconds(AutoCloudCountdown));
    }
}

void BackendCloud::setSuccessTimedMessage() {
    mm.SaveLoad->setTimedMessage(true, "SUCCESS!");
    mm.CloudPanel->ShowSaveOutcome(true);
}

void BackendCloud::setFailSaveTimedMessage() {
    mm.SaveLoad->setTimedMessage(false, "UNABLE TO SAVE");
    mm.CloudPanel->ShowSaveOutcome(false);
}

void BackendCloud::setFailLoadTimedMessage() {
    mm.SaveLoad->setTimedMessage(false, "UNABLE TO LOAD");
}

}  // namespace orvak
