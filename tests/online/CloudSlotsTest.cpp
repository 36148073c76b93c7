#include "harness/ServerLink.h"
#include "online/CloudRecords.h"
#include "save/SaveSystem.h"
#include "support/AgainstServer.h"
#include "support/Saves.h"

namespace orvak {
namespace {

using namespace std::chrono;

struct CloudSlots : AgainstServer {
    void SetUp() override {
        AgainstServer::SetUp();
        game.SkipToLevel(21);
        SignIn(game, "bo@example.org");
    }
    // The six reads are joined a frame after the last answer.
    void Settle() {
        game.AwaitServer();
        game.Run(0.1s);
    }
    void OpenSlots() {
        game.Tap("main/settings");
        game.Tap("settings/slots");
    }
    std::string Row(int slot, std::string_view figure) {
        return game.Text(fmt::format("save-slots/cloud/cloud-{}/{}", slot, figure));
    }
    void Confirm(int slot, std::string_view action) {
        game.Tap(fmt::format("save-slots/cloud/cloud-{}/{}", slot, action));
        game.Tap(action == "save" ? "overwrite-cloud-slot/yes" : "load-cloud-slot/yes");
        Settle();
    }

    TestGame game{Machine()};
    MM& mm = game.mm;
};

TEST_F(CloudSlots, SixSlotsAreReadAtOnceAndOneThatFailsKeepsItsRow) {
    for (int slot = 1; slot <= 6; ++slot) {
        const std::string name = fmt::format("slot{}", slot);
        // Slot N was saved N days after the 14th of November 2023 at 22:13, at level 10 + N.
        const DataSlots summary{.Date = 1'700'000'000 + slot * 86'400, .Lvl = 10 + slot, .DC = 1000 * slot};
        Store(game, name, "save_display", slot == 4 ? "{garbled" : ToJson(summary));
        Store(game, name, "save_all", GameAtLevel(10 + slot));
    }
    OpenSlots();
    EXPECT_TRUE(game.Shows("save-slots/cloud/cloud-busy"));
    Settle();
    EXPECT_FALSE(game.Shows("save-slots/cloud/cloud-busy"));
    EXPECT_EQ(Row(1, "date"), "11-15-2023");
    EXPECT_EQ(Row(1, "level"), "11");
    EXPECT_EQ(Row(3, "data-cubes"), "e3,000");
    EXPECT_EQ(Row(6, "date"), "11-20-2023");
    EXPECT_EQ(Row(4, "date"), "NOT READ YET") << "not known to be empty";
    EXPECT_EQ(Row(4, "data-cubes"), "\u2013");
    EXPECT_FALSE(game.CanTap("save-slots/cloud/cloud-4/load"));
    EXPECT_THAT(game.Text("save-slots/cloud/cloud-note"),
                testing::StartsWith("1 of the slots couldn't be read, and show what was last read."));

    Confirm(5, "load");
    EXPECT_EQ(mm.PlayerLevel, 15);
    EXPECT_EQ(LevelIn(game.platform, MainFile), 15) << "on the device as it lands";
    EXPECT_TRUE(game.Shows("cloud-slot-success"));
    game.Run(1.6s);
    EXPECT_FALSE(game.Shows("save-slots") || game.Shows("settings"));
}

TEST_F(CloudSlots, ASaveRefillsItsRowOnceTheSlotHoldsItAndOneThatFailsSaysSoAndKeepsTheRow) {
    OpenSlots();
    Settle();
    for (int slot = 1; slot <= 6; ++slot) EXPECT_EQ(Row(slot, "date"), "EMPTY");
    EXPECT_FALSE(game.CanTap("save-slots/cloud/cloud-2/load"));

    mm.TimeOfSave = sys_seconds(1'700'000'000s);
    Confirm(2, "save");
    EXPECT_EQ(Row(2, "date"), "11-14-2023");
    EXPECT_EQ(Row(2, "level"), "21");
    EXPECT_TRUE(game.CanTap("save-slots/cloud/cloud-2/load"));
    EXPECT_EQ(ReadDataSlots(*Stored(game, "slot2", "save_display"))->Lvl, 21);

    // A save that fails leaves the row as the slot is, and says that nothing reached the cloud.
    server.Kill();
    mm.PlayerLevel = 22;
    Confirm(3, "save");
    EXPECT_EQ(Row(3, "date"), "EMPTY");
    EXPECT_FALSE(game.CanTap("save-slots/cloud/cloud-3/load"));
    EXPECT_TRUE(game.Shows("cloud-slot-failure"));
    EXPECT_EQ(game.Text("cloud-slot-failure/text"), "UNABLE TO SAVE to cloud slot 3.");
    EXPECT_EQ(game.Text("save-slots/cloud/cloud-note"),
              "Cloud slot 3 wasn't saved, and keeps what it had. The server can't be reached. Check the connection, "
              "then try again.");
    EXPECT_THAT(game.platform.LogLines, testing::Contains(testing::StartsWith("slot3 Cloudsave failed!")));
    Confirm(2, "save");
    EXPECT_EQ(Row(2, "level"), "21") << "a failed save over a slot with a game keeps its row too";

    // The slot's game is the one just saved, read no more from the server, and it is on the device as it lands.
    Confirm(2, "load");
    EXPECT_EQ(mm.PlayerLevel, 21);
    EXPECT_EQ(LevelIn(game.platform, MainFile), 21);
    EXPECT_TRUE(game.Shows("cloud-slot-success"));
}

// An account whose objects take all that the server keeps for one: a save into an empty slot is refused, and the
// note says so in the game's words, not the server's.
TEST_F(CloudSlots, ASaveIntoASlotOfAnAccountWhoseCloudIsFullSaysSoAndKeepsTheRow) {
    OpenSlots();
    Settle();
    // As an operator would find it: the account's objects at the server's bound, 64 MiB.
    ASSERT_TRUE(
        server.Sql("UPDATE stored_bytes SET bytes = 67108864 WHERE owner = '" + mm.Auth->session->UserId + "'"));
    Confirm(3, "save");
    EXPECT_EQ(Row(3, "date"), "EMPTY");
    EXPECT_EQ(game.Text("cloud-slot-failure/text"), "UNABLE TO SAVE to cloud slot 3.");
    EXPECT_EQ(game.Text("save-slots/cloud/cloud-note"),
              "Cloud slot 3 wasn't saved, and keeps what it had. That is more than the cloud keeps for an account.");
    EXPECT_FALSE(Stored(game, "slot3", "save_all"));
}

// A slot whose game the save system can't read says that the load failed, and the game plays on untouched.
TEST_F(CloudSlots, ASlotWhoseGameCantBeReadFailsToLoadAndLeavesTheGame) {
    Store(game, "slot5", "save_display", ToJson(DataSlots{.Date = 1'700'000'000, .Lvl = 15}));
    Store(game, "slot5", "save_all", R"({"K0":{"a":)");
    OpenSlots();
    Settle();
    mm.SS->pastLoadingScreen = false;  // production waits, and the game is compared as a save would keep it
    const std::string before = EncodeDocument(mm.State()).Json;
    Confirm(5, "load");
    EXPECT_EQ(EncodeDocument(mm.State()).Json, before);
    EXPECT_FALSE(game.Shows("cloud-slot-success"));
    EXPECT_TRUE(game.Shows("cloud-slot-failure"));
    EXPECT_THAT(game.Text("cloud-slot-failure/text"), testing::StartsWith("UNABLE TO LOAD"));
    game.Run(1.6s);
    EXPECT_TRUE(game.Shows("save-slots")) << "the panel stays open";
}

// Rows that couldn't be read aren't known to be empty: a save into one asks as over a game that may be there.
TEST_F(CloudSlots, ASaveIntoASlotThatCouldntBeReadAsksAboutItAsUnknownNeverAsEmpty) {
    Store(game, "slot1", "save_display", ToJson(DataSlots{.Date = 1'700'000'000, .Lvl = 12}));
    Store(game, "slot1", "save_all", GameAtLevel(12));
    server.Kill();
    OpenSlots();
    Settle();
    ASSERT_EQ(Row(1, "date"), "NOT READ YET");
    server.Restart();
    ASSERT_TRUE(server.Running()) << server.Trouble();
    game.Tap("save-slots/cloud/cloud-1/save");
    EXPECT_EQ(game.Text("overwrite-cloud-slot/title"), "OVERWRITE?");
    EXPECT_THAT(game.Text("overwrite-cloud-slot/question"), testing::Not(testing::HasSubstr("empty")));
    EXPECT_THAT(game.Text("overwrite-cloud-slot/question"), testing::HasSubstr("isn't known"));
    game.Tap("overwrite-cloud-slot/cancel");
    EXPECT_EQ(ReadDataSlots(*Stored(game, "slot1", "save_display"))->Lvl, 12);
}

// The server stores a slot's save, but the answer is spoiled on the way: the slot may hold it, and says so.
TEST_F(CloudSlots, ASlotSaveWhoseAnswerWasSpoiledMayHaveSaved) {
    OpenSlots();
    Settle();
    static_cast<ServerLink&>(*game.platform.Online).SpoilAnswers(ServerLink::Spoil::ProxyError, 1);
    Confirm(4, "save");
    EXPECT_EQ(game.Text("cloud-slot-failure/text"), "NO CLEAR ANSWER: cloud slot 4 may have saved.");
    EXPECT_EQ(Row(4, "date"), "NOT READ YET");
    EXPECT_EQ(ReadDataSlots(*Stored(game, "slot4", "save_display"))->Lvl, 21) << "the server has it";
}

TEST_F(CloudSlots, AServerThatDiesDuringTheReadsLeavesTheRowsAndThePlay) {
    OpenSlots();
    mm.TimeOfSave = sys_seconds(1'700'000'000s);  // after the save that opening the settings makes
    Settle();
    Confirm(1, "save");
    game.Tap("save-slots/close");
    game.Tap("settings/slots");
    server.Kill();
    Settle();
    EXPECT_FALSE(game.Shows("save-slots/cloud/cloud-busy"));
    EXPECT_EQ(Row(1, "date"), "11-14-2023");
    const BD before = mm.A_Amt();
    game.Run(2s);
    EXPECT_GT(mm.A_Amt(), before);
}

// Opened while the server is down, a slot that holds a game isn't shown as empty; once read, a row keeps what it read
// through the next time the cloud can't be reached, and the line above the rows says why.
TEST_F(CloudSlots, WhileTheCloudCantBeReachedTheRowsSaySoAndKeepWhatTheyRead) {
    Store(game, "slot2", "save_display", ToJson(DataSlots{.Date = 1'700'000'000 + 86'400, .Lvl = 12}));
    Store(game, "slot2", "save_all", GameAtLevel(12));
    const auto reopen = [&] {
        if (game.Shows("save-slots")) game.Tap("save-slots/close");
        if (!game.Shows("settings")) game.Tap("main/settings");
        game.Tap("settings/slots");
        Settle();
    };
    server.Kill();
    reopen();
    EXPECT_EQ(Row(2, "date"), "NOT READ YET");
    EXPECT_EQ(Row(2, "level"), "\u2013");
    EXPECT_EQ(game.Text("save-slots/cloud/cloud-note"),
              "The slots couldn't be read, so they show what was last read. The server can't be reached. Check the "
              "connection, then try again.");

    server.Restart();
    ASSERT_TRUE(server.Running()) << server.Trouble();
    reopen();
    EXPECT_EQ(Row(2, "date"), "11-15-2023");
    EXPECT_EQ(Row(1, "date"), "EMPTY");
    EXPECT_FALSE(game.Shows("save-slots/cloud/cloud-note"));

    server.Kill();
    reopen();
    EXPECT_EQ(Row(2, "date"), "11-15-2023");
    EXPECT_EQ(Row(2, "level"), "12");
    EXPECT_EQ(Row(1, "date"), "EMPTY") << "read empty, and so known to be";
    EXPECT_EQ(game.Text("save-slots/cloud/cloud-note"),
              "The slots couldn't be read, so they show what was last read. The server can't be reached. Check the "
              "connection, then try again.");
    game.Tap("save-slots/cloud/cloud-2/load");
    game.Tap("load-cloud-slot/yes");
    EXPECT_EQ(mm.PlayerLevel, 12) << "the game as last read";
}

TEST(CloudSlotsOffline, WithoutAServerOrASignInTheRowsSayWhyAndWait) {
    const auto note = [](std::map<std::string, std::string, std::less<>> settings) {
        FakePlatform machine;
        machine.Settings = std::move(settings);
        TestGame game(std::move(machine));
        game.SkipToLevel(5);
        game.Tap("main/settings");
        game.Tap("settings/slots");
        game.Run(0.1s);
        EXPECT_FALSE(game.CanTap("save-slots/cloud/cloud-1/save"));
        EXPECT_FALSE(game.Shows("save-slots/cloud/cloud-busy"));
        return game.Text("save-slots/cloud/cloud-note");
    };
    EXPECT_EQ(note({}), "No server is set: settings.ini names no server host.");
    EXPECT_EQ(note({{"server/host", "127.0.0.1"}, {"server/port", "80a"}}),
              "The server's port \"80a\" isn't a whole number from 1 to 65535.");
    EXPECT_EQ(note({{"server/host", "127.0.0.1"}, {"server/port", "7350"}}),
              "Sign in to your account in the settings to keep six copies there.");
}

}  // namespace
}  // namespace orvak
