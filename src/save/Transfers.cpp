// Copies of the game that the player makes and loads: exports, slots and the cloud.

#include <fmt/format.h>

#include "loop/OfflineIncome.h"
#include "save/SaveSystem.h"

namespace orvak {
namespace {

constexpr Seconds ShortNews = 1.5s, BadNews = 5s;

std::string Cleaned(std::string text) {
    std::erase_if(text, [](char c) { return c == '\n' || c == '\r' || c == '\f' || c == '\t'; });
    text.erase(text.find_last_not_of(' ') + 1);
    return text.erase(0, text.find_first_not_of(' '));
}

}  // namespace

void SaveSystem::ExportSaveGame() {
    if (!IsRunning()) return;
    BeginSave();
    const Result<std::string> text = Files.CreateSaveString();
    if (!text) return Tell(widgets.Failure, "The game could not be exported.", BadNews);

    // With a full disk, this is the player's way out.
    platform.CopyToClipboard(*text);
    if (EndSave(Files.Write(MainFile, *text)) == Outcome::Saved) {
        Tell(widgets.Success, "Save Data copied to Clipboard!", ShortNews);
    } else {
        Tell(widgets.Failure, "The game could not be saved to disk, but it is on the clipboard.", BadNews);
    }
}

void SaveSystem::SaveToSlot(int slot) {
    if (!IsRunning()) return;
    if (SaveGame(true) == Outcome::Saved && Rotate(MainFile, SlotFile(slot))) {
        Tell(widgets.Success, fmt::format("Saved to slot {}.", slot), ShortNews);
    } else {
        Tell(widgets.Failure, fmt::format("Slot {} could not be written. Is the disk full?", slot), BadNews);
    }
}

Routine SaveSystem::ImportSaveDataCoroutine(std::string text, Seconds bannerTime) {
    if (!IsRunning()) co_return;
    UpdateTimeOfSave();
    pastLoadingScreen = resumedWhileLoading = false;
    LoadingImport = true;
    widgets.LoadingOverlay->Show();
    co_await Wait(1s);

    if (LoadFromDataImport(Cleaned(std::move(text)), bannerTime)) {
        co_await Wait(1.5s);
        CheckEverythingOnLoad();
    } else {
        pastLoadingScreen = true;
        LoadingImport = false;
        if (resumedWhileLoading) mm.OI->OfflineHitMethod();
    }
    widgets.LoadingOverlay->Hide();
}

// The game is touched last, when nothing more can fail.
bool SaveSystem::LoadFromDataImport(const std::string& text, Seconds bannerTime) {
    Result<DecodedDocument> document = Files.DecryptSaveString(text);
    if (document && !document->HoldsAGame) document = Error{"it holds no game, only keys around one"};
    ImportRefused = !document;
    if (!document) {
        FreshImport = false;
        platform.Log("The import was refused: " + document.Failure().Message);
        Tell(widgets.Failure, "Error / Invalid Data!", bannerTime);
        return false;
    }
    // A game further on than the one that replaces it is kept where no rotation reaches.
    if (mm.PlayerLevel > document->State.PlayerLevel) {
        if (const Result<> kept = Files.WriteGame(ReplacedFile); !kept) {
            platform.Log("The replaced game could not be kept: " + kept.Failure().Message);
            Tell(widgets.Failure, "The game you are playing could not be kept, so nothing was changed.", BadNews);
            return false;
        }
    }
    if (const Result<> written = Files.Write(MainFile, text); !written) {
        FreshImport = false;
        platform.Log("The import could not be written: " + written.Failure().Message);
        Tell(widgets.Failure, "That game could not be written to disk, so nothing was changed.", BadNews);
        return false;
    }
    // A player who was never shown the shop will be, whatever the game loaded had seen.
    if (!mm.hasOpenedPremiumShop) FreshImport = true;
    Commit(document->State);
    Tell(widgets.Success, "Load Complete!", bannerTime);
    return true;
}

Result<> SaveSystem::LoadByCloud(std::string_view data, std::optional<CloudClaim> claim) {
    if (LoadingImport) return Error{"another load is under way"};
    Result<DecodedDocument> document = DecodeDocument(data, mm);
    if (!document) {
        platform.Log("Error loading cloud save data: " + document.Failure().Message);
        return document.Failure();
    }
    LogRepairs(platform, document->Repairs);
    if (claim) {
        document->State.CloudAccount = std::move(claim->Account);
        document->State.CloudVersion = std::move(claim->Version);
        document->State.CloudSent = std::move(claim->Sent);
    }
    Commit(document->State);
    // With the loaded game's own time of save, so that its time away is paid as the start would pay it; a disk that
    // takes nothing is told to the player.
    (void)EndSave(Files.WriteGame(MainFile));
    mm.OI->IgnoreResumesFor(5s);
    CheckEverythingOnLoad();
    return {};
}

void SaveSystem::SaveCloudClaim() {
    if (IsRunning()) {
        (void)SaveGame(true);
    } else if (!DamagedMainWritten) {
        // Not yet running, the game's time of save stays, so that time away is still paid when it starts.
        if (const Result<> written = Files.WriteGame(MainFile); !written)
            platform.Log("The game could not be saved: " + written.Failure().Message);
    }
}

}  // namespace orvak
