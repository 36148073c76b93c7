/*
 * Plays a signed-in game against a running server and checks what opening the player menu does to
 * the Cash board and to the profile's line. An opening reads the account's exclusion and the
 * published minimum version, and by them posts the score and shows the percentile, or has the
 * record taken off. The tests change the server's side between openings, through an
 * administrator's game, SQL or a stopped server, and look again after the next one. The last test
 * leaves the board and adds up an event's community goals from two games.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "kit/Theme.h"
#include "online/Bans.h"
#include "online/GlobalVariable.h"
#include "online/Leaderboards.h"
#include "support/AgainstServer.h"

// The Cash board as a player meets it, by taps, against a server of the game's own.

namespace orvak {
namespace {

using json = nlohmann::json;

bool LogHolds(const TestGame& game, std::string_view words) {
    return std::ranges::any_of(game.platform.LogLines,
                               [&](const std::string& line) { return line.find(words) != std::string::npos; });
}

// The game is built before SetUp runs, and mm is a reference into it, so mm has to stay declared
// after game.
struct Leaderboard : AgainstServer {
    void SetUp() override {
        AgainstServer::SetUp();
        // The version test measures its published versions against this one.
        game.platform.Facts.AppVersion = "0.9.0";
        game.SkipToLevel(21);
        // Scores 27,212 on the board: 27 thousands and 212.5 rounded to the even 212.
        mm.Cash_Gained.AllTime = BD(2.125, 27);
        SignIn(game, "ada@example.org");
        // Lets the requests that follow the sign-in finish, so that they don't mix with those of
        // the first opening.
        game.AwaitServer();
    }

    // The board is refreshed as the menu opens, so a menu that is already open is closed first.
    // The frame after the wait gives the labels time to take up the answers.
    void OpenPlayerMenu() {
        if (game.Shows("player")) game.Tap("player/close");
        game.Tap("main/player");
        game.AwaitServer();
        game.Frame();
    }
    std::string Line() const { return game.Text("player/profile/percentile"); }
    Color LineInk() const { return game.Find<Label>("player/profile/percentile").Style().Ink; }
    // Asks the server itself, past anything that the game remembers. A failed request gives
    // nullopt just as an empty list does, and with one player on the board the first record is
    // that player's own.
    std::optional<BoardRecord> OnTheBoard() {
        Authenticate& auth = *mm.Auth;
        Result<BoardRecords> around =
            Outcome(game, auth.client->ListAround(*auth.session, "cash", auth.session->UserId));
        if (!around || around->Records.empty()) return std::nullopt;
        return around->Records.front();
    }

    TestGame game{Machine()};
    MM& mm = game.mm;
};

TEST_F(Leaderboard, OpeningThePlayerMenuPostsTheAllTimeCashAndReadsThePercentile) {
    OpenPlayerMenu();
    EXPECT_EQ(Line(), "Top 100%");
    EXPECT_EQ(LineInk(), theme::Percentile);
    const std::optional<BoardRecord> posted = OnTheBoard();
    ASSERT_TRUE(posted);
    EXPECT_EQ(posted->Score, 27'212);
    EXPECT_EQ(json::parse(posted->Metadata).at("Cash").get<std::string>().back(), 'o') << "in octillions";
    EXPECT_EQ(Stored(game, "ban", "exclusion"), R"({"IsExcluded":"False"})");
    EXPECT_FALSE(mm.InitialScorePost) << "only the sign-in's initial post marks the save";

    // The new score, 27,238, differs from the last only in the mantissa's part, so reading it back
    // proves that the second opening posted too.
    mm.Cash_Gained.AllTime = BD(2.375, 27);
    OpenPlayerMenu();
    EXPECT_EQ(OnTheBoard()->Score, 27'238);
}

TEST_F(Leaderboard, AnExcludedAccountReadsBannedPostsNothingAndIsTakenOffOnceALaunchTillLifted) {
    OpenPlayerMenu();
    ASSERT_TRUE(OnTheBoard());
    const std::string player = mm.Auth->session->UserId;
    // The ban is made from a second game, signed in as an administrator, while the player's game
    // runs on and learns of it at its next opening.
    AsAdministrator([player](MM& root) { return root.Bans->banPlayer(player, ""); });
    EXPECT_TRUE(LogHolds(*admin, "User banned successfully: "));
    EXPECT_TRUE(LogHolds(*admin, "Leaderboard record deleted successfully: "));

    OpenPlayerMenu();
    EXPECT_EQ(Line(), "Banned");
    // The ink is the banned colour as Legible returns it, and the next check holds that result to
    // its contrast with the card.
    EXPECT_EQ(LineInk(), theme::Legible(theme::Banned));
    EXPECT_GE(Contrast(LineInk(), theme::Card), 4.5f);
    EXPECT_FALSE(OnTheBoard());
    EXPECT_TRUE(mm.Bans->LeaderboardDeletion);

    // Held by reference, so each count takes in what was sent since. It covers the player's own
    // game alone; the administrator's deletion went out through another platform.
    const std::vector<std::string>& sent = game.platform.SentUrls;
    const auto deletions = [&sent] {
        return std::ranges::count_if(sent, [](const std::string& url) { return url.ends_with("/v1/board/delete"); });
    };
    EXPECT_EQ(deletions(), 1);
    OpenPlayerMenu();
    EXPECT_EQ(Line(), "Banned");
    EXPECT_EQ(deletions(), 1) << "a second opening deletes nothing more";

    Authenticate& auth = *mm.Auth;
    // An excluded game holds back its own posts, so the client is called directly here to show
    // that the server refuses one by itself.
    const Result<BoardRecord> anyway = Outcome(game, auth.client->WriteRecord(*auth.session, "cash", 99'000, 0, "{}"));
    EXPECT_FALSE(anyway) << "the server refuses an excluded account's post";
    EXPECT_FALSE(
        Outcome(game, auth.client->WriteObjects(
                          *auth.session, {CreateWriteStorageObject("ban", "exclusion", R"({"IsExcluded":"False"})")})))
        << "the record is the server's";

    // Lifted as an operator lifts it.
    ASSERT_TRUE(server.Sql(fmt::format(R"(UPDATE objects SET value = '{{"IsExcluded":"False"}}'
 WHERE collection = 'ban' AND key = 'exclusion' AND owner = '{0}';
DELETE FROM exclusions WHERE owner = '{0}';)",
                                       player)));
    // The same running game goes from banned to ranked, since the exclusion is read again at each
    // opening and not just at launch.
    OpenPlayerMenu();
    EXPECT_EQ(Line(), "Top 100%");
    EXPECT_FALSE(mm.Bans->Excluded);
    EXPECT_TRUE(OnTheBoard()) << "the next opening posts again";
}

TEST_F(Leaderboard, APlayersProcedureCallIsRefusedAndChangesNothing) {
    OpenPlayerMenu();
    const std::string player = mm.Auth->session->UserId;
    Administrator();
    Component owner(game.scene);
    // Runs the administrator's routine with the player's own session. The refusal has to come from
    // the server, since the request does go out and is answered 403.
    owner.Run(mm.Bans->markBanned(player, ""));
    game.AwaitServer();
    game.Frame();
    EXPECT_TRUE(LogHolds(game, "The server answered 403 to /v1/procedure: Only administrators call procedures"));
    EXPECT_TRUE(LogHolds(game, "Failed to ban user: " + player + " with reason"));
    OpenPlayerMenu();
    EXPECT_EQ(Line(), "Top 100%");
}

TEST_F(Leaderboard, TheMinimumVersionDecidesWhetherTheGamePostsOrIsTakenOff) {
    // The game's 0.9.0 reads 000 900 000 000 000 and a published 0.9.1 reads 000 900 100 000 000,
    // which is larger, so the game counts as older. Posted tells whether a record is on the board
    // after the opening, not whether that opening wrote it: with an unreadable version the earlier
    // record simply stays.
    const struct {
        bool Active;
        std::string Published;
        std::string Line;
        bool Posted;
    } cases[] = {
        {true, "0.10", "Top 100%", true},    // 0.9.0 pads to 000 900, above 000 100
        {true, "0.9.1", "", false},          // older: its record is taken off, and the line is blank
        {false, "9.9.9", "Top 100%", true},  // inactive: every version passes
        {true, "1.x", "", true},             // no version: the refresh stops, the record stays as it was
        {true, "12345.12345.12345.12345.12345", "", true},
    };
    // Puts the record on the board that the cases start from; they share one server and run in the
    // table's order.
    OpenPlayerMenu();
    for (const auto& [active, published, line, posted] : cases) {
        PublishVersion(active, published);
        OpenPlayerMenu();
        EXPECT_EQ(Line(), line) << published;
        EXPECT_EQ(OnTheBoard().has_value(), posted) << published;
        // Only the case that takes the record off gets here. An inactive minimum lets every
        // version pass, so the next opening posts again.
        if (!OnTheBoard()) {
            PublishVersion(false, "");
            OpenPlayerMenu();  // back on the board for the next case
        }
    }
    game.Tap("player/close");
    EXPECT_TRUE(game.CanTap("main/settings")) << "the game plays on";
}

TEST_F(Leaderboard, SignedOutTheProfileReadsNAAndTheLineCopiesWhole) {
    // SetUp has signed the player in, so the session is dropped before the menu is first opened.
    mm.Auth->DropSession();
    OpenPlayerMenu();
    EXPECT_EQ(game.Text("player/profile/id/text"), "LUMACORN ID: NA");
    EXPECT_EQ(game.Text("player/profile/name"), "GOOGLE USERNAME: NA");
    EXPECT_EQ(Line(), "");
    game.Tap("player/profile/id");
    EXPECT_EQ(game.platform.ClipboardText, "LUMACORN ID: NA");
}

TEST_F(Leaderboard, AFailedRankReadSaysNAAndKeepsTheLastPercentile) {
    OpenPlayerMenu();
    ASSERT_EQ(mm.BackendLeaderboard->percentText, "100");
    server.Kill();
    OpenPlayerMenu();
    EXPECT_EQ(Line(), "") << "the exclusion read fails first, and the line stays blank";
    server.Restart();
    // A lone player's percentile would be 100, so 7.50 still being there at the end proves that
    // the failed read left the text alone.
    mm.BackendLeaderboard->percentText = "7.50";
    Component owner(game.scene);
    // Starts as true, so that finding it false shows that GetScore wrote the failure into it.
    bool read = true;
    // With the server up again, a board that doesn't exist makes the count itself fail. GetScore
    // is run directly, because opening the menu would read the exclusion first.
    mm.Auth->config.CashLeaderboard = "no-such-board";
    owner.Run(mm.BackendLeaderboard->GetScore(read));
    game.AwaitServer();
    game.Frame();
    EXPECT_FALSE(read);
    EXPECT_EQ(Line(), "N/A");
    EXPECT_EQ(mm.BackendLeaderboard->percentText, "7.50");
    EXPECT_TRUE(LogHolds(game, "Unable to retrieve leaderboard count: "));
}

TEST_F(Leaderboard, TheCruisesGoalsCountEveryCallThroughTwoInstances) {
    AsAdministrator([](MM& root) -> Routine {
        SummerCruise cruise(root);
        cruise.isActive = true;
        cruise.starsEventType = CalculationType::multiplicative;
        cruise.starsValueGoal = 1e6;
        cruise.lifeBoatEventType = CalculationType::additive;
        cruise.lifeBoatValueGoal = 500;
        co_await cruise.OnCreateSummerCruiseClick();
    });
    // A second server instance over the first one's data, with a game of its own signed in as the
    // administrator.
    LocalServer beside(LocalServer::SameAs{server});
    ASSERT_TRUE(beside.Running()) << beside.Trouble();
    FakePlatform other = Machine();
    beside.Serve(other);
    TestGame second(other);
    SignIn(second, "root@example.org");

    Component first(admin->scene), next(second.scene);
    SummerCruise one(admin->mm), two(second.mm);
    // Both updates are started before either is waited for, so that they can overlap on the
    // server.
    first.Run(one.UpdateSummerCruiseCommunityGoals());
    next.Run(two.UpdateSummerCruiseCommunityGoals());
    admin->AwaitServer();
    second.AwaitServer();
    admin->Frame();
    second.Frame();

    GlobalVariable::EventBaseDataObject record;
    Component reader(game.scene);
    SummerCruise read(mm);
    reader.Run(read.GrabGlobalVariableEvent(record));
    game.AwaitServer();
    game.Frame();
    const auto goal = [&record](std::string_view name) {
        const auto found =
            std::ranges::find(record.communityGoals, name, [](const auto& entry) { return entry.first; });
        // A goal missing from the record comes back with a goal of -1, which fails the comparison
        // instead of reading past the end.
        return found == record.communityGoals.end() ? GlobalVariable::EventBasePairObject{.goal = -1} : found->second;
    };
    EXPECT_TRUE(record.isEventActive);
    // 200 stars and 20 lifeboats are the sum of both calls; half of either would mean that one
    // call had overwritten the other.
    EXPECT_EQ(goal("Stars"), (GlobalVariable::EventBasePairObject{std::nullopt, 1e6, 200}))
        << "multiplicative has no text";
    EXPECT_EQ(goal("Lifeboats"), (GlobalVariable::EventBasePairObject{"ADD", 500, 20}));
}

}  // namespace
}  // namespace orvak
