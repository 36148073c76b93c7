#include "loop/StartGameSetter.h"
#include "online/InAppUpdate.h"
#include "support/AgainstServer.h"

// The update check at start: the desktop asks the server for the version it publishes.

namespace orvak {
namespace {

std::ptrdiff_t Lines(const TestGame& game, std::string_view line) {
    return std::ranges::count(game.platform.LogLines, line);
}

struct UpdateCheck : AgainstServer {
    // A game of this version, just launched, once its check has its answer.
    TestGame& Launched(std::string version) {
        FakePlatform machine = Machine();
        machine.Facts.AppVersion = std::move(version);
        machine.Settings["links/store"] = "https://store.example.org/orvak";
        TestGame& game = launched.emplace(std::move(machine));
        game.AwaitServer();
        game.Frame();
        return game;
    }
    std::optional<TestGame> launched;
};

TEST_F(UpdateCheck, APublishedVersionAboveTheGamesShowsThePanelAndItsButtonLeadsToTheStore) {
    PublishVersion(true, "1.10");
    TestGame& game = Launched("1.09");  // 100 090 against 100 100
    EXPECT_TRUE(game.Shows("patch-required"));
    EXPECT_EQ(Lines(game, "Update Available: UpdateAvailable"), 1);
    EXPECT_EQ(Lines(game, "Starting Update!"), 1);
    game.PassStartUp();  // it waits under the title and the news
    game.Tap("patch-required/store");
    EXPECT_THAT(game.platform.OpenedLinks, testing::ElementsAre("https://store.example.org/orvak"));
    game.Tap("patch-required/cancel");
    EXPECT_FALSE(game.Shows("patch-required"));
}

TEST_F(UpdateCheck, AVersionBelowTheGamesShowsNothingButStillStartsTheUpdate) {
    PublishVersion(true, "1.2");
    TestGame& game = Launched("1.2.3");
    EXPECT_FALSE(game.Shows("patch-required"));
    EXPECT_EQ(Lines(game, "Update Not Available"), 1);
    EXPECT_EQ(Lines(game, "Starting Update!"), 1);
}

TEST_F(UpdateCheck, TheChangeLogOpenedDuringAQueryStartsNoSecondOne) {
    PublishVersion(true, "9.0");
    FakePlatform machine = Machine();
    TestGame game(std::move(machine));
    ASSERT_TRUE(game.mm.IAU->CheckingForUpdate);
    game.mm.SGS->OpenChangeLog();
    game.AwaitServer();
    game.Frame();
    EXPECT_EQ(Lines(game, "Starting Update!"), 1);
    EXPECT_FALSE(game.mm.IAU->CheckingForUpdate);

    game.mm.IAU->StartUpdate();  // once it has ended, the next one runs
    game.AwaitServer();
    game.Frame();
    EXPECT_EQ(Lines(game, "Starting Update!"), 2);
}

TEST(UpdateCheckOffline, WithNoServerNothingShows) {
    TestGame game;
    game.Run(1s);
    EXPECT_FALSE(game.Shows("patch-required"));
    EXPECT_EQ(Lines(game, "Starting Update!"), 0);
    EXPECT_FALSE(game.mm.IAU->CheckingForUpdate);
}

}  // namespace
}  // namespace orvak
