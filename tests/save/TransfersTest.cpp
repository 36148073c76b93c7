/*
 * Plays simulated games through their menus to check how saves travel by clipboard, slot and
 * cloud, and what is left when a text is refused or a file operation fails. The fixture's tests
 * start from a game at level 7; the last test builds its own games over prepared files. An import
 * goes in stages: its answer shows and the main file is written first, the running game is
 * replaced later, and the start-up screens follow. The tests therefore step the clock between
 * checks and use distinct player levels to tell which game is where.
 */
#include <gmock/gmock.h>

#include "support/Saves.h"

namespace orvak {
namespace {

struct Transfers : testing::Test {
    void Open(std::string_view entry) {
        game.Tap("main/settings");
        game.Tap(entry);
    }
    // Needs the import-export menu open. The second it runs is enough for the answer to show, but
    // a successful import is then still pending: its file is written and the old game is not yet
    // replaced.
    void Import(std::string_view text) {
        game.Tap("import-export/import");
        game.Type("paste-save/text", text);
        game.Tap("paste-save/load");
        game.Run(1s);
    }
    // Overwrites the amount with zero first, so anything above zero two seconds later was produced
    // in that time. Callers also rely on those two seconds passing.
    bool PlaysOn() {
        mm.A_Amt() = 0;
        game.Run(2s);
        return mm.A_Amt() > 0;
    }

    // Must stay declared before mm, which binds to a member of it: members are initialised in the
    // order of their declaration.
    TestGame game = TestGame::AtLevel(7);
    MM& mm = game.mm;
};

TEST_F(Transfers, AnExportWrappedByAnEmailImportsElsewhere) {
    TestGame other = TestGame::AtLevel(21);
    other.mm.Cash_Amt = 5e40;
    other.Tap("main/settings");
    other.Tap("settings/transfer");
    other.Tap("import-export/export");
    EXPECT_EQ(other.Text("save-success"), "Save Data copied to Clipboard!");
    const std::string exported = other.platform.ClipboardText;

    Open("settings/transfer");
    // Leading spaces, a line break after 70 characters and a trailing tab and space stand for what
    // a mail program adds. The main file must equal the bare export, so the whitespace has to go
    // before the text is stored.
    Import("  " + exported.substr(0, 70) + "\r\n" + exported.substr(70) + "\t ");
    EXPECT_EQ(game.Text("save-success"), "Load Complete!");
    EXPECT_EQ(FileOf(game.platform, MainFile), exported);

    game.Run(1.5s);
    EXPECT_FALSE(game.Shows("settings") || game.Shows("import-export") || game.Shows("paste-save"));
    game.PassStartUp();
    EXPECT_EQ(mm.PlayerLevel, 21);
    EXPECT_EQ(mm.Cash_Amt, 5e40);
    EXPECT_TRUE(game.CanTap("main/settings"));
    EXPECT_TRUE(PlaysOn());
}

TEST_F(Transfers, ARefusedImportChangesNothing) {
    Open("settings/transfer");
    // Enciphered with the default pass phrase, these texts are refused for what their JSON holds
    // rather than for failing to decipher.
    const auto enciphered = [](std::string_view json) { return *Encipher(json, DefaultPassPhrase); };
    const auto files = game.platform.Files;
    // Set in memory after the files were copied, so a refusal that reloaded a stored game would
    // show as another amount.
    mm.Cash_Amt = 77;
    // A version or a name alone, which would have loaded as a game at level 0.
    for (const std::string& text : {std::string("hello"), SaveAtLevel(21).substr(0, 4000), enciphered("{}"),
                                    enciphered(R"({"K0":{"a":5,"b":3},"U8":{"l":"high"}})"),
                                    enciphered(R"({"GV":"v1.2.3"})"), enciphered(R"({"name":"x"})")}) {
        Import(text);
        EXPECT_EQ(game.Text("save-failure"), "Error / Invalid Data!");
        // The two seconds in here also let the failed import's panel close, which brings back the
        // menu that the next round's Import taps.
        EXPECT_TRUE(PlaysOn());
        EXPECT_EQ(mm.Cash_Amt, 77);
        EXPECT_EQ(game.platform.Files, files);
    }
}

TEST_F(Transfers, AnEmptyFieldOrATextThatIsNoSaveIsAnsweredInWords) {
    Open("settings/transfer");
    game.Tap("import-export/import");
    game.Tap("paste-save/load");
    EXPECT_EQ(game.Text("paste-save/status"), "Paste an exported text into the field first.");
    EXPECT_TRUE(game.Shows("paste-save"));
    EXPECT_FALSE(game.Shows("loading"));

    game.Type("paste-save/text", "my save, I think");
    game.Tap("paste-save/load");
    EXPECT_FALSE(game.Shows("paste-save/status")) << "the old answer goes as the new import begins";
    game.Run(1s);
    EXPECT_TRUE(game.Shows("save-failure"));
    EXPECT_THAT(game.Text("paste-save/status"), testing::StartsWith("That text is not a saved game"));
    // Once the paste panel has closed by itself, the reason has to be readable on the menu beneath
    // it.
    game.Run(2s);
    EXPECT_FALSE(game.Shows("paste-save") || game.Shows("save-failure"));
    EXPECT_THAT(game.Text("import-export/refusal"), testing::StartsWith("That text is not a saved game"));
    EXPECT_THAT(game.platform.LogLines, testing::Contains(testing::StartsWith("The import was refused: ")));

    game.Back();
    game.Tap("settings/transfer");
    EXPECT_FALSE(game.Shows("import-export/refusal")) << "a menu opened afresh has nothing to explain";
}

// The field holds no more than an import can be: a longer text is let go at once, pasted or typed.
TEST_F(Transfers, ATextLongerThanAnySaveIsRefusedAtOnce) {
    Open("settings/transfer");
    game.Tap("import-export/import");
    game.Type("paste-save/text", "kept");
    game.platform.ClipboardText = std::string(10 << 20, 'A');
    game.Tap("paste-save/paste");
    EXPECT_THAT(game.Text("paste-save/status"), testing::StartsWith("That text is longer than any saved game"));
    EXPECT_EQ(game.Find<TextField>("paste-save/text").Text(), "kept");

    // The limit is inclusive: one byte more leaves the field as it was, and exactly
    // MaxSaveTextBytes replaces its text.
    game.Type("paste-save/text", std::string(MaxSaveTextBytes + 1, 'A'));
    EXPECT_EQ(game.Find<TextField>("paste-save/text").Text(), "kept");
    game.Type("paste-save/text", std::string(MaxSaveTextBytes, 'A'));
    EXPECT_EQ(game.Find<TextField>("paste-save/text").Text().size(), MaxSaveTextBytes);
    EXPECT_FALSE(game.Shows("loading"));
}

// A text that was too long left the field empty: a tap on load says why, not that nothing was pasted.
TEST_F(Transfers, ALoadAfterATextTooLongSaysItWasTooLong) {
    Open("settings/transfer");
    game.Tap("import-export/import");
    for (const bool pasted : {true, false}) {
        SCOPED_TRACE(pasted ? "pasted" : "typed");
        if (pasted) {
            game.platform.ClipboardText = std::string(MaxSaveTextBytes + 1, 'A');
            game.Tap("paste-save/paste");
        } else {
            game.Type("paste-save/text", std::string(MaxSaveTextBytes + 1, 'A'));
        }
        game.Tap("paste-save/load");
        EXPECT_THAT(game.Text("paste-save/status"), testing::StartsWith("That text is longer than any saved game"));
        EXPECT_FALSE(game.Shows("loading"));
    }

    // Once something is typed, an empty field is only empty again.
    game.Type("paste-save/text", "x");
    // Typing the x ends the memory of the refused text, so emptying the field now leads to the
    // ordinary answer.
    game.Type("paste-save/text", "");
    game.Tap("paste-save/load");
    EXPECT_EQ(game.Text("paste-save/status"), "Paste an exported text into the field first.");
}

// A new game imported over one further on keeps that one where no rotation reaches it.
TEST_F(Transfers, AGameReplacedByOneLessFarOnIsKept) {
    Open("settings/transfer");
    Import(SaveAtLevel(2));
    EXPECT_EQ(game.Text("save-success"), "Load Complete!");
    EXPECT_EQ(LevelIn(game.platform, ReplacedFile), 7);
    game.Run(1.5s);
    game.PassStartUp();
    EXPECT_EQ(mm.PlayerLevel, 2);
    // Moves both counters on so that a rotation reaches the oldest backup within the next 35
    // seconds. The check on OldBackupFile proves that it did; without it, an untouched
    // ReplacedFile would show nothing.
    mm.BackupCounter = 20;
    mm.BackupCounter2 = 727;
    game.Run(35s);
    EXPECT_EQ(LevelIn(game.platform, OldBackupFile), 2);
    EXPECT_EQ(LevelIn(game.platform, ReplacedFile), 7);
}

TEST_F(Transfers, WithAFullDiskAnExportStillFillsTheClipboard) {
    Open("settings/transfer");
    game.platform.FailsToWrite = [](std::string_view) { return true; };
    game.Tap("import-export/export");
    // The clipboard must hold a text that deciphers, even though the failed write makes the game
    // report a failure.
    EXPECT_TRUE(mm.SS->Files.DecryptSaveString(game.platform.ClipboardText));
    EXPECT_TRUE(game.Shows("save-failure") && !game.Shows("save-success"));
    EXPECT_TRUE(PlaysOn());
}

TEST_F(Transfers, WhileALoadIsPendingNothingElseIsDone) {
    Open("settings/transfer");
    Import(SaveAtLevel(21));
    // Copied after the import has written its file, so the later comparison catches changes made
    // by the calls below and not the import's own.
    const auto files = game.platform.Files;
    EXPECT_THROW(game.Back(), std::runtime_error);
    mm.SS->ExportSaveGame();
    mm.SS->SaveToSlot(1);
    mm.SS->Run(mm.SS->ImportSaveDataCoroutine("rubbish", 1s));
    // The document is a valid one, so the refusal comes from the pending load and not from the
    // content.
    EXPECT_FALSE(mm.SS->LoadByCloud(EncodeDocument(mm).Json));

    // Nothing is produced while the load is pending or at start-up. These two seconds also carry
    // the load through to the news screen checked below.
    EXPECT_FALSE(PlaysOn());
    EXPECT_EQ(game.platform.Files, files);
    EXPECT_TRUE(game.Shows("news"));
}

TEST_F(Transfers, ASlotShowsWhatItHoldsAndAsksBeforeItReplacesAnything) {
    mm.DC_Amt = BD(1.5, 123);
    mm.BaseTasksDone = 1200;
    // A file that holds no readable save: the slot is shown as EMPTY, yet saving there still asks
    // before replacing it.
    FileOf(game.platform, SlotFile(5)) = "rubbish";
    Open("settings/slots");
    game.Tap("save-slots/3/save");
    EXPECT_EQ(game.Text("save-slots/3/date"), "Mar-14-2026");
    EXPECT_EQ(game.Text("save-slots/3/data-cubes"), "e123");
    EXPECT_EQ(game.Text("save-slots/3/tasks"), "1,200");

    // An empty slot's Load stays in its place, covered.
    EXPECT_EQ(game.Text("save-slots/5/date"), "EMPTY");
    EXPECT_TRUE(game.Shows("save-slots/5/load"));
    EXPECT_FALSE(game.CanTap("save-slots/5/load"));
    game.Tap("save-slots/5/save");
    // Going back from the question counts as a no, so the file keeps its text.
    game.Back();
    EXPECT_EQ(FileOf(game.platform, SlotFile(5)), "rubbish");

    // Slot 3 was saved at level 7, so raising the running game to 8 lets the load at the end be
    // told from no load.
    mm.PlayerLevel = 8;
    game.Tap("save-slots/5/save");
    game.Tap("overwrite-slot/yes");
    EXPECT_EQ(game.Text("save-slots/5/level"), "8");

    game.Tap("save-slots/3/load");
    game.Tap("load-slot/yes");
    game.Run(2.5s);
    game.PassStartUp();
    EXPECT_EQ(mm.PlayerLevel, 7);
    EXPECT_EQ(LevelIn(game.platform, MainFile), 7);
}

TEST_F(Transfers, ACloudLoadSaysWhetherItWorked) {
    GameState cloud = mm;
    cloud.PlayerLevel = 30;
    EXPECT_FALSE(mm.SS->LoadByCloud(""));
    EXPECT_TRUE(PlaysOn());
    // Unlike an import, a cloud load has replaced the game by the time the call returns, so the
    // level is checked without running the clock.
    EXPECT_TRUE(mm.SS->LoadByCloud(EncodeDocument(cloud).Json));
    EXPECT_EQ(mm.PlayerLevel, 30);
    EXPECT_TRUE(game.Shows("news"));
}

// Runs each job again and again, with its first file operation failing, then its second, and so on.
TEST(FailingFiles, WhicheverOperationFailsTheOldGameOrTheNewOneLoads) {
    // Taps only what can be tapped, because a failed operation may leave a button covered or a
    // question unasked, and the round must still go on to its checks.
    const auto slots = [](TestGame& game, const char* button, const char* answer) {
        for (const char* path : {"main/settings", "settings/slots", button, answer}) {
            if (game.CanTap(path)) game.Tap(path);
        }
    };
    const std::pair<const char*, std::function<void(TestGame&)>> jobs[] = {
        {"save", [](TestGame& game) { game.mm.SS->SaveGame(true); }},
        {"rotation", [](TestGame& game) { game.mm.SS->CreateBackupSave(), game.mm.SS->CreateOldBackupSave(); }},
        {"slot save", [&](TestGame& game) { slots(game, "save-slots/1/save", "overwrite-slot/yes"); }},
        {"slot load", [&](TestGame& game) { slots(game, "save-slots/1/load", "load-slot/yes"); }},
        {"import", [](TestGame& game) { game.mm.SS->Run(game.mm.SS->ImportSaveDataCoroutine(SaveAtLevel(12), 1s)); }},
    };
    FakePlatform machine;
    // Levels mark the origin of a game: 10 is in the stored files, 11 is the running game, and 12
    // is in the slot and the imported text.
    for (const std::string_view file : {MainFile, BackupFile, Backup2File, OldBackupFile}) {
        FileOf(machine, file) = SaveAtLevel(10);
    }
    FileOf(machine, SlotFile(1)) = SaveAtLevel(12);

    for (const auto& [name, job] : jobs) {
        // The first round counts the operations, and fails none: a failure can cut the job short.
        for (int failing = 0, operations = 0; failing <= operations; ++failing) {
            SCOPED_TRACE(std::string(name) + ", operation " + std::to_string(failing));
            TestGame game = TestGame::AfterTutorial(machine);
            game.mm.PlayerLevel = 11;
            int done = 0;
            // Reads and writes share one counter, set up after the game has loaded so that its own
            // start is not counted. Equality fails a single operation per round: with failing at
            // 3, the third fails and the fourth works again. At 0 none fails, as the counter is at
            // least 1 when compared.
            game.platform.FailsToRead =
                game.platform.FailsToWrite = [&](std::string_view) { return ++done == failing; };
            job(game);
            game.Run(2.5s);
            // Taken off before the checks, so that neither they nor the play that follows meet a
            // failure.
            game.platform.FailsToRead = game.platform.FailsToWrite = {};
            if (failing == 0) operations = done;
            // With a count of zero the loop would end after its first round, having tested no
            // failure.
            ASSERT_GT(operations, 0);

            // Whatever failed, each file must still read as one of the known games, the lowest of
            // which is at level 10.
            for (const auto& [file, text] : game.platform.Files) EXPECT_GE(LevelIn(game.platform, file), 10) << file;
            // Memory and main file must agree: either both hold the level 12 game or neither does.
            EXPECT_EQ(game.mm.PlayerLevel == 12, LevelIn(game.platform, MainFile) == 12);
            // A load that went through ends at the start-up screens, while a job that failed or
            // loads nothing leaves the game in play. Production must run in both cases.
            if (game.Shows("news")) game.PassStartUp();
            game.mm.A_Amt() = 0;
            game.Run(1s);
            EXPECT_GT(game.mm.A_Amt(), 0);
        }
    }
}

}  // namespace
}  // namespace orvak
