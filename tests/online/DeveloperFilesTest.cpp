#include <gmock/gmock.h>

#include "online/Bans.h"
#include "online/CloudRecords.h"
#include "save/SaveSystem.h"
#include "support/AgainstServer.h"

// A developer build's way in and out of a plain save text, through the data folder's bare file names.

namespace orvak {
namespace {

TEST(DeveloperFiles, TheGameGoesOutAsItsPlainTextAndComesBackFromEitherInjector) {
    TestGame game = TestGame::AfterTutorial();
    MM& mm = game.mm;
    mm.Bans->SaveJsonFile();
    const std::string written = game.platform.Files.at("Output.text");
    EXPECT_EQ(written, mm.SS->CreateSimpleSaveString() + "\n");

    game.platform.Files["Injector.text"] = GameAtLevel(33) + "\nwhat follows the first line is left\n";
    mm.Bans->ClickLoadByDeSerialization();
    EXPECT_EQ(mm.PlayerLevel, 33);

    game.platform.Files["BackupInjector.text"] = ToJson(BackupData{GameAtLevel(44), "2026-03-14T12:00:00.0000000Z"});
    mm.Bans->isBackup = true;
    mm.Bans->ClickLoadByDeSerialization();
    EXPECT_EQ(mm.PlayerLevel, 44);

    // Neither a text that isn't a game, nor a missing file, touches the game.
    game.platform.Files["BackupInjector.text"] = GameAtLevel(55);  // a game, but not a backup record
    mm.Bans->ClickLoadByDeSerialization();
    mm.Bans->isBackup = false;
    game.platform.Files["Injector.text"] = "{\"not\":\"a game\"}";
    mm.Bans->ClickLoadByDeSerialization();
    game.platform.Files.erase("Injector.text");
    mm.Bans->ClickLoadByDeSerialization();
    EXPECT_EQ(mm.PlayerLevel, 44);
}

}  // namespace
}  // namespace orvak
