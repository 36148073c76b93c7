// Small bodies as attackers hold them from many addresses, over the real socket on each database: each holds nearly
// all of a body of 64 KiB, the most that counts as small, and never sends the rest. However many addresses they come
// from, what they hold is bounded by the bodies' room, each costs the server about what it has sent, and a player's
// save still finds room among them.
#include <cstring>

#include "Running.h"

namespace orvak::server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using SmallBodies = OnBoth;
constexpr long mebibyte = 1 << 10;  // in KiB, as the server's memory is read

// The status of what the server has sent on a connection so far, or 0.
int StatusSoFar(int fd) {
    char answer[64] = {};
    if (recv(fd, answer, sizeof answer - 1, MSG_DONTWAIT) < 12 || std::strncmp(answer, "HTTP/1.1 ", 9) != 0) return 0;
    return std::atoi(answer + 9);
}

std::string Head(std::size_t length, const std::string& key) {
    return "POST " + std::string(wire::WriteObjects)
           + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n" + std::string(wire::KeyHeader) + ": "
           + key + "\r\nContent-Length: " + std::to_string(length) + "\r\n\r\n";
}

// `count` connections from 200 addresses, each sending 65,000 bytes of a body of 65,535 and holding the rest, at a
// room of `bodiesBytes` (0: the default's): the server grows by no more than the room and a few KiB a connection
// (a body's own, twice it, had taken it up by 415 MiB at a room of 16 MiB), and the player's saves, each on a
// connection of its own, are answered 200 among them; the bodies cut to make room for them are told to come back.
TEST_P(SmallBodies, HeldFromTwoHundredAddressesTheyStayWithinTheRoomAndASaveFindsIts) {
    struct Case {
        std::size_t bodiesBytes;
        int count;
    };
    // Under the sanitizers a tenth as many, which take as long.
    for (Case c : {Case{16 << 20, 3000 / SlowerUnderCheck}, Case{0, 9000 / SlowerUnderCheck}}) {
        RaiseFileLimit();
        json limits = json::object();
        if (c.bodiesBytes) limits["bodiesBytes"] = c.bodiesBytes;
        Running server(GetParam(), {{"limits", limits}});
        ASSERT_NE(server.Port(), 0) << server.Log();
        const std::size_t room = c.bodiesBytes ? c.bodiesBytes : Limits().bodiesBytes;
        Client player = server.Connect("127.0.0.60");
        auto [status, made] = player.Post(
            wire::CreateAccount, {{"email", "p@example.org"}, {"password", "long enough now"}, {"displayName", "P"}});
        ASSERT_EQ(status, 200);
        const std::string token = made["token"];
        const json pair = {{"objects",
                            {{{"collection", "saves"}, {"key", "save_now"}, {"value", std::string(17000, 's')}},
                             {{"collection", "saves"}, {"key", "save_info"}, {"value", "{}"}}}}};
        // The hash of the sign-up has let go of its memory by now, and a first save has taken the threads' own.
        ASSERT_EQ(player.Post(wire::WriteObjects, pair, token).first, 200);
        std::this_thread::sleep_for(1500ms);
        const pid_t pid = server.server->Pid();
        const long start = ResidentKiB(pid);

        const std::string held = Head(65535, server.key) + std::string(65000, ' ');
        std::vector<int> attackers;
        for (int i = 0; i < c.count; ++i) {
            int fd = RawConnection(server.Port(), "127.0.8." + std::to_string(1 + i % 200));
            ASSERT_GE(fd, 0) << "connection " << i;
            SendText(fd, held);
            attackers.push_back(fd);
        }
        // Those told to come back linger a second, and the allocator gives back what has been free for one.
        // (Under the sanitizers nothing is weighed: there is nothing to wait for.)
        std::this_thread::sleep_for(GivesMemoryBack ? 2500ms : 500ms);
        const long grown = ResidentKiB(pid) - start;

        int saved = 0;
        for (int i = 0; i < 20; ++i)
            saved += server.Connect("127.0.0.60").Post(wire::WriteObjects, pair, token).first == 200;
        const long peak = PeakResidentKiB(pid);
        int busy = 0;
        for (int fd : attackers) {
            busy += StatusSoFar(fd) == 503;
            close(fd);
        }
        std::printf(
            "%d small bodies held at a room of %zu MiB: the server grew by %ld MiB (%.1f KiB each), peaked at "
            "%ld MiB; %d told to come back\n",
            c.count, room >> 20, grown / mebibyte, double(grown) / c.count, peak / mebibyte, busy);
        if (GivesMemoryBack) {
            // The room, and what a connection holds beside its body: its header, parser and socket; at the peak, the
            // bodies cut, a quarter of the room more, on their way out.
            EXPECT_LT(grown, long(room >> 10) + c.count * 8) << "KiB grown for " << c.count << " bodies";
            EXPECT_LT(peak - start, long(room >> 10) * 5 / 4 + c.count * 16) << "KiB grown at the peak";
            EXPECT_LT(peak, 512 * mebibyte) << "KiB at the peak";
        }
        EXPECT_EQ(saved, 20) << "of the player's saves, among " << c.count << " bodies held";
        // Each holds the room made for its 65,535 bytes, 80 KiB.
        if (std::size_t(c.count) * (80 << 10) > room) {
            EXPECT_GT(busy, 0) << "of the bodies past the room";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, SmallBodies, testing::Values(Backend::Sqlite, Backend::Postgres), BackendName);

}  // namespace
}  // namespace orvak::server
