// Small bodies as attackers hold them from many addresses, over the real socket on each database: each holds nearly
// all of a body of 64 KiB, the most that counts as small, and never sends the rest. However many addresses they come
// from, what they hold is bounded by the bodies' room, each costs the server about what it has sent, and a player's
// save still finds room among them.
#include <csignal>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

#include "Crowd.h"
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

// What the server hasn't read yet of each of its connections, by the client's port: its socket's receive queue, which
// on loopback the kernel shows here.
std::map<int, long> Unread(int serverPort) {
    std::map<int, long> unread;
    std::ifstream table("/proc/net/tcp");
    std::string line;
    std::getline(table, line);
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string slot, local, remote, state, queues;
        fields >> slot >> local >> remote >> state >> queues;
        auto port = [](const std::string& at) { return std::stoi(at.substr(at.find(':') + 1), nullptr, 16); };
        if (port(local) != serverPort || port(remote) == 0) continue;
        unread[port(remote)] = std::stol(queues.substr(queues.find(':') + 1), nullptr, 16);
    }
    return unread;
}

int LocalPort(int fd) {
    sockaddr_in at{};
    socklen_t size = sizeof at;
    getsockname(fd, reinterpret_cast<sockaddr*>(&at), &size);
    return ntohs(at.sin_port);
}

std::string Head(std::size_t length, const std::string& key) {
    return "POST " + std::string(wire::WriteObjects)
           + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n" + std::string(wire::KeyHeader) + ": "
           + key + "\r\nContent-Length: " + std::to_string(length) + "\r\n\r\n";
}

// `count` connections from 200 addresses, each sending 65,000 bytes of a body of 65,535 and holding the rest, at a
// room of `bodiesBytes` (0: the default's): the server grows by no more than the room and a few KiB a connection, those
// past the room waiting for it among them (a body's own, twice it, had taken it up by 415 MiB at a room of 16 MiB),
// and the player's saves, each on a connection of its own, are answered 200 among them.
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
        // The allocator gives back what has been free for a second. (Under the sanitizers nothing is weighed: there
        // is nothing to wait for.)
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
            "%ld MiB (from %ld); %d told to come back\n",
            c.count, room >> 20, grown / mebibyte, double(grown) / c.count, peak / mebibyte, start / mebibyte, busy);
        if (GivesMemoryBack) {
            // The room, and what a connection holds beside its body, or waiting for room for it: its header, its
            // parser, what of its body came with the header, and its socket, 5 to 6 KiB measured, against a bound of
            // 16. At the peak, the bodies cut, a quarter of the room more, on their way out, and 24 KiB a connection.
            // The allocator's lag and a loaded machine's add a few MiB; what the bounds catch is a body's bytes held
            // twice, or a body's room for each connection past the room: 64 KiB a connection, four times the bound.
            EXPECT_LT(grown, long(room >> 10) + c.count * 16) << "KiB grown for " << c.count << " bodies";
            EXPECT_LT(peak - start, long(room >> 10) * 5 / 4 + c.count * 24) << "KiB grown at the peak";
            EXPECT_LT(peak, 512 * mebibyte) << "KiB at the peak";
        }
        EXPECT_EQ(saved, 20) << "of the player's saves, among " << c.count << " bodies held";
    }
}

// A client's share of the room, 1 MiB here, counts each of its small bodies as the allocator takes it: a body of 65,535
// bytes, with the reader's padding and a null, asks for 64 KiB and 65 bytes and takes a block of 80 KiB, and it comes
// through a buffer of 16 KiB, 96 KiB in all. So the share holds ten such bodies, and the others wait for room, reading
// nothing. (A share that counted what the blocks asked for held twelve, their blocks a fifth past it; so did the room
// of all.) Twelve bodies are sent, each all but its last 535 bytes: whatever order the server takes them in, it reads
// ten and leaves two unread, as the kernel's queues of its sockets show. Sent whole, one waiting isn't answered while
// the share is full, and is once two held have let go of their room.
TEST_P(SmallBodies, AClientsShareCountsItsBodiesAsTheAllocatorTakesThem) {
    // Their pace and deadline are far off: a body held past its pace would be cut, and its room go to one waiting.
    Running server(GetParam(),
                   {{"limits", {{"bodiesBytesPerAddress", 1 << 20}, {"bodyGraceSeconds", 600}, {"bodySeconds", 600}}}});
    ASSERT_NE(server.Port(), 0) << server.Log();
    const std::string head = Head(65535, server.key);
    std::vector<int> bodies;
    for (int i = 0; i < 12; ++i) {
        int fd = RawConnection(server.Port(), "127.0.8.1");
        ASSERT_GE(fd, 0);
        ASSERT_TRUE(SendText(fd, head + std::string(65000, ' ')));
        bodies.push_back(fd);
    }
    // Read whole, or left all but what came with its header; the counts hold once the server has taken every header,
    // and go on holding. Past ten read, the share holds more than it should.
    std::vector<int> read, waiting;
    auto settled = Clock::now();
    for (auto until = Clock::now() + 30s; Clock::now() < until && read.size() <= 10;) {
        const std::map<int, long> unread = Unread(server.Port());
        std::vector<int> nowRead, nowWaiting;
        for (int fd : bodies) {
            auto found = unread.find(LocalPort(fd));
            if (found == unread.end()) continue;
            if (found->second == 0) nowRead.push_back(fd);
            if (found->second > 32000) nowWaiting.push_back(fd);
        }
        if (nowRead != read || nowWaiting != waiting) settled = Clock::now();
        read = nowRead, waiting = nowWaiting;
        if (read.size() == 10 && waiting.size() == 2 && Clock::now() - settled > 2s * SlowerUnderCheck) break;
        std::this_thread::sleep_for(50ms);
    }
    ASSERT_EQ(read.size(), 10u) << "bodies read whole, of 12";
    ASSERT_EQ(waiting.size(), 2u) << "bodies left unread";
    const std::string rest(535, ' ');
    ASSERT_TRUE(SendText(waiting[0], rest));
    EXPECT_EQ(ReadAnswer(waiting[0], 1500ms), "") << "a body left unread, answered while the share was full";
    // The room that two read let go of goes to the two waiting, the one that came first to the server first.
    for (int fd : {read[0], read[1]}) {
        ASSERT_TRUE(SendText(fd, rest));
        EXPECT_NE(ReadAnswer(fd, 5s * SlowerUnderCheck), "") << "a body read, once whole";
    }
    EXPECT_NE(ReadAnswer(waiting[0], 5s * SlowerUnderCheck), "")
        << "the body left unread, once others let go of their room";
    for (int fd : bodies) close(fd);
}

// 3,000 connections from 200 addresses over TLS, each sending all but the last 535 bytes of a small body and holding it
// there, and made again 50 ms after the server answers or closes it, as an attacker's are: some 230 MiB of bodies,
// against the default room of 128, and against a room of 16, past which fewer wait than come (as many as the room
// holds bodies of 64 KiB: 256) and the rest are refused late. Those past the room wait, reading no more, or are kept
// waiting for their answer, and their clients aren't sent back to come again. Refused at once, every body past the
// room was told to come back within a second or two of the attack's start (1,645 of 3,000 bodies in 4 s), each was
// back within a handshake to be refused again, and the room's refusals were a flood of handshakes. Here, within the
// attack's time, shorter than any body's deadline (its pace's, 5 s and then 65,000 bytes at 4,096 a second: 20 s; its
// whole body's, 30 s), a body is told to come back only where it was cut, for one of the player's saves or for an
// attacking address that held fewer, and its turn has come, which is after every body waiting for room: none on a
// quiet machine, a few dozen where a busy one staggers the attackers' arrivals, and a tenth of the bodies stands well
// clear of both and far below the thousands told at once. The player's saves, on its kept connection and on new ones,
// are answered among them.
TEST_P(SmallBodies, PastTheRoomTheyWaitForItAndTheirClientsArentSentBackToComeAgain) {
    RaiseFileLimit();
    // The TLS library writes to the socket with write(): a connection that the server has closed would end the tests
    // with SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    for (std::size_t bodiesBytes : {std::size_t(0), std::size_t(16) << 20}) {
        json limits = json::object();
        if (bodiesBytes) limits["bodiesBytes"] = bodiesBytes;
        Running server(GetParam(), {{"limits", limits}}, {}, Over::Https);
        ASSERT_NE(server.Port(), 0) << server.Log();
        auto connect = [&] {
            auto http = std::make_unique<httplib::SSLClient>("127.0.0.1", server.Port());
            http->enable_server_certificate_verification(false);
            http->set_keep_alive(true);
            http->set_connection_timeout(10);
            http->set_read_timeout(10);
            http->set_socket_options([](socket_t socket) {
                sockaddr_in at = Loopback("127.0.0.60", 0);
                bind(socket, reinterpret_cast<sockaddr*>(&at), sizeof at);
            });
            return http;
        };
        auto kept = connect();
        httplib::Headers headers = {{std::string(wire::KeyHeader), server.key}};
        auto made =
            kept->Post(std::string(wire::CreateAccount).c_str(), headers,
                       json{{"email", "p@example.org"}, {"password", "long enough now"}, {"displayName", "P"}}.dump(),
                       "application/json");
        ASSERT_TRUE(made && made->status == 200);
        headers.emplace("Authorization", "Bearer " + json::parse(made->body)["token"].get<std::string>());
        const std::string pair =
            json{{"objects",
                  {{{"collection", "saves"}, {"key", "save_now"}, {"value", std::string(17000, 's')}},
                   {{"collection", "saves"}, {"key", "save_info"}, {"value", "{}"}}}}}
                .dump();

        // In four crowds, each of 50 addresses: one thread's handshakes keep up with a thousand connections or so.
        const int count = 3000 / SlowerUnderCheck;
        std::atomic<bool> attacking = true;
        std::vector<CrowdCounts> counted(4);
        std::vector<std::thread> crowds;
        for (int c = 0; c < 4; ++c)
            crowds.emplace_back([&, c] {
                CrowdPlan plan{.connections = count / 4};
                for (int a = 1; a <= 50; ++a) plan.from.push_back("127.0.12." + std::to_string(c * 50 + a));
                plan.first = Head(65535, server.key) + std::string(65000, ' ');
                counted[c] = RunCrowd(plan, server.Port(), attacking);
            });
        // The crowd has made its connections and sent its bodies by now, and the room is full.
        std::this_thread::sleep_for(3s);
        int saves = 0, saved = 0;
        std::vector<double> onNew;
        for (auto until = Clock::now() + 4s; Clock::now() < until; ++saves) {
            auto began = Clock::now();
            std::unique_ptr<httplib::SSLClient> fresh = saves % 2 ? nullptr : connect();
            auto result = (fresh ? fresh : kept)
                              ->Post(std::string(wire::WriteObjects).c_str(), headers, pair, "application/json");
            if (fresh) onNew.push_back(std::chrono::duration<double, std::milli>(Clock::now() - began).count());
            saved += result && result->status == 200;
            std::this_thread::sleep_for(100ms);
        }
        // What the server has answered the attackers, a line of its log each, before their connections close: told to
        // come back (503) or anything else, such as a body cut as too slow where the machine is too busy to send it.
        std::map<int, int> answered;
        std::istringstream log(server.Log());
        for (std::string line; std::getline(log, line);) {
            if (line.find(" 127.0.12.") == std::string::npos || !line.ends_with(" bytes")) continue;
            const auto figures = line.rfind(" ms ");
            const auto status = line.rfind(' ', line.rfind(' ', figures - 1) - 1);
            if (figures != std::string::npos && status != std::string::npos) ++answered[std::atoi(&line[status + 1])];
        }
        const int told = answered.contains(503) ? answered[503] : 0;
        std::string tally;
        for (auto [status, times] : answered) tally += " " + std::to_string(times) + "×" + std::to_string(status);
        attacking = false;
        long opened = 0;
        for (int c = 0; c < 4; ++c) {
            crowds[c].join();
            opened += counted[c].opened;
        }
        std::sort(onNew.begin(), onNew.end());
        std::printf(
            "%d small bodies over TLS at a room of %zu MiB: %d told to come back, %ld connections made (%.2f a body); "
            "%d of %d of the player's saves answered, on new connections the slowest %.0f ms; answers to them:%s\n",
            count, (bodiesBytes ? bodiesBytes : Limits().bodiesBytes) >> 20, told, opened, double(opened) / count,
            saved, saves, onNew.empty() ? 0.0 : onNew.back(), tally.empty() ? " none" : tally.c_str());
        EXPECT_LE(told, count / 10) << "bodies told to come back, of " << count;
        EXPECT_EQ(saved, saves);
    }
}

INSTANTIATE_TEST_SUITE_P(, SmallBodies, testing::Values(Backend::Sqlite, Backend::Postgres), BackendName);

}  // namespace
}  // namespace orvak::server
