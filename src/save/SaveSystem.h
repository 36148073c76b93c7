#pragma once

#include <array>
#include <memory>
#include <optional>

#include "core/Manager.h"
#include "engine/Deadline.h"
#include "engine/View.h"
#include "save/SaveFiles.h"
#include "save/legacy/LegacyReader.h"

namespace orvak {

struct SaveWidgets {
    // How a save or a load went: over whatever is shown, and, where the main screen or the deck is in view, in the room
    // of its notice, in the notice's place. Aboard, in the room alone.
    struct Banner {
        Node* Box = nullptr;
        Label* Text = nullptr;
    };
    Banner Success, Failure;
    Banner RoomSuccess, RoomFailure;
    Node* LoadingOverlay = nullptr;

    // The notice of a damaged save.
    Node* corruptSavePopUpObject = nullptr;
    Label* corruptSavePopUpDescription = nullptr;
    std::array<Toggle*, 3> Toggles{};
    Button* Continue = nullptr;

    // While saves fail: a notice on the main screen that stays until one goes through, and the question asked before
    // the game quits.
    Node* UnsavedNotice = nullptr;
    Label* UnsavedSince = nullptr;
    Node* NoticeRoom = nullptr;  // aboard: the room the deck keeps, which comes and goes with what stands in it
    Node* QuitQuestion = nullptr;
    Label* QuitQuestionText = nullptr;
    Label* QuitQuestionStatus = nullptr;
    Button* Stay = nullptr;
    Button* QuitAnyway = nullptr;
    Button* TryAgain = nullptr;

    // When not one file opens with the pass phrase given, but some are there that another made.
    Node* PassPhraseQuestion = nullptr;
    Button* QuitToSetPassPhrase = nullptr;
    Button* NewGameOverSaves = nullptr;
};

View SaveOverlays(SaveWidgets& widgets, Platform& platform);
// On the main screen, in the room it keeps for what is told, under the menus; or on an event's deck, in a room of its
// own: the notice while saves fail, and in its place for a moment how a save went.
View NoticeRoom(SaveWidgets& widgets);
// The question before quitting while saves fail, over everything.
View QuitQuestion(SaveWidgets& widgets);
// How a save went, "Saved again." or that it failed, over a menu or a dialog.
View SaveBanners(SaveWidgets& widgets);

// Writes the game to its file and reads it back, keeps the backups, and loads another game into the running one.
// Whatever fails, the game and the files stay as they were.
class SaveSystem : public Manager {
public:
    SaveSystem(MM& mm, const SaveWidgets& widgets);

    // The game is running: start-up is over, no load is pending and no time away is unpaid.
    bool pastLoadingScreen = false;
    bool LoadingImport = false;
    bool notPixel = true;  // where it is false, regaining focus stands for a resume
    // When a main file that could not be read was last written, on the device's clock, until the game is saved again.
    // A copy that stood in for it is older: the play between the two was lost, and the player was not away for it.
    std::optional<DateTime> DamagedMainWritten;
    // Whether the launch found a game in one of the files, the main one or another. Until the first save, the main file
    // may not be there at all.
    bool LoadedAGame = false;

    SaveFiles Files;

    // Reads the save of the oldest generation. Tests hand it a reader of their own.
    std::shared_ptr<const LegacyReader> LegacySaves = std::make_shared<UnreadableLegacySave>();

    // An ordinary save is skipped unless the game is running, and within a second of the last one. A forced save sets
    // the game running, and so forgets any time away. The player is told of a failure, so a caller need not look.
    enum class Outcome { Saved, Skipped, Failed };
    Outcome SaveGame(bool overRide);
    // Quits; but while saves fail, only once the player has been asked and chose to.
    void SaveAndHardCloseGame(bool skipSave);
    // Whether the last save failed, and no save has gone through since.
    bool SavesFailing() const { return lastSaveFailed; }
    // An event's scene shown in the station's place gets the notice, the question and the banners of its own, for the
    // player looks at nothing else; they say what the station's say, and go with the scene's tree. The notice stands in
    // the room that the scene keeps for it, `noticeRoom`, where it covers nothing of the event's.
    void Aboard(Scene& stage, Node& noticeRoom);
    void UpdateTimeOfSave();

    // StartUpLoad.cpp: after all managers are constructed, and before any starts.
    void LoadGame();

    // Backups.cpp
    void CreateBackupSave() { Run(BackupEnum()); }
    void CreateOldBackupSave() { Run(OldBackupEnum()); }
    void MakeSEBackup(int seNumber);

    // Transfers.cpp: these three do nothing unless the game is running, and tell the player how they went.
    void ExportSaveGame();
    void SaveToSlot(int slot);
    Routine ImportSaveDataCoroutine(std::string text, Seconds bannerTime);
    // Whether the last import's text was no save at all, which the paste panel puts in words.
    bool ImportRefused = false;
    // An import into a game that hadn't yet run the shop's tutorial: the shop's next opening runs it, whatever the
    // game loaded says. The tutorial's last step clears it, and so does a failed import. Not saved.
    bool FreshImport = false;

    // Which cloud copy a game loaded from the cloud is: the account and version of the summary that came with it, and
    // the summary of a save still out. A game from a slot keeps the claim of the game it replaces, since its own is of
    // the moment it went into the slot, long overtaken.
    struct CloudClaim {
        std::string Account, Version, Sent;
    };
    // Takes a document without the cipher, with the claim given or else the document's own, and writes it to the
    // device as it lands: a player who quits at once keeps the game loaded.
    Result<> LoadByCloud(std::string_view data, std::optional<CloudClaim> claim = std::nullopt);

    // Writes the game to the device at once, running or not, for news that a quit straight after mustn't lose: which
    // version of the cloud copy it holds. Not over a main file that couldn't be read, which its notice still shows.
    void SaveCloudClaim();

    // A line over whatever is shown, for news of the game's copies that the player may not be looking at, as a cloud
    // save's or load's once its dialog has gone.
    void Announce(bool good, std::string message, Seconds time = 3s) {
        Tell(good ? widgets.Success : widgets.Failure, std::move(message), time);
    }

    // Brings every manager in line with a state that was replaced under it, and goes back to the title screen.
    void CheckEverythingOnLoad();

    // The game as the cloud keeps it: the file's document without the cipher.
    std::string CreateSimpleSaveString() const { return Files.CreateSimpleSaveString(); }

private:
    void Frame(Seconds elapsed) override;
    void Paused() override;
    void Resumed() override;
    void FocusChanged(bool focused) override;
    void Quitting() override { SaveOnLeaving(); }
    bool MayQuit() override;

    bool IsRunning() const { return pastLoadingScreen && !LoadingImport; }
    void BeginSave();
    Outcome EndSave(const Result<>& written);
    void SaveOnLeaving();
    // Tells it with a banner of that kind where the player looks.
    void Tell(const SaveWidgets::Banner& kind, std::string message, Seconds time);
    Routine ShowBanner(SaveWidgets::Banner banner, std::string message, Seconds time);
    // The notice stands while saves fail, but not while news stands in its place.
    void ArrangeNotices(const SaveWidgets& place);
    // The main screen's notice while saves fail, and the question before quitting: what was last saved, and when.
    void ShowUnsaved();
    void ShowUnsaved(const SaveWidgets& place);
    void AnswerQuestion(const SaveWidgets& place);
    // The station's widgets, and the shown event scene's while it stands.
    template <class Call>
    void ForEachPlace(Call call);
    // Where the player looks: the event's scene while it is shown, else the station.
    const SaveWidgets& Shown() const;
    void AskBeforeQuitting();
    void TryAgainAndQuit(const SaveWidgets& place);
    void Commit(const GameState& state);

    bool LoadMainFile();
    bool TryLoadingBackups();
    std::optional<SaveFiles::Save> ReadOrKeep(std::string_view name);
    void KeepTheDamaged();
    void BackUpTimeStamps();

    // DamagedSaveNotice.cpp
    void BindNotice();
    void ShowCorruptSavePopUp();
    void ShowLostGameNotice();
    void AskAboutPassPhrase();
    void BindPassPhraseQuestion();

    Routine BackupEnum();
    Routine OldBackupEnum();
    bool Rotate(std::string_view from, std::string_view to);
    void TellBackup(const Result<>& written);

    bool LoadFromDataImport(const std::string& text, Seconds bannerTime);

    // LegacySave.cpp: the save of the oldest generation, taken over once, all or nothing.
    void ComparePre082SaveToCurrent(const DecodedDocument& current);
    bool LoadDataFromSaveDataFileEntry();
    std::optional<GameState> LoadOldSaveData(std::string_view bytes);
    bool WriteTakenOver(GameState& legacy);
    void RenameOldSaveFile();

    // Brings the game within what a save of it reads back as: before each write, and once a second of play, so that
    // a value that play took past its bound shows no longer than that.
    void KeepWithinBounds();
    BoundsKeeper bounds;
    Deadline boundsKept;
    std::vector<std::string> lastKept;

    const SaveWidgets widgets;
    RoutineHandle shownBanner;
    // The notice and the question in the event's scene, held by the node they stand in, which goes with that scene.
    SaveWidgets aboard;
    Scene* aboardStage = nullptr;
    std::weak_ptr<Node> aboardStand;

    Deadline saveCooldown;
    Deadline timeOfSave, cloudBackup;  // when each is next seen to
    bool frameSinceSave = true;
    bool lastSaveFailed = false;
    // On the player's clock: when the game was last saved, or loaded, which is what a quit would go back to.
    DateTime lastSaved{};
    bool lastBackupFailed = false;
    bool resumedWhileLoading = false;
    bool aFileFailed = false;        // at launch, a file that was there didn't load
    bool anotherPassPhrase = false;  // and one of those was made with another pass phrase
};

}  // namespace orvak
