#include "online/CloudRecords.h"
#include "support/AgainstServer.h"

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
                testing::StartsWith("1 of the slots could not be read, and show"));

    Confirm(5, "load");
    EXPECT_EQ(mm.PlayerLevel, 15);
    EXPECT_TRUE(game.Shows("cloud-slot-success"));
    game.Run(1.6s);
    EXPECT_FALSE(game.Shows("save-slots") || game.Shows("settings"));
}

TEST_F(CloudSlots, ASaveRefillsItsRowEvenWhenItFailsAndALoadTakesTheGameLastRead) {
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

    // A save that fails shows the summary just made all the same, and only the log says that it failed.
    server.Kill();
    mm.PlayerLevel = 22;
    Confirm(3, "save");
    EXPECT_EQ(Row(3, "date"), "11-14-2023");
    EXPECT_EQ(Row(3, "level"), "22");
    EXPECT_FALSE(game.Shows("cloud-slot-failure"));
    EXPECT_THAT(game.platform.LogLines, testing::Contains(testing::StartsWith("slot3 Cloudsave failed!")));

    // Its game is still the empty one read at the opening: the save system turns that down and the game plays on, but
    // the slot's load has run, and says so.
    ASSERT_TRUE(game.CanTap("save-slots/cloud/cloud-3/load"));
    Confirm(3, "load");
    EXPECT_EQ(mm.PlayerLevel, 22);
    EXPECT_TRUE(game.Shows("cloud-slot-success"));
    EXPECT_FALSE(game.Shows("cloud-slot-failure"));

    // The slot's game is the one just saved, read no more from the server.
    Confirm(2, "load");
    EXPECT_EQ(mm.PlayerLevel, 21);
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
    EXPECT_THAT(game.Text("save-slots/cloud/cloud-note"), testing::StartsWith("The cloud can't be reached"));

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
    EXPECT_THAT(game.Text("save-slots/cloud/cloud-note"), testing::StartsWith("The cloud can't be reached"));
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
