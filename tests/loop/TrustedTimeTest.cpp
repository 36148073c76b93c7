/*
 * Drives the game's clock reading against a fake machine, with and without a time service set, and
 * checks which time the game goes by. A test runs the frames until a request is pending, answers
 * it by hand through the helper, and compares the reading as text.
 */
#include <gmock/gmock.h>

#include "core/TimeText.h"
#include "harness/TestGame.h"
#include "loop/OfflineIncome.h"

namespace orvak {
namespace {

using namespace std::chrono;

// Its own clock shows 2026-03-14 12:00.
FakePlatform WithService() {
    FakePlatform machine;
    machine.Settings["time/service"] = "https://time.test/now";
    return machine;
}

// Clearing the queue after the reply lets the next call insist on exactly one new request; the
// frame then lets the game act on the answer.
void Answer(TestGame& game, Result<HttpReply> reply) {
    ASSERT_EQ(game.platform.Requests.size(), 1u);
    game.platform.Requests.front().Reply(std::move(reply));
    game.platform.Requests.clear();
    game.Frame();
}

std::string Now(const TestGame& game) {
    return FormatDateTime(game.mm.OI->CurrentTime);
}

TEST(TrustedTime, WithoutAServiceItIsTheDeviceClockAtOnceAndNothingIsSent) {
    TestGame game;
    EXPECT_FALSE(game.mm.OI->ConnectionOFF());
    EXPECT_EQ(Now(game), "2026-03-14 12:00:00Z");
    game.Run(30.5s);
    EXPECT_EQ(Now(game), "2026-03-14 12:00:30Z");
    EXPECT_TRUE(game.platform.Requests.empty());

    game.platform.Clock = sys_days(1980y / 7 / 4);
    game.Run(1s);
    EXPECT_EQ(Now(game), "2024-07-04 00:00:00Z");
}

TEST(TrustedTime, TheLaterOfTheServiceAndTheDeviceWins) {
    TestGame game(WithService());
    game.Run(1.5s);
    EXPECT_TRUE(game.mm.OI->CurrentTimeUnknown());
    Answer(game, HttpReply{200, "2026-03-20T08:00:00Z"});
    game.Run(19s);
    EXPECT_EQ(Now(game), "2026-03-20 08:00:19Z");
    EXPECT_TRUE(game.platform.Requests.empty());

    // A new request goes out within these two seconds. Its answer lies behind the device, which
    // has run 1.5 + 19 + 2 s and two frames since 12:00:00, so the device's 12:00:22 wins.
    game.Run(2s);
    Answer(game, HttpReply{200, "2026-03-01T08:00:00Z"});
    EXPECT_EQ(Now(game), "2026-03-14 12:00:22Z");
}

// The 503 carries a well-formed date, so the status alone must fail it.
TEST(TrustedTime, AnythingButADateWithATimeIsAFailedFetch) {
    const Result<HttpReply> replies[] = {Error{"timed out"}, HttpReply{200, "23:59:59"}, HttpReply{200, "2027-01-01"},
                                         HttpReply{200, "<html>Please sign in</html>"},
                                         HttpReply{503, "2026-03-20T08:00:00Z"}};
    for (const auto& reply : replies) {
        TestGame game(WithService());
        game.Run(1.5s);
        Answer(game, reply);
        EXPECT_EQ(Now(game), "2026-03-14 12:00:01Z");
        EXPECT_TRUE(game.mm.OI->IsOffline);

        // After a failure the next request comes within two seconds, whereas after a good answer
        // none is pending 19 seconds on.
        game.Run(2s);
        Answer(game, HttpReply{200, "2026-03-20T08:00:00Z"});
        EXPECT_FALSE(game.mm.OI->ConnectionOFF());
    }
}

// At 1.5 s the time is still unknown, as the tests above show; by 2.5 s it is known though the
// request is unanswered, and no second one has joined it.
TEST(TrustedTime, ASilentServiceHoldsTheGameUpForOneTick) {
    TestGame game(WithService());
    game.Run(2.5s);
    EXPECT_FALSE(game.mm.OI->CurrentTimeUnknown());
    EXPECT_EQ(game.platform.Requests.size(), 1u);
}

}  // namespace
}  // namespace orvak
