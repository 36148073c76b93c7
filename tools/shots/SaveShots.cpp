#include "events/december/AtnasLogisticConsultancy.h"
#include "harness/Saves.h"
#include "loop/OfflineIncome.h"
#include "save/SaveSystem.h"
#include "shots/Shots.h"

namespace orvak {
namespace {

void Open(TestGame& game, std::string_view entry) {
    game.mm.DC_Amt = BD(1.5, 123);
    game.mm.BaseTasksDone = 1'284;
    game.mm.DaysClaimed = 41;
    game.SkipToLevel(57);
    game.Tap("main/settings");
    game.Tap(entry);
}

void Slots(TestGame& game) {
    Open(game, "settings/slots");
    game.Tap("save-slots/1/save");
}

void Paste(TestGame& game) {
    Open(game, "settings/transfer");
    game.Tap("import-export/export");
    game.Run(2s);
    game.Tap("import-export/import");
    game.Tap("paste-save/paste");
}

// A text that is no save, and no text at all: both are answered in the paste panel.
void Refused(TestGame& game, std::string text, Seconds after) {
    Open(game, "settings/transfer");
    game.Tap("import-export/import");
    game.platform.ClipboardText = std::move(text);
    game.Tap("paste-save/paste");
    game.Tap("paste-save/load");
    game.Run(after);
}

// A paste longer than any save is let go at once.
void PasteTooLong(TestGame& game) {
    Open(game, "settings/transfer");
    game.Tap("import-export/import");
    game.platform.ClipboardText = std::string(10 << 20, 'A');
    game.Tap("paste-save/paste");
}

enum class Left { Previous, Backup };

// Thirty hours on, long enough for the notice.
void Damaged(TestGame& game, Left left) {
    game.PassStartUp();
    game.mm.SS->SaveGame(true);
    if (left == Left::Backup) game.platform.Files[std::string(BackupFile)] = game.platform.Files[std::string(MainFile)];
    if (left != Left::Previous) game.platform.Files.erase(std::string(PreviousFile));
    game.platform.Files[std::string(MainFile)] = "rubbish";
    game.platform.Clock += 30h;
    game.mm.SS->LoadGame();
}

// The notice speaks of both.
FakePlatform WithSupport() {
    FakePlatform machine;
    machine.Settings = {{"support/handle", "@orvak"}, {"links/support", "mailto:help@orvak.test"}};
    return machine;
}

// A launch on a machine whose only save was cut short: a new game, told as one.
FakePlatform WithTheGameLost() {
    FakePlatform machine = WithSupport();
    machine.Files[std::string(MainFile)] = "cut sh";
    return machine;
}

// The player's saves, and a pass phrase in settings.ini one letter short of the one that made them.
FakePlatform WithAnotherPassPhrase() {
    FakePlatform machine;
    for (const std::string_view file : {MainFile, BackupFile, Backup2File})
        machine.Files[std::string(file)] = LateGameSave(machine.Clock - 3h);
    machine.Settings = {{"save/passphrase", "OrvakStationSav"}};
    // A long name of the player's own folder, which the file's path has to wrap.
    machine.SettingsPath = "/home/mira.castellanos-whitford/.config/orvak/settings.ini";
    return machine;
}

// Five megabytes of something in the main file's place, and a backup of ten minutes before.
FakePlatform WithAFileTooLarge() {
    FakePlatform machine;
    machine.Files[std::string(MainFile)] = std::string(5'000'000, 'A');
    machine.Files[std::string(BackupFile)] = LateGameSave(machine.Clock - 10min);
    return machine;
}

// The save folder turned read-only in play: three autosaves failed since, and the banner has gone.
void ReadOnly(TestGame& game) {
    EveryResourceListed(game);
    game.platform.Clock = std::chrono::sys_days(std::chrono::year(2026) / 3 / 14) + 21h + 7min;
    game.mm.SS->SaveGame(true);
    game.platform.FailsToWrite = [](std::string_view) { return true; };
    game.Run(95s);
}

// A save goes through again, on the main screen and in the settings, whose opening saves; and the first to fail in the
// settings. The hunt's presents are out on both.
void WithEveryPresent(TestGame& game);

void SavedAgain(TestGame& game) {
    ReadOnly(game);
    WithEveryPresent(game);
    game.platform.FailsToWrite = {};
    game.mm.SS->SaveGame(true);
}

void WithEveryPresent(TestGame& game) {
    for (std::vector<int>* today :
         {&game.mm.todaysCrystalPresents, &game.mm.todaysTokenPresents, &game.mm.todaysTimeskipPresents})
        *today = {0, 3};  // the main screen's and the settings'
    game.mm.ALC->Initialize();
}

void SavedAgainInTheSettings(TestGame& game) {
    ReadOnly(game);
    WithEveryPresent(game);
    game.platform.FailsToWrite = {};
    game.Tap("main/settings");
}

void FailedInTheSettings(TestGame& game) {
    EveryResourceListed(game);
    WithEveryPresent(game);
    game.Tap("main/settings");
    game.platform.FailsToWrite = [](std::string_view) { return true; };
    game.mm.SS->SaveGame(true);
}

FakePlatform InTheHunt() {
    FakePlatform machine;
    machine.Settings["event"] = "december";
    return machine;
}

void FullDisk(TestGame& game) {
    game.SkipToLevel(3);
    game.platform.FailsToWrite = [](std::string_view) { return true; };
    game.mm.SS->SaveGame(true);
}

// Saved ten minutes ahead of the device's clock, with a time service that hasn't answered: the welcome waits for it,
// a second and a half of the five.
FakePlatform WithASilentTimeService() {
    FakePlatform machine;
    machine.Files[std::string(MainFile)] = LateGameSave(machine.Clock + 10min);
    machine.Settings["time/service"] = "https://time.test/now";
    return machine;
}

void CheckingTheTime(TestGame& game) {
    game.Run(2.05s);
    game.Tap("news/continue");
    if (game.Shows("warning")) game.Tap("warning/continue");
    game.Run(1.5s);
}

void Welcome(TestGame& game) {
    game.mm.Unlocked = PerParticle<bool>::Filled(true);
    game.mm.StatLevel = PerStat<int>::Filled({140, 64, 31, 12});
    game.mm.GCorpP = true;
    game.mm.ModL[1] = 1;
    game.SkipToLevel(30);
    game.Frame(3h + 14min + 15s);
}

// The clock was set back an hour past the save before the player left, and it is three hours on: two are paid.
void ClockSetBack(TestGame& game) {
    game.SkipToLevel(30);
    game.mm.TimeFromDevicePrevSess[1] = game.platform.Clock + 1h;
    game.Frame(3h + 14min + 15s);
}

// Launched with the clock five hours before the moment the game was last played: nothing can be paid. (A sleep is
// measured by the boot clock, whatever the calendar says, so only a launch shows this.)
void ClockBehind(TestGame& game) {
    game.SkipToLevel(30);
    game.mm.SS->SaveGame(true);
    game.platform.Clock -= 5h;
    game.mm.SS->CheckEverythingOnLoad();
    game.Run(2.05s);
    game.Tap("news/continue");
    if (game.Shows("warning")) game.Tap("warning/continue");
    game.Run(0.2s);
}

// A save that doesn't say when it was made pays no time away.
void Undated(TestGame& game) {
    game.SkipToLevel(5);
    game.mm.TimeOfSave = DateTime{};
    game.mm.OI->OfflineHitMethod();
    game.Run(6s);
}

const Shots shots{
    {"save-slots", [](TestGame& game) { Slots(game), game.Run(2s); }},
    {"save-slots-load", [](TestGame& game) { Slots(game), game.Tap("save-slots/1/load"); }},
    {"save-transfer", [](TestGame& game) { Open(game, "settings/transfer"); }},
    {"save-paste", Paste},
    {"save-loading", [](TestGame& game) { Paste(game), game.Tap("paste-save/load"), game.Run(1s); }},
    {"save-import-refused", [](TestGame& game) { Refused(game, "my save, I think", 1.2s); }},
    {"save-import-refused-after", [](TestGame& game) { Refused(game, "my save, I think", 3s); }},
    {"save-import-empty", [](TestGame& game) { Refused(game, "", 0.2s); }},
    {"save-import-too-long", PasteTooLong},
    {"save-import-too-long-load", [](TestGame& game) { PasteTooLong(game), game.Tap("paste-save/load"); }},
    {"save-damaged", [](TestGame& game) { Damaged(game, Left::Backup); }, WithSupport()},
    {"save-damaged-previous", [](TestGame& game) { Damaged(game, Left::Previous); }},
    {"save-lost", [](TestGame& game) { game.Run(1s); }, WithTheGameLost()},
    {"save-pass-phrase", [](TestGame& game) { game.Run(1s); }, WithAnotherPassPhrase()},
    {"save-too-large", [](TestGame& game) { game.Run(1s); }, WithAFileTooLarge()},
    {"save-failed", FullDisk},
    {"save-unsaved", ReadOnly},
    {"save-saved-again", SavedAgain, InTheHunt()},
    {"save-saved-again-settings", SavedAgainInTheSettings, InTheHunt()},
    {"save-failed-settings", FailedInTheSettings, InTheHunt()},
    {"save-quit-unsaved", [](TestGame& game) { ReadOnly(game), game.Tap("main/settings"), game.Tap("settings/quit"); }},
    {"save-quit-unsaved-still",
     [](TestGame& game) {
         ReadOnly(game), game.Tap("main/settings"), game.Tap("settings/quit"), game.Tap("quit-unsaved/try-again");
     }},
    {"save-welcome", Welcome},
    {"save-welcome-undated", Undated},
    {"save-welcome-checking-the-time", CheckingTheTime, WithASilentTimeService()},
    {"save-welcome-clock-set-back", ClockSetBack},
    {"save-welcome-clock-behind", ClockBehind},
    {"save-welcome-gains", [](TestGame& game) { Welcome(game), game.Tap("welcome/continue"); }},
    // The automation sells: its row stands from the start, before the first sale.
    {"save-welcome-gains-selling",
     [](TestGame& game) {
         game.mm.Sit[AutoRow::Sales] = true;
         Welcome(game), game.Tap("welcome/continue");
     }},
    // The automation's sales have begun on the Energy paid: every row at once.
    {"save-welcome-gains-sold",
     [](TestGame& game) {
         game.mm.Sit[AutoRow::Sales] = true;
         Welcome(game), game.Tap("welcome/continue");
         game.mm.Cash_Amt += WidestAmount;
         game.Run(0.5s);
     }},
};

}  // namespace
}  // namespace orvak
