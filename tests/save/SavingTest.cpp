/*
 * Runs whole games on a fake machine, whose files, clock, settings and failure hooks the tests
 * set, and then checks what reached the fake disk and what the screens show. The saving tests
 * cover cooldowns, failed writes and the question before quitting; the backup tests cover how
 * files move down the chain; the recovery tests damage files before start-up and check which copy
 * loads. Player levels serve as labels, so a level read back from a file tells which save it
 * holds. Time moves when a test runs frames, and autosaves fall 30 seconds apart, so the lengths
 * of the runs decide how many saves happen.
 */
#include <gmock/gmock.h>

#include "support/Saves.h"

namespace orvak {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Ordered from the newest save to the oldest. Tests index it and take its first files as the
// damaged ones, so the order matters. PreviousFile isn't in it, and what the tests expect of that
// file is checked separately.
constexpr std::string_view Chain[] = {MainFile, BackupFile, Backup2File, OldBackupFile, OldBackup2File};

// From level 15 in the main file down to 11 in the oldest backup, all saved three hours ago.
FakePlatform WithEveryFile() {
    FakePlatform machine;
    int level = 15;
    // Gives 15, 14, 13, 12 and 11 in the order of Chain. An age of three hours is past the
    // two-hour limit of the damaged-save notice, so a start from one of these backups is told to
    // the player.
    for (const std::string_view file : Chain) FileOf(machine, file) = SaveAtLevel(level--, machine.Clock - 3h);
    return machine;
}

// Reads the files in the order of Chain. A file that doesn't read as a save counts as -1, so
// damaged files show up in the expected lists too.
std::vector<int> Levels(Platform& platform) {
    std::vector<int> levels;
    for (const std::string_view file : Chain) levels.push_back(LevelIn(platform, file));
    return levels;
}

// Sets both counters one short of their turn, so that the next autosave is the 21st for the
// backups and the 728th for the old backups, and both rotations fall in the same save.
void RotateAtTheNextAutosave(TestGame& game) {
    game.mm.BackupCounter = 20;
    game.mm.BackupCounter2 = 727;
}

TEST(Saving, AQuitSavesEvenWithinTheCooldownAndTheGameComesBack) {
    TestGame game = TestGame::AtLevel(3);
    game.mm.Cash_Amt = 1234.5;
    game.mm.A_SRLevel() = 17;
    // The unforced save is turned away by the cooldown, so the values found after the restart must
    // come from the save made on quitting.
    ASSERT_EQ(game.mm.SS->SaveGame(false), SaveSystem::Outcome::Skipped);

    const TestGame again = game.Restart();
    EXPECT_EQ(again.mm.PlayerLevel, 3);
    // Exact equality is fair here, because 1234.5 has an exact binary form and must survive the
    // trip through the file unchanged.
    EXPECT_EQ(again.mm.Cash_Amt, 1234.5);
    EXPECT_EQ(again.mm.A_SRLevel(), 17);
    EXPECT_EQ(again.mm.UniqueFileID, game.mm.UniqueFileID);
    EXPECT_EQ(again.mm.TimesNoSaveFound, 0);
    EXPECT_FALSE(again.Shows("damaged-save"));
}

// The reset's lock counts down past zero and stops at -3, and a save keeps it there with nothing to mend.
TEST(Saving, TheResetLockStoppedBelowZeroComesBackAsItStopped) {
    TestGame game = TestGame::AfterTutorial();
    game.mm.ResetTimer = 1;
    // From 1 down to -3 is four steps. At a step a second, six seconds would reach -5 without the
    // stop, so the run is long enough to show that it holds.
    game.Run(6s);
    ASSERT_EQ(game.mm.ResetTimer, -3);
    const TestGame again = game.Restart();
    EXPECT_EQ(again.mm.ResetTimer, -3);
    EXPECT_THAT(again.platform.LogLines, testing::Not(testing::Contains(HasSubstr("U7.z"))));
}

TEST(Saving, NothingIsWrittenOnTheTitleScreenAndOnlyOnceWhenLeaving) {
    TestGame game;
    // 40 seconds is longer than the 30 between autosaves, so one would have fallen due if the
    // title screen allowed it.
    game.Run(40s);
    EXPECT_TRUE(game.Restart().platform.Files.empty());

    TestGame playing = TestGame::AfterTutorial();
    playing.Run(2s);
    int writes = 0;
    // The hook is used as a counter: it returns false, so the writes go through, and it adds one
    // just for the main file. It is set after the first two seconds, so earlier writes don't
    // count.
    playing.platform.FailsToWrite = [&](std::string_view name) {
        writes += name == MainFile;
        return false;
    };
    // Losing focus, pausing and quitting may each call for a save when a player leaves. Coming one
    // after another without play between them, they must add up to a single write.
    playing.scene.SetFocus(false);
    playing.scene.Pause();
    playing.scene.Quit();
    EXPECT_EQ(writes, 1);
}

TEST(Saving, AFailedSaveIsToldOnceAndTriedAgainWhileTheGamePlaysOn) {
    TestGame game = TestGame::AtLevel(3);
    game.mm.PlayerLevel = 4;
    game.platform.FailsToWrite = [](std::string_view) { return true; };
    game.Run(27s);
    EXPECT_TRUE(game.Shows("main/save-news/save-failure"));
    EXPECT_EQ(LevelIn(game.platform, MainFile), 3);

    // Emptied so that any amount found later was earned during the next 30 seconds, which proves
    // that play goes on through a failing save.
    game.mm.A_Amt() = 0;
    game.Run(30s);
    EXPECT_FALSE(game.Shows("main/save-news/save-failure"));
    EXPECT_GT(game.mm.A_Amt(), 0);

    // An empty hook lets writes succeed again. The level of 4, held only in memory until now, then
    // reaches the file.
    game.platform.FailsToWrite = {};
    game.Run(30s);
    EXPECT_EQ(LevelIn(game.platform, MainFile), 4);
}

// The player's clock at a save that went through, and then the save folder turned read-only.
void SavedAt1345ThenReadOnly(TestGame& game) {
    game.platform.Clock = std::chrono::sys_days(std::chrono::year(2026) / 3 / 14) + 13h + 45min;
    ASSERT_EQ(game.mm.SS->SaveGame(true), SaveSystem::Outcome::Saved);
    game.mm.PlayerLevel = 4;
    game.platform.FailsToWrite = [](std::string_view) { return true; };
}

// The banner says it once, in the notice's place; the notice goes on saying it through every failed autosave, after
// the banner has gone and while a menu comes and goes, until a save goes through, which says so for a moment.
TEST(Saving, WhileSavesFailTheMainScreenSaysSoUntilOneGoesThroughAgain) {
    TestGame game = TestGame::AtLevel(3);
    SavedAt1345ThenReadOnly(game);
    EXPECT_FALSE(game.Shows("main/unsaved"));
    // One second more than the time between autosaves, so that a failing one falls within the run
    // wherever the count stood.
    game.Run(31s);
    EXPECT_TRUE(game.Shows("main/save-news/save-failure"));
    EXPECT_FALSE(game.Shows("main/unsaved")) << "the banner stands in its place";
    game.Run(8s);
    EXPECT_TRUE(game.Shows("main/unsaved"));
    EXPECT_EQ(game.Text("main/unsaved/since"), "Not saved since 13:45");

    for (int autosave = 0; autosave < 3; ++autosave) {
        game.Run(30s);
        EXPECT_FALSE(game.Shows("main/save-news/save-failure")) << "told once";
        EXPECT_TRUE(game.Shows("main/unsaved")) << "after failed autosave " << autosave;
    }
    game.Tap("main/settings");
    game.Back();
    EXPECT_TRUE(game.Shows("main/unsaved")) << "after a menu";
    EXPECT_EQ(game.Text("main/unsaved/since"), "Not saved since 13:45") << "the last save that went through";
    EXPECT_EQ(LevelIn(game.platform, MainFile), 3);

    // The next autosave goes through.
    game.platform.FailsToWrite = {};
    // Goes second by second and stops as soon as the file holds level 4. The word of success is
    // gone four seconds later, so a single run of 31 seconds could end after it had vanished.
    for (int second = 0; second < 31 && LevelIn(game.platform, MainFile) != 4; ++second) game.Run(1s);
    ASSERT_EQ(LevelIn(game.platform, MainFile), 4);
    EXPECT_FALSE(game.Shows("main/unsaved"));
    EXPECT_TRUE(game.Shows("main/save-news/save-success"));
    EXPECT_EQ(game.Text("main/save-news/save-success/text"), "Saved again.");
    EXPECT_EQ(LevelIn(game.platform, MainFile), 4);
    game.Run(4s);
    EXPECT_FALSE(game.Shows("main/save-news/save-success"));
}

// Quitting while saves fail asks first, by the settings' button and by the window's close alike: staying plays on,
// trying again quits only once the save goes through, and quitting anyway quits with the last save as it was.
TEST(Saving, QuittingWhileSavesFailAsksFirst) {
    const std::string question =
        "The game hasn't been saved since 13:45. If you quit now, what you did since then is lost.";
    TestGame game = TestGame::AtLevel(3);
    SavedAt1345ThenReadOnly(game);
    game.Run(31s);

    game.Tap("main/settings");
    game.Tap("settings/quit");
    EXPECT_FALSE(game.platform.WantsToQuit);
    ASSERT_TRUE(game.Shows("quit-unsaved"));
    EXPECT_EQ(game.Text("quit-unsaved/text"), question);
    game.Tap("quit-unsaved/cancel");
    EXPECT_FALSE(game.Shows("quit-unsaved"));
    EXPECT_FALSE(game.platform.WantsToQuit);

    // Asking whether the window may close also opens the question when saves are failing, so the
    // call has an effect beyond its answer.
    EXPECT_FALSE(game.scene.MayQuit()) << "the window's close waits for the answer";
    ASSERT_TRUE(game.Shows("quit-unsaved"));
    game.Tap("quit-unsaved/try-again");
    EXPECT_FALSE(game.platform.WantsToQuit);
    EXPECT_TRUE(game.Shows("quit-unsaved"));
    EXPECT_EQ(game.Text("quit-unsaved/status"),
              "Still not saved. The disk may be full, or the game's folder read-only.");
    game.Back();
    EXPECT_FALSE(game.Shows("quit-unsaved")) << "Back stays";

    game.Tap("settings/quit");
    EXPECT_EQ(game.Text("quit-unsaved/status"), "") << "asked afresh";
    game.platform.FailsToWrite = {};
    // The same button that just failed now saves level 4 first and then quits, which the file's
    // level confirms.
    game.Tap("quit-unsaved/try-again");
    EXPECT_TRUE(game.platform.WantsToQuit);
    EXPECT_EQ(LevelIn(game.platform, MainFile), 4);

    // A second game is needed because the first has already quit. Here the file must stay at level
    // 3, since quitting anyway writes nothing new.
    TestGame other = TestGame::AtLevel(3);
    SavedAt1345ThenReadOnly(other);
    other.Run(31s);
    EXPECT_FALSE(other.scene.MayQuit());
    other.Tap("quit-unsaved/quit");
    EXPECT_TRUE(other.platform.WantsToQuit);
    EXPECT_EQ(LevelIn(other.platform, MainFile), 3);

    // Saving as it should, neither asks.
    TestGame fine = TestGame::AtLevel(3);
    fine.Run(31s);
    EXPECT_TRUE(fine.scene.MayQuit());
    EXPECT_FALSE(fine.Shows("quit-unsaved"));
    fine.Tap("main/settings");
    fine.Tap("settings/quit");
    EXPECT_TRUE(fine.platform.WantsToQuit);
}

// The question follows the saves while it is open: a save that goes through takes it away with the notice, says so,
// and the next close quits at once; while they go on failing it stays, saying when the game was last saved.
TEST(Saving, TheQuestionBeforeQuittingGoesOnceASaveGoesThrough) {
    TestGame game = TestGame::AtLevel(3);
    SavedAt1345ThenReadOnly(game);
    game.Run(31s);
    EXPECT_FALSE(game.scene.MayQuit());
    game.Tap("quit-unsaved/try-again");
    ASSERT_EQ(game.Text("quit-unsaved/status"),
              "Still not saved. The disk may be full, or the game's folder read-only.");

    // Long enough for another autosave to fail while the question is open. The time in the text
    // must still be that of the last good save, not of the latest attempt.
    game.Run(30s);
    EXPECT_TRUE(game.Shows("quit-unsaved")) << "a failed autosave keeps it";
    EXPECT_EQ(game.Text("quit-unsaved/text"),
              "The game hasn't been saved since 13:45. If you quit now, what you did since then is lost.");

    game.platform.FailsToWrite = {};
    for (int second = 0; second < 31 && LevelIn(game.platform, MainFile) != 4; ++second) game.Run(1s);
    ASSERT_EQ(LevelIn(game.platform, MainFile), 4) << "an autosave went through";
    EXPECT_FALSE(game.Shows("quit-unsaved")) << "it said the game wasn't saved, and would be lost";
    EXPECT_FALSE(game.Shows("main/unsaved"));
    EXPECT_EQ(game.Text("main/save-news/save-success/text"), "Saved again.")
        << "on the main screen, with the question gone";
    EXPECT_TRUE(game.Shows("main/save-news/save-success"));
    // The autosave that withdraws the question must not answer it for the player: the game plays
    // on until the window is closed again.
    EXPECT_FALSE(game.platform.WantsToQuit) << "the player hadn't answered";
    EXPECT_TRUE(game.scene.MayQuit());
    EXPECT_FALSE(game.Shows("quit-unsaved"));
}

// An import under way holds up the autosaves, so that only the five-minute refresh moves the time of the save.
TEST(Saving, TheTimeOfTheSaveIsRefreshedAfterEveryFiveMinutesOfPlay) {
    TestGame game = TestGame::AfterTutorial();
    game.mm.SS->LoadingImport = true;
    // Advances in frames of one second and returns on the frame where the time of the save
    // changes, so the next call starts counting right at a refresh.
    const auto refreshedWithin = [&game](int seconds) {
        const DateTime before = game.mm.TimeOfSave;
        for (int second = 0; second < seconds; ++second) {
            game.Frame(1s);
            if (game.mm.TimeOfSave != before) return true;
        }
        return false;
    };
    // The first call finds a refresh, wherever the count stood. From there 299 seconds must pass
    // without one and two more must bring it, which pins the period to 300 seconds, give or take a
    // second.
    ASSERT_TRUE(refreshedWithin(301));
    EXPECT_FALSE(refreshedWithin(299));
    EXPECT_TRUE(refreshedWithin(2));

    game.mm.SS->pastLoadingScreen = false;
    // If these 120 seconds counted, the next refresh would come about 180 seconds after play
    // resumes, and the 299 seconds below would catch it.
    EXPECT_FALSE(refreshedWithin(120));
    game.mm.SS->pastLoadingScreen = true;
    EXPECT_FALSE(refreshedWithin(299)) << "the time before the game ran again doesn't count";
    EXPECT_TRUE(refreshedWithin(2));
}

TEST(Saving, ALaterVersionsKeysAreWrittenBackAsTheyWereRead) {
    FakePlatform machine;
    std::string json = *Decipher(SaveAtLevel(6), DefaultPassPhrase);
    // The last closing brace ends the outermost object, so the new key lands at the top level. The
    // leading comma follows the keys already there.
    json.insert(json.rfind('}'), R"(,"laterFeature":{"level":3})");
    FileOf(machine, MainFile) = *Encipher(json, DefaultPassPhrase);
    TestGame game(machine);
    game.PassStartUp();
    game.mm.PlayerLevel = 7;
    ASSERT_EQ(game.mm.SS->SaveGame(true), SaveSystem::Outcome::Saved);
    EXPECT_THAT(*Decipher(FileOf(game.platform, MainFile), DefaultPassPhrase),
                HasSubstr(R"("laterFeature":{"level":3})"));
    // Shows that the file was really rewritten, from level 6 to 7, and that the unknown key didn't
    // survive just because nothing was saved.
    EXPECT_EQ(LevelIn(game.platform, MainFile), 7);
}

TEST(Saving, ThePassPhraseIsASetting) {
    FakePlatform machine;
    machine.Settings["save/passphrase"] = "Something else";
    TestGame game = TestGame::AfterTutorial(machine);
    game.SkipToLevel(2);
    EXPECT_EQ(game.Restart().mm.PlayerLevel, 2);
    // The restart above read the save while the setting was in place. Without it the default
    // phrase applies, which can't read the file, hence -1.
    game.platform.Settings.clear();
    EXPECT_EQ(LevelIn(game.platform, MainFile), -1);
}

// The first autosave is the 20th and 726th and writes just the main file. The second is the 21st:
// the backup takes 16 and its 14 moves to the second backup. The third is the 728th: the old
// backup takes the second backup's 14, and its own 12 moves to the second old backup. That leaves
// the first counter at 1 and the second at 0.
TEST(Backups, RotateOnEvery21stAndEvery728thAutosave) {
    TestGame game = TestGame::AfterTutorial(WithEveryFile());
    game.mm.PlayerLevel = 16;
    game.mm.BackupCounter = 19;
    game.mm.BackupCounter2 = 725;
    game.Run(30s);
    EXPECT_THAT(Levels(game.platform), ElementsAre(16, 14, 13, 12, 11));
    game.Run(30s);
    EXPECT_THAT(Levels(game.platform), ElementsAre(16, 16, 14, 12, 11));
    game.Run(30s);
    EXPECT_THAT(Levels(game.platform), ElementsAre(16, 16, 14, 14, 12));
    EXPECT_EQ(game.mm.BackupCounter, 1);
    EXPECT_EQ(game.mm.BackupCounter2, 0);

    // The number is padded to two digits in the file's name, and the copy holds the game at level
    // 16.
    game.mm.SS->MakeSEBackup(7);
    EXPECT_EQ(LevelIn(game.platform, "ORVAKBACKUP_SE07.text"), 16);
}

TEST(Backups, ADamagedFileNeverReplacesAGoodOne) {
    // Undamaged, both rotations would give 15, 15, 14, 14, 12. A damaged file isn't passed on:
    // with a bad backup the second backup keeps its 13, which the old backup then takes, and with
    // a bad old backup the second old backup keeps its 11. The damaged file itself is replaced
    // from a good one.
    const std::pair<std::string_view, std::vector<int>> cases[] = {
        {BackupFile, {15, 15, 13, 13, 12}},
        {OldBackupFile, {15, 15, 14, 14, 11}},
    };
    for (const auto& [damaged, levels] : cases) {
        TestGame game = TestGame::AfterTutorial(WithEveryFile());
        FileOf(game.platform, damaged) = "rubbish";
        RotateAtTheNextAutosave(game);
        game.Run(30s);
        EXPECT_EQ(Levels(game.platform), levels) << damaged;
    }

    // The old backup takes the running game instead, and the rotation doesn't set a waiting game running.
    TestGame game = TestGame::AfterTutorial(WithEveryFile());
    RotateAtTheNextAutosave(game);
    // Stops short of the autosave, so that the files can be damaged after loading but before the
    // rotation reads them.
    game.Run(28.5s);
    FileOf(game.platform, MainFile) = FileOf(game.platform, Backup2File) = "rubbish";
    game.Frame(2h);
    game.Run(2s);
    // With the main file bad, both backups stay as they are, 14 and -1. The second backup can't
    // feed the old one, so that takes level 15 from memory, after its 12 has moved on.
    EXPECT_THAT(Levels(game.platform), ElementsAre(-1, 14, -1, 15, 12));
    EXPECT_FALSE(game.mm.SS->pastLoadingScreen);
}

// A folder where the backup belongs fails every rotation: the player hears of it as of a full disk, once.
TEST(Backups, ABackupThatCantBeWrittenIsToldOnce) {
    TestGame game = TestGame::AfterTutorial(WithEveryFile());
    // Fails just the write of the backup, so the main save succeeds and the message must speak of
    // a backup.
    game.platform.FailsToWrite = [](std::string_view name) { return name == BackupFile; };
    RotateAtTheNextAutosave(game);
    game.Run(30s);
    EXPECT_EQ(game.Text("main/save-news/save-failure"),
              "A backup could not be written. Is the disk full, or something in its place?");
    EXPECT_EQ(LevelIn(game.platform, BackupFile), 14);

    // Lets the first message go before the second rotation, so that a repeated one would be seen.
    // The log still records the failure.
    game.Run(9s);
    EXPECT_FALSE(game.Shows("main/save-news/save-failure"));
    RotateAtTheNextAutosave(game);
    game.Run(30s);
    EXPECT_FALSE(game.Shows("main/save-news/save-failure")) << "told once, until a backup is written again";
    EXPECT_THAT(game.platform.LogLines, testing::Contains(HasSubstr("Copy ORVAKDATA.text to ORVAKBACKUP.text failed")));
}

TEST(Recovery, TheNewestGoodFileLoadsAndTheBadOnesAreKept) {
    // The last case enciphers properly but holds no game, so a file that merely deciphers must
    // still be refused as a save.
    const std::pair<const char*, std::function<void(std::string&)>> damages[] = {
        {"cut short", [](std::string& text) { text.resize(text.size() / 2); }},
        {"flipped bytes", [](std::string& text) { std::reverse(text.begin() + 100, text.begin() + 140); }},
        {"empty", [](std::string& text) { text.clear(); }},
        {"{}", [](std::string& text) { text = *Encipher("{}", DefaultPassPhrase); }},
    };
    for (const auto& [what, damage] : damages) {
        FakePlatform machine = WithEveryFile();
        // The damage adds up, because the machine outlives the passes and each pass damages one
        // file more. With two bad files the third loads, at level 15 - 2 = 13; with all five bad,
        // a new game starts at level 0.
        for (int bad = 1; bad <= 5; ++bad) {
            SCOPED_TRACE(std::string(what) + " up to " + std::string(Chain[bad - 1]));
            damage(FileOf(machine, Chain[bad - 1]));
            TestGame game(machine);
            EXPECT_EQ(game.mm.PlayerLevel, bad < 5 ? 15 - bad : 0);
            EXPECT_TRUE(game.Shows("damaged-save")) << "told for every copy three hours old, and for the new game";
            EXPECT_THAT(
                (std::array{game.mm.TimesBkpSaveLoaded, game.mm.TimesBkp2SaveLoaded, game.mm.TimesBkpOldSaveLoaded}),
                ElementsAre(bad == 1, bad == 2, bad == 3 || bad == 4));

            // The five files stay where they are, and each damaged one gains a copy beside it. The
            // machine here still has the files as they were before the start, so the copies can be
            // compared with them byte for byte.
            EXPECT_EQ(game.platform.Files.size(), 5u + bad);
            for (const std::string_view file : std::span(Chain).first(bad)) {
                EXPECT_EQ(game.platform.Files.at(std::string(file) + ".damaged"), FileOf(machine, file));
            }
        }
    }
}

TEST(Recovery, AnEarlierDamagedCopyIsNeitherReplacedNorRepeated) {
    FakePlatform machine;
    // The name for the damaged copy is already taken by different content, so the new copy must
    // take the next one, ending in 2. The restart meets the same bad file again and must not make
    // a third.
    machine.Files = {{"ORVAKDATA.text", "second"}, {"ORVAKDATA.text.damaged", "first"}};
    TestGame game(machine);
    EXPECT_EQ(game.mm.PlayerLevel, 0);
    EXPECT_TRUE(game.Shows("damaged-save")) << "the new game is no first start";

    machine.Files["ORVAKDATA.text.damaged2"] = "second";
    EXPECT_EQ(game.Restart().platform.Files, machine.Files);
}

TEST(Recovery, AFileThatCantBeCopiedIsMovedOrElseNotWrittenOver) {
    FakePlatform machine;
    const std::string precious = FileOf(machine, MainFile) = SaveAtLevel(40);
    // Unable to read or rename, the game can neither copy the file nor move it aside, so saving
    // must fail rather than lose level 40. Once renaming works, the file is moved out of the way
    // and the save goes through, though reading still fails.
    machine.FailsToRead = machine.FailsToRename = [](std::string_view) { return true; };
    TestGame game(machine);
    EXPECT_EQ(game.mm.SS->SaveGame(true), SaveSystem::Outcome::Failed);
    EXPECT_EQ(FileOf(game.platform, MainFile), precious);

    game.platform.FailsToRename = {};
    EXPECT_EQ(game.mm.SS->SaveGame(true), SaveSystem::Outcome::Saved);
    EXPECT_EQ(game.platform.Files["ORVAKDATA.text.damaged"], precious);
}

TEST(Recovery, TheNoticeGivesTheBackupsTimeOfSaveAndNeedsThreeTicks) {
    FakePlatform machine;
    // The expected 09:50 follows from the fake clock's start at 12:00 UTC, less 2 hours 10
    // minutes.
    FileOf(machine, BackupFile) = SaveAtLevel(9, machine.Clock - 2h - 10min);
    TestGame game(machine);
    game.Run(3s);
    EXPECT_EQ(game.Find<Label>("damaged-save/text").Text(),
              "<size=60>It seems <size=80><color=#FF4A4A><b><dangle a=0.2>something went wrong</dangle></b></color>"
              "</size> while loading your save.</size><size=36>\n\nA backup has been loaded from:\n\n</size>"
              "<size=60><color=#81FBFF><b>Saturday, 14 March 2026 09:50 UTC</b></color></size>"
              "<size=36>\n\nIt was saved 2 hours 10 minutes before this start.</size>");
    // Checks the button before each tap, so it must stay locked after one tick and after two, and
    // open only after the third. The news behind it stays out of reach until the notice is closed.
    for (const char* line : {"damaged-save/unread", "damaged-save/missing", "damaged-save/kept"}) {
        EXPECT_FALSE(game.CanTap("damaged-save/continue") || game.CanTap("news/continue"));
        EXPECT_EQ(game.Find<Image>("damaged-save/continue").Tint(), theme::Unaffordable);
        game.Tap(line);
    }
    EXPECT_EQ(game.Find<Image>("damaged-save/continue").Tint(), theme::Affordable);
    game.Tap("damaged-save/continue");
    EXPECT_TRUE(game.CanTap("news/continue"));
}

// The notice is for a copy saved more than two hours before the device's clock, whichever it is.
TEST(Recovery, TheNoticeIsForACopyMoreThanTwoHoursOld) {
    // The limit is strict: exactly two hours isn't told, one second more is. A copy dated three
    // hours ahead of the clock has a negative age and isn't told either.
    const struct {
        std::string_view File;
        std::chrono::seconds Age;
        bool Told;
    } cases[] = {
        {BackupFile, 2h + 1s, true}, {BackupFile, 2h, false},    {BackupFile, -3h, false},    {Backup2File, 5h, true},
        {OldBackupFile, 5h, true},   {OldBackup2File, 5h, true}, {PreviousFile, 1min, false}, {PreviousFile, 3h, true},
    };
    for (const auto& [file, age, told] : cases) {
        FakePlatform machine;
        FileOf(machine, file) = SaveAtLevel(9, machine.Clock - age);
        TestGame game(machine);
        EXPECT_EQ(game.mm.PlayerLevel, 9) << file;
        EXPECT_EQ(game.Shows("damaged-save"), told) << file << " saved " << age.count() << " s before";
    }
}

// Each save keeps the main file's game beside it, so that a main file damaged after its write costs that one save,
// however young the backups.
TEST(Recovery, ADamagedMainFileCostsOneSave) {
    const std::pair<const char*, std::function<void(FakePlatform&)>> damages[] = {
        {"cut in half", [](FakePlatform& m) { FileOf(m, MainFile).resize(FileOf(m, MainFile).size() / 2); }},
        {"emptied", [](FakePlatform& m) { FileOf(m, MainFile).clear(); }},
        {"a folder in its place",
         [](FakePlatform& m) { m.FailsToRead = [](std::string_view f) { return f == MainFile; }; }},
    };
    for (const auto& [what, damage] : damages) {
        SCOPED_TRACE(what);
        FakePlatform machine = WithEveryFile();
        {
            TestGame game(machine);
            game.PassStartUp();
            game.mm.PlayerLevel = 20;
            ASSERT_EQ(game.mm.SS->SaveGame(true), SaveSystem::Outcome::Saved);
            game.mm.PlayerLevel = 21;
            game.Run(30s);
            EXPECT_EQ(LevelIn(game.platform, MainFile), 21);
            EXPECT_EQ(LevelIn(game.platform, PreviousFile), 20);
            machine = game.platform;
        }
        damage(machine);
        TestGame game(machine);
        EXPECT_EQ(game.mm.PlayerLevel, 20);
        EXPECT_FALSE(game.Shows("damaged-save")) << "saved moments ago";
        EXPECT_EQ(game.platform.Files.count("ORVAKDATA.text.damaged"), 1u);
    }
}

TEST(Recovery, WithEveryFileDamagedTheNewestEventBackupLoads) {
    FakePlatform machine = WithEveryFile();
    for (const std::string_view file : Chain) FileOf(machine, file) = "rubbish";
    FileOf(machine, SEBackupFile(3)) = SaveAtLevel(7, machine.Clock - 5h);
    FileOf(machine, SEBackupFile(12)) = SaveAtLevel(9, machine.Clock - 4h);
    // The highest number is unreadable and must be passed over. Of the other two, number 12, saved
    // four hours before 12:00, is the newest, which gives the 08:00 in the notice.
    FileOf(machine, SEBackupFile(13)) = "rubbish";
    TestGame game(machine);
    EXPECT_EQ(game.mm.PlayerLevel, 9);
    EXPECT_THAT(
        game.Find<Label>("damaged-save/text").Text(),
        HasSubstr(
            "A backup has been loaded from:\n\n</size><size=60><color=#81FBFF><b>Saturday, 14 March 2026 08:00 UTC"));
}

// Cut short, as by a crash while it was written.
void CutShort(FakePlatform& machine, std::string_view file) {
    FileOf(machine, file).resize(FileOf(machine, file).size() / 3);
}

// With the main file, the previous one and both backups damaged, the youngest of what is left loads, an event's
// backup as well as an old backup: the old backup saved 5.6 hours ago, the second 12, and the event's as given.
TEST(Recovery, TheNewestCopyThatReadsLoadsWhateverItsKind) {
    // The old backup is 336 minutes old. An event's backup of 84 minutes is younger, so level 39
    // loads; one of 7 hours, or 420 minutes, is older, so level 11 does.
    const struct {
        std::chrono::minutes EventBackupAge;
        int Level;
    } cases[] = {{84min, 39}, {7h, 11}};
    for (const auto& [eventAge, level] : cases) {
        SCOPED_TRACE(eventAge.count());
        FakePlatform machine = WithEveryFile();
        FileOf(machine, PreviousFile) = SaveAtLevel(16, machine.Clock - 10min);
        FileOf(machine, OldBackupFile) = SaveAtLevel(11, machine.Clock - 336min);
        FileOf(machine, OldBackup2File) = SaveAtLevel(10, machine.Clock - 12h);
        FileOf(machine, SEBackupFile(39)) = SaveAtLevel(39, machine.Clock - eventAge);
        // A high level with an age of 30 hours, so that choosing by level or by number instead of
        // by age wouldn't go unnoticed in the second case.
        FileOf(machine, SEBackupFile(38)) = SaveAtLevel(38, machine.Clock - 30h);
        CutShort(machine, MainFile);
        CutShort(machine, PreviousFile);
        FileOf(machine, BackupFile)[40] ^= 0x20;     // a bit gone wrong
        FileOf(machine, Backup2File).erase(100, 1);  // a byte lost

        TestGame game(machine);
        EXPECT_EQ(game.mm.PlayerLevel, level);
        EXPECT_EQ(game.mm.TimesBkpOldSaveLoaded, level == 11);
        for (const std::string_view file : {MainFile, PreviousFile, BackupFile, Backup2File})
            EXPECT_TRUE(game.platform.Files.contains(std::string(file) + ".damaged")) << file;
        // At the next save it becomes the previous file, which the next damage falls back on.
        game.mm.PlayerLevel = 50;
        ASSERT_EQ(game.mm.SS->SaveGame(true), SaveSystem::Outcome::Saved);
        // The previous file must hold the game that was loaded, 39 or 11, and neither the damaged
        // main file nor the level 50 just saved.
        EXPECT_EQ(LevelIn(game.platform, PreviousFile), level);
    }
}

// Whatever copy stands in, however old, the player learns from when; and a game that no copy of could be read is told
// as lost, not begun as a first start.
TEST(Recovery, ThePlayerIsToldOfAnOldCopyAndOfAGameLost) {
    FakePlatform machine = WithEveryFile();
    for (const std::string_view file : Chain) machine.Files.erase(std::string(file));
    // The only file left is the last in the chain, so the search must go all the way down and
    // still tell its age.
    FileOf(machine, OldBackup2File) = SaveAtLevel(10, machine.Clock - (11h + 54min));
    {
        TestGame game(machine);
        EXPECT_EQ(game.mm.PlayerLevel, 10);
        ASSERT_TRUE(game.Shows("damaged-save"));
        EXPECT_THAT(game.Text("damaged-save/text"), HasSubstr("It was saved 11 hours 54 minutes before this start."));
    }

    // The first game worked on its own copy of the machine, so this damages the same lone backup
    // again from its untouched state. The bad main file shows that there once was a game, which
    // sets this apart from a first start.
    CutShort(machine, OldBackup2File);
    FileOf(machine, MainFile) = "rubbish";
    TestGame game(machine);
    EXPECT_EQ(game.mm.PlayerLevel, 0);
    ASSERT_TRUE(game.Shows("damaged-save"));
    EXPECT_THAT(game.Text("damaged-save/text"), HasSubstr("No copy of it could be read, so a new game has begun."));

    EXPECT_FALSE(TestGame().Shows("damaged-save")) << "a machine that never had a game has nothing to be told";
}

}  // namespace
}  // namespace orvak
