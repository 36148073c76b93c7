#include "online/BackendCloud.h"

#include <algorithm>

#include "core/TimeText.h"
#include "engine/Scene.h"
#include "loop/OfflineIncome.h"
#include "online/CloudServiceAccountPanel.h"
#include "online/CloudStorage.h"
#include "online/ConfirmSaveLoadPanel.h"
#include "save/SaveSystem.h"

namespace orvak {

namespace {

// What the status line says of a save that had no answer, and of what the next read of the summary found.
constexpr std::string_view UnansweredText = "NO CLEAR ANSWER: IT MAY HAVE SAVED",
                           ReachedText = "THE LAST SAVE REACHED THE CLOUD",
                           MissedText = "THE LAST SAVE ISN'T IN THE CLOUD",
                           // A save refused as more than the cloud keeps: the account holds all it may, most likely.
    TooMuchStatus = "UNABLE TO SAVE: MORE THAN THE CLOUD KEEPS";

// A version as the server writes it, decimal digits; whatever else a save may hold is none.
bool IsVersion(std::string_view text) {
    return !text.empty() && text.size() <= 18 && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<StorageObject> SummaryIn(const std::vector<StorageObject>& objects) {
    for (const StorageObject& object : objects) {
        if (object.Key == BackendCloud::saveDisplay) return object;
    }
    return std::nullopt;
}

}  // namespace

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
    if (read) Settle(SummaryIn(*read), true);
    madeFirst = false;
    if (read && read->empty()) {
        // The account has no cloud save: this game becomes its first, and so its own.
        co_await CloudSave(SaveBy::First);
        madeFirst = MayWriteUnasked();
        if (!madeFirst) outcome = Error{"the first cloud save could not be written"};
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

std::string BackendCloud::WriteOver(SaveBy by) const {
    switch (by) {
        case SaveBy::First: return "0";
        case SaveBy::Choice: return shownVersion.value_or("0");
        case SaveBy::Hand:
            // A game new to the account writes over what the player was shown; one of its own, over its own.
            if (!MayWriteUnasked()) return shownVersion.value_or("0");
            [[fallthrough]];
        case SaveBy::Countdown:
            // A game that never wrote a version there, or whose save holds none that is one, has no claim on any.
            return IsVersion(mm.CloudVersion) ? mm.CloudVersion : "0";
    }
    return "0";
}

bool BackendCloud::Settle(const std::optional<StorageObject>& summary, bool tell) {
    shownVersion = summary ? summary->Version : "0";
    if (mm.CloudSent.empty()) return false;
    // The summary names the moment it was made, so an equal one is the very save that had no answer: the cloud holds
    // this game, from then. Another leaves the save outstanding, since it may still land, later than this read.
    const bool arrived = summary && summary->Value == mm.CloudSent;
    if (arrived) {
        mm.CloudVersion = summary->Version;
        mm.CloudSent.clear();
        Confirm();
        mm.SS->SaveCloudClaim();
    }
    platform.Log(arrived ? "The cloud save that had no answer is in the cloud"
                         : "The cloud save that had no answer isn't in the cloud");
    if (tell) mm.SaveLoad->setTimedMessage(arrived, std::string(arrived ? ReachedText : MissedText));
    return arrived;
}

Routine BackendCloud::ReadSummary(Result<std::optional<StorageObject>>& summary) {
    std::vector<ObjectId> ids{{saveCollection, saveDisplay}};
    const Result<std::vector<StorageObject>> read = co_await CloudStorage(mm).Read(std::move(ids));
    summary = read ? Result<std::optional<StorageObject>>(SummaryIn(*read)) : read.Failure();
}

// Once. A server that refuses the first save as outdated, and then shows no save to have outdated it, would have the
// question's own reading of the cloud make the first save again, and ask again, and so on without end.
void BackendCloud::AskWhichGame() {
    if (stopped && mm.SaveLoad->AsksWhichGame()) return;
    stopped = true;
    ShowNextSaveText();
    mm.SaveLoad->AskWhichGame();
}

Routine BackendCloud::CloudSave(SaveBy by) {
    while (saving) co_await NextFrame();
    saving = true;
    const struct Done {
        bool& saving;
        ~Done() { saving = false; }
    } done{saving};
    // Two reads that found the account empty, as the sign-in's and the dialog's at once: the first made this game its
    // first cloud save, and the second has nothing left to do.
    if (by == SaveBy::First && !firstMadeFor.empty() && firstMadeFor == SignedInAccount()) co_return;
    if (Unsettled()) {
        // Whether the save before is there decides what this one may write over, so it waits for the cloud to say.
        Result<std::optional<StorageObject>> summary;
        co_await ReadSummary(summary);
        if (!summary) {
            platform.Log("Cloudsave failed! Message: " + summary.Failure().Message);
            setFailSaveTimedMessage();
            co_return;
        }
        Settle(*summary, false);
    }
    // A save of this game that is still outstanding, which may land while this one is out.
    const std::string earlier = mm.CloudSent;
    const bool confirmed = by != SaveBy::Countdown;
    for (bool again = !earlier.empty();; again = false) {
        const std::string over = WriteOver(by);
        // Both describe the same moment.
        const std::string game = mm.SS->CreateSimpleSaveString();
        const SaveInfo info = MakeSaveInfo(mm, CloudTimestamp(LocalNow(platform)));
        const std::string infoText = ToJson(info);
        std::vector<ObjectWrite> writes{{saveCollection, saveAll, game}, {saveCollection, saveDisplay, infoText, over}};
        // Kept with the game until the answer comes, so that a save still out when the game stops is settled by the
        // next launch's read as well.
        mm.CloudSent = infoText;
        const auto written = co_await CloudStorage(mm).Write(std::move(writes));
        if (!written) {
            const Error& why = written.Failure();
            platform.Log("Cloudsave failed! Message: " + why.Message);
            if (why.Kind == Failing::Unanswered) {
                mm.SS->SaveCloudClaim();
                mm.SaveLoad->setTimedNotice(UnansweredText);
                co_return;
            }
            mm.CloudSent = earlier;
            if (why.Kind != Failing::Outdated) {
                setFailSaveTimedMessage(why);
                co_return;
            }
            if (again) {
                // The version moved on by the outstanding save itself, landed since: this one goes over it.
                Result<std::optional<StorageObject>> summary;
                co_await ReadSummary(summary);
                if (summary && Settle(*summary, false)) continue;
            }
            AskWhichGame();
            co_return;
        }
        mm.CloudSent.clear();
        for (const StorageObjectAck& ack : *written) {
            if (ack.Key == saveDisplay) mm.CloudVersion = ack.Version;
        }
        shownVersion = mm.CloudVersion;
        stopped = false;
        saveInfoCache = info;
        if (confirmed) Confirm();
        if (by == SaveBy::First) firstMadeFor = SignedInAccount();
        mm.SS->SaveCloudClaim();
        mm.SaveLoad->setConfirmTexts(info);
        platform.Log("Cloudsave Click");
        setSuccessTimedMessage();
        ShowNextSaveText();
        // The question is answered: the dialog goes, and the line that stays says how.
        if (by == SaveBy::Choice) {
            mm.SaveLoad->Close();
            mm.SS->Announce(true, "Kept the game you are playing: the cloud holds it now, and saves go on.");
        }
        co_return;
    }
}

// A save that isn't there, or that the game can't read, leaves the game as it is and says so. The summary comes with
// it, so that the game knows which version it now holds.
Routine BackendCloud::CloudLoad() {
    std::vector<ObjectId> ids{{saveCollection, saveAll}, {saveCollection, saveDisplay}};
    const Result<std::vector<StorageObject>> read = co_await CloudStorage(mm).Read(std::move(ids));
    Result<> loaded = read ? Result<>(Error{"the account has no cloud save"}) : read.Failure();
    const StorageObject* game = nullptr;
    if (read) {
        for (const StorageObject& object : *read) {
            if (object.Key == saveAll) game = &object;
        }
    }
    // The game loaded is the cloud's, at the summary's version, from the moment it lands on the device.
    const std::optional<StorageObject> summary = read ? SummaryIn(*read) : std::nullopt;
    const std::string version = summary ? summary->Version : "0";
    if (game) loaded = mm.SS->LoadByCloud(game->Value, SaveSystem::CloudClaim{SignedInAccount(), version, ""});
    if (!loaded) {
        platform.Log("Unable to load from cloud! Message: " + loaded.Failure().Message);
        setFailLoadTimedMessage();
        co_return;
    }
    Confirm();
    mm.CloudVersion = version;
    shownVersion = mm.CloudVersion;
    stopped = false;
    mm.CloudSent.clear();
    platform.Log("Loaded from cloud!");
    setSuccessTimedMessage();
    mm.SaveLoad->closeMenuOnLoadSuccess();
    mm.SS->Announce(true, "Loaded the cloud's game, and saved it on this device.");
    ShowNextSaveText();
}

std::string BackendCloud::CreateSaveInfo() {
    saveInfoCache = MakeSaveInfo(mm, CloudTimestamp(LocalNow(platform)));
    return ToJson(*saveInfoCache);
}

// The countdown runs while the player's switch is on and an account is signed in, as it saves only to one: a sign-in
// or a sign-out checks it again.
void BackendCloud::CheckAutoCloudCondition() {
    counting = mm.AutoCloud && !SignedInAccount().empty();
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
    // An account whose cloud save this game hasn't confirmed is left alone, and so is one that holds a game played
    // elsewhere since: the count waits at its start.
    if (!MayWriteUnasked() || stopped) {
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
    if (!counting && mm.AutoCloud) {
        mm.CloudPanel->SetNoAccountText();
    } else if (!counting) {
        mm.CloudPanel->SetDisabledText();
    } else if (!MayWriteUnasked()) {
        mm.CloudPanel->SetWaitingText();
    } else if (stopped) {
        mm.CloudPanel->SetStoppedText();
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

void BackendCloud::setFailSaveTimedMessage(const Error& why) {
    if (why.Kind != Failing::TooMuch) return setFailSaveTimedMessage();
    mm.SaveLoad->setTimedMessage(false, std::string(TooMuchStatus));
    mm.CloudPanel->ShowSaveOutcome(false);
}

void BackendCloud::setFailLoadTimedMessage() {
    mm.SaveLoad->setTimedMessage(false, "UNABLE TO LOAD");
}

}  // namespace orvak
