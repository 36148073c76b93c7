// What request bodies cost the server, as an attacker sends them over the real socket: its memory read from /proc
// while it answers, the key checked before a body is read, and the bytes of bodies held at once capped.
#include <atomic>
#include <cstring>
#include <latch>
#include <thread>

#include <fcntl.h>

#include "Running.h"

namespace orvak::server {
namespace {

using Bodies = OnBoth;
constexpr std::size_t mebibyte = 1 << 20;

// A figure of the server's memory from /proc, in bytes: "VmHWM" is its peak so far, "VmRSS" what it holds now.
std::size_t Memory(pid_t pid, const std::string& figure) {
    std::string status = ReadFile("/proc/" + std::to_string(pid) + "/status");
    std::size_t at = status.find(figure + ":");
    return at == std::string::npos ? 0 : std::stoull(status.substr(at + figure.size() + 1)) * 1024;
}

// Begins the peak again from what the server holds now, and answers that.
std::size_t ResetPeak(pid_t pid) {
    std::ofstream("/proc/" + std::to_string(pid) + "/clear_refs") << "5";
    return Memory(pid, "VmRSS");
}

// What the peaks below are weighed against, in bytes. Each is what the server held, its allocator giving back at once
// what it freed (GivingBackAtOnce): as it ships, what the allocator had yet to give back of the writes, reads and
// answers before took the peak 30 to 90 MiB higher, and on a loaded machine past a bound of their rooms.
//
// The rooms of bodies, of their readings and of answers, at the default limits.
constexpr std::size_t bodiesRoom = 128 * mebibyte, readingsRoom = 64 * mebibyte, answersRoom = 80 * mebibyte;
// The page cache of each worker's connection on SQLite, 2,000 KiB as SQLite sets it, which reads fill as they walk
// the pages of large values and records, and what else the connection keeps: 64 of them at the default limits.
std::size_t DatabaseCaches(Backend backend) {
    return backend == Backend::Sqlite ? std::size_t(Limits().workers) * (2000 + 256) << 10 : 0;
}

std::string Head(std::string_view path, std::size_t length, const std::string& key) {
    return "POST " + std::string(path) + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
           + std::string(wire::KeyHeader) + ": " + key + "\r\nContent-Length: " + std::to_string(length) + "\r\n\r\n";
}

// A connection from `from` that sends a signed-in request and never reads its answer, its receive buffer small so that
// the answer waits in the server; -1 if it couldn't be sent.
int UnreadRequest(const Running& server, const std::string& from, std::string_view path, const std::string& body,
                  const std::string& token) {
    int fd = RawConnection(server.Port(), from);
    if (fd < 0) return fd;
    int small = 4096;
    setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    std::string head = Head(path, body.size(), server.key);
    head.insert(head.find("\r\n") + 2, "Authorization: Bearer " + token + "\r\n");
    if (SendText(fd, head + body)) return fd;
    close(fd);
    return -1;
}

std::string SignUp(Client& client, const std::string& email) {
    auto [status, answer] =
        client.Post(wire::CreateAccount, {{"email", email}, {"password", "the right password"}, {"displayName", "P"}});
    return status == 200 ? answer["token"].get<std::string>() : "";
}

// The status of an answer, or 0 for none.
int StatusOf(const std::string& answer) {
    return answer.rfind("HTTP/1.1 ", 0) == 0 ? std::atoi(answer.c_str() + 9) : 0;
}

// Bodies of 4 MiB, each sent to a server of its own: each costs it less than 64 MiB at its peak, and is answered
// within seconds. A million empty ids is refused at the first one past the limit, rather than read into a
// tree of every id (which took hundreds of megabytes), and a write as large as the limits let it be is stored.
TEST(BodiesCost, NoBodyOfFourMebibytesCostsTheServerMoreThanSixtyFourMebibytes) {
    auto repeated = [](std::string head, std::string_view item, std::string_view tail) {
        while (head.size() + item.size() + tail.size() < 4 * mebibyte) head += item;
        return head.substr(0, head.size() - (item.ends_with(',') ? 1 : 0)) + std::string(tail);
    };
    const std::string value(2 * mebibyte - 64, 'v');
    const json largest = {{"objects",
                           {{{"collection", "saves"}, {"key", "a"}, {"value", value}},
                            {{"collection", "saves"}, {"key", "b"}, {"value", value}}}}};
    struct Case {
        const char* what;
        std::string_view path;
        std::string body;
        int status;
    };
    const Case cases[] = {
        {"empty ids", wire::ReadObjects, repeated(R"({"objects":[)", "{},", "]}"), 400},
        {"ids that fit", wire::ReadObjects,
         repeated(R"({"objects":[)", R"({"collection":"c","key":"k","owner":""},)", "]}"), 400},
        {"user ids", wire::Users, repeated(R"({"ids":[)", R"("a",)", "]}"), 400},
        {"nested arrays", wire::ReadObjects, std::string(4 * mebibyte, '['), 400},
        {"a value of escapes", wire::WriteObjects,
         repeated(R"({"objects":[{"collection":"c","key":"k","value":")", R"(\u0041)", R"("}]})"), 200},
        {"the largest write", wire::WriteObjects, largest.dump(), 200},
    };
    for (const Case& c : cases) {
        Running server(Backend::Sqlite);
        ASSERT_NE(server.Port(), 0);
        Client client = server.Connect();
        std::string token = c.path == wire::ReadObjects ? "" : SignUp(client, "player@example.org");
        // The peak begins again from here, once the sign-up's hash has let go of its memory.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const std::size_t before = ResetPeak(server.server->Pid());
        auto started = std::chrono::steady_clock::now();
        auto answer = client.Send(c.path, c.body, token);
        ASSERT_TRUE(answer) << c.what;
        EXPECT_EQ(answer->status, c.status) << c.what << ": " << answer->body;
        const std::size_t grown = std::max(Memory(server.server->Pid(), "VmHWM"), before) - before;
        EXPECT_LT(grown, 64 * mebibyte * LargerUnderCheck)
            << c.what << ": the peak grew by " << grown / mebibyte << " MiB";
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5 * SlowerUnderCheck)) << c.what;
    }
}

// A request with the wrong key is answered from its header: the server doesn't wait for a body it won't read.
TEST(BodiesCost, AWrongKeyIsRefusedBeforeTheBodyIsSent) {
    Running server(Backend::Sqlite);
    ASSERT_NE(server.Port(), 0);
    int fd = RawConnection(server.Port());
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(SendText(fd, Head(wire::ReadObjects, 4 * mebibyte, "not the key")));
    std::string answer = ReadUntilClosed(fd, std::chrono::seconds(5 * SlowerUnderCheck));
    close(fd);
    EXPECT_EQ(StatusOf(answer), 401) << answer;
}

// A client refused at its header that sends its whole body before it reads, as most do, over three seconds: what it
// sends is read and dropped to the end, and it reads its answer (the build before closed a second after the answer,
// and the client's sends met a reset).
TEST(BodiesCost, ARefusedClientStillSendingItsBodyIsReadToTheEndAndFindsTheAnswer) {
    Running server(Backend::Sqlite);
    ASSERT_NE(server.Port(), 0);
    int fd = RawConnection(server.Port());
    ASSERT_GE(fd, 0);
    const std::string part(64 << 10, ' ');
    ASSERT_TRUE(SendText(fd, Head(wire::ReadObjects, 48 * part.size(), "not the key")));
    for (int i = 0; i < 48; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        ASSERT_TRUE(SendText(fd, part)) << "part " << i << ": " << strerror(errno);
    }
    std::string answer = ReadUntilClosed(fd, std::chrono::seconds(5 * SlowerUnderCheck));
    close(fd);
    EXPECT_EQ(StatusOf(answer), 401) << answer;
}

// A body is answered at its deadline, never closed unanswered, and the time it waited for room is the server's. Of
// three bodies with 4 s each: one kept coming a byte every 100 ms, its pace kept, and is cut with 408 at its deadline;
// of two small ones from one address whose share holds one, the second waits 3 s for the first to be answered, then
// comes whole a second past its own first deadline, and is read and answered. (The build before closed the first
// and the last at 4 s, unanswered.)
TEST(BodiesCost, ABodyIsAnsweredAtItsDeadlineAndTheTimeItWaitedForRoomIsNotItsOwn) {
    using namespace std::chrono_literals;
    Running server(Backend::Sqlite, {{"limits",
                                      {{"bodySeconds", 4},
                                       {"bodyGraceSeconds", 1},
                                       {"bodyBytesASecond", 1},
                                       {"bodiesBytesPerAddress", 100 << 10}}}});
    ASSERT_NE(server.Port(), 0) << server.Log();
    const auto began = std::chrono::steady_clock::now();
    auto sent = [&](const std::string& from, std::size_t length, std::size_t part) {
        int fd = RawConnection(server.Port(), from);
        std::string head = Head(wire::ReadObjects, length, server.key);
        head.insert(head.size() - 2, "Connection: close\r\n");
        std::string body = R"({"objects":[{"collection":"global","key":"k","owner":""}]})";
        body.resize(length, ' ');
        EXPECT_TRUE(fd >= 0 && SendText(fd, head + body.substr(0, part)));
        return fd;
    };
    // The one that keeps coming, from an address of its own.
    const int dripping = sent("127.0.5.9", 1000, 20);
    std::thread drip([&] {
        for (int i = 0; i < 50 && SendText(dripping, " "); ++i) std::this_thread::sleep_for(100ms);
    });
    const std::size_t small = 40000;
    const int first = sent("127.0.5.1", small, small - 1);
    std::this_thread::sleep_for(200ms);
    const int second = sent("127.0.5.1", small, small - 1);
    std::this_thread::sleep_until(began + 3s);
    ASSERT_TRUE(SendText(first, " "));
    EXPECT_EQ(StatusOf(ReadUntilClosed(first, 2s * SlowerUnderCheck)), 200);
    std::this_thread::sleep_until(began + 5s);
    ASSERT_TRUE(SendText(second, " ")) << strerror(errno);
    EXPECT_EQ(StatusOf(ReadUntilClosed(second, 2s * SlowerUnderCheck)), 200);
    drip.join();
    const std::string cut = ReadUntilClosed(dripping, 1s);
    EXPECT_EQ(StatusOf(cut), 408) << cut;
    for (int fd : {dripping, first, second}) close(fd);
}

// 400 connections from two addresses each send all but the last byte of a 4 MiB body. The server holds only its cap
// of them (some 22), answers the rest 503 with a time to try again, stays under a gibibyte, and a third address still
// saves. It drops what a refused client still sends, so that the client, sending all before it reads, finds the answer
// rather than a reset: dropped 512 bytes a read, under the thread checker and beside a load of twice the cores, the
// server's threads were so busy that 55 to 137 connections' headers went unread to their deadline, unanswered.
TEST(BodiesCost, FourHundredConnectionsHoldingFourMebibytesEachKeepTheServerUnderAGibibyte) {
    RaiseFileLimit();
    Running server(Backend::Sqlite);
    ASSERT_NE(server.Port(), 0);
    const std::size_t length = 4 * mebibyte;
    const std::string head = Head(wire::ReadObjects, length, server.key), filler(length - 1, ' ');

    struct Held {
        int fd;
        std::size_t sent = 0;  // of the head and the body together
        bool done = false;     // all but the last byte sent, or the server stopped reading
        bool closed = false;
        bool reset = false;  // by the server, before it had answered or its answer was read
        std::string answer;
    };
    std::vector<Held> held;
    for (int i = 0; i < 400; ++i) {
        int fd = RawConnection(server.Port(), i % 2 ? "127.0.0.2" : "127.0.0.1");
        ASSERT_GE(fd, 0) << "connection " << i;
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
        held.push_back({fd});
    }
    // Sends until every connection has sent its all or stopped, reading what the server answers as it comes (a
    // connection closed on unread bytes resets, and the answer with it), and then reads on until more than 300 have
    // been refused, a second at least: on a loaded machine the refusals' answers can come seconds after the bodies.
    const std::size_t whole = head.size() + filler.size();
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    std::optional<std::chrono::steady_clock::time_point> allSent;
    const auto refusedEnough = [&] {
        return std::count_if(held.begin(), held.end(), [](const Held& c) { return StatusOf(c.answer) == 503; }) > 300;
    };
    while (std::chrono::steady_clock::now() < deadline
           && !(allSent && std::chrono::steady_clock::now() >= *allSent && refusedEnough())) {
        std::vector<pollfd> ready;
        std::vector<Held*> which;
        for (Held& connection : held)
            if (!connection.closed) {
                ready.push_back({.fd = connection.fd, .events = short(POLLIN | (connection.done ? 0 : POLLOUT))});
                which.push_back(&connection);
            }
        if (ready.empty()) break;
        if (poll(ready.data(), ready.size(), 100) <= 0) continue;
        for (std::size_t i = 0; i < ready.size(); ++i) {
            Held& connection = *which[i];
            if (ready[i].revents & POLLIN) {
                char buffer[4096];
                ssize_t n = recv(connection.fd, buffer, sizeof buffer, 0);
                if (n > 0) connection.answer.append(buffer, static_cast<std::size_t>(n));
                connection.closed = n == 0 || (n < 0 && errno != EAGAIN);
                connection.reset = connection.reset || (n < 0 && errno == ECONNRESET);
                connection.done = connection.done || connection.closed;
            }
            if (!connection.done && (ready[i].revents & POLLOUT)) {
                const std::string& part = connection.sent < head.size() ? head : filler;
                std::size_t from = connection.sent < head.size() ? connection.sent : connection.sent - head.size();
                ssize_t n = send(connection.fd, part.data() + from, part.size() - from, MSG_NOSIGNAL);
                if (n > 0) connection.sent += static_cast<std::size_t>(n);
                connection.done = (n < 0 && errno != EAGAIN) || connection.sent == whole;
                connection.reset = connection.reset || (n < 0 && errno == ECONNRESET);
            }
            if (ready[i].revents & (POLLERR | POLLHUP)) connection.done = connection.closed = true;
        }
        if (!allSent && std::all_of(held.begin(), held.end(), [](const Held& c) { return c.done; }))
            allSent = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    }
    const std::size_t peak = Memory(server.server->Pid(), "VmHWM");
    std::size_t sent = 0;
    for (const Held& connection : held) sent += connection.sent;
    EXPECT_LT(peak, 1024 * mebibyte * LargerUnderCheck)
        << "the server's peak is " << peak / mebibyte << " MiB, of " << sent / mebibyte << " MiB sent";

    Client player = server.Connect("127.0.0.3");
    EXPECT_EQ(
        player.Post(wire::ReadObjects, {{"objects", {{{"collection", "global"}, {"key", "k"}, {"owner", ""}}}}}).first,
        200);

    // The ends of those not refused, by kind, for a failure to tell: reset, cut as too slow, still held, closed.
    int busy = 0, retry = 0, reset = 0, slow = 0, holding = 0, closed = 0;
    for (Held& connection : held) {
        const int status = StatusOf(connection.answer);
        busy += status == 503;
        retry += connection.answer.find("Retry-After: 1\r\n") != std::string::npos;
        reset += status != 503 && connection.reset;
        slow += status == 408;
        holding += status != 503 && !connection.closed;
        closed += status != 503 && status != 408 && connection.closed && !connection.reset;
        close(connection.fd);
    }
    EXPECT_GT(busy, 300) << "of 400; of the rest " << reset << " reset, " << slow << " cut with 408, " << holding
                         << " still held, " << closed << " closed";
    EXPECT_EQ(retry, busy);
}

// 30 bodies of nearly 4 MiB at once from 10 addresses, twice over, each of the shapes that cost a reading most: the
// most values a byte (`{},` and `[[[`, every byte an index of simdjson's) and the largest value (a string as long as
// the body, copied as it is read). The server's peak stays under the bodies' cap, the readings' room (half of it)
// and 64 MiB for the rest (it grows by 110 to 115 MiB, measured), where each reading unbounded, at 8 times its body,
// would take 900 MiB; and a player's save answers 200 while they are read. Each body is answered: 400 or 401 once
// read, 503 where it found no room, or 408 where a machine loaded past its cores hadn't read it whole by its deadline.
TEST_P(Bodies, ThirtyHostileBodiesAtOnceKeepThePeakUnderItsBoundAndASaveAnswers) {
    Running server(GetParam(), json::object(), {}, Over::Http, GivingBackAtOnce);
    ASSERT_NE(server.Port(), 0) << server.Log();
    Client player = server.Connect("127.0.0.3");
    const std::string token = SignUp(player, "player@example.org");
    ASSERT_FALSE(token.empty());
    const std::size_t before = ResetPeak(server.server->Pid());
    const std::size_t length = 4 * mebibyte - 4096;
    auto filled = [&](std::string head, std::string_view item, std::string_view tail) {
        while (head.size() + item.size() + tail.size() <= length) head += item;
        return head + std::string(tail);
    };
    const std::string bodies[] = {filled("[", "{},", "{}]"), std::string(length, '['),
                                  filled(R"({"refreshToken":")", "x", R"("})")};
    std::latch ready(30);
    std::atomic<int> refused = 0, late = 0, unanswered = 0, other = 0;
    std::vector<std::thread> attackers;
    for (int i = 0; i < 30; ++i)
        attackers.emplace_back([&, i] {
            Client client = server.Connect("127.0.5." + std::to_string(1 + i % 10));
            // The server answers a body by its deadline, 30 s, or once a worker has read it: the client waits as
            // long to send and to read.
            client.http.set_write_timeout(60);
            client.http.set_read_timeout(30 * SlowerUnderCheck + 30);
            ready.arrive_and_wait();
            for (int round = 0; round < 2; ++round) {
                auto answer = client.Send(wire::Refresh, bodies[(i + round) % 3]);
                if (!answer)
                    ++unanswered;
                else if (answer->status == 503)
                    ++refused;
                else if (answer->status == 408)
                    ++late;  // not read whole by its deadline: on a machine loaded past its cores
                else
                    other += answer->status != 400 && answer->status != 401;
            }
        });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const json pair = {{"objects",
                        {{{"collection", "saves"}, {"key", "save_now"}, {"value", std::string(18000, 's')}},
                         {{"collection", "saves"}, {"key", "save_info"}, {"value", "{}"}}}}};
    int saved = 0;
    for (int i = 0; i < 3; ++i) saved += player.Post(wire::WriteObjects, pair, token).first == 200;
    for (std::thread& thread : attackers) thread.join();
    const std::size_t peak = Memory(server.server->Pid(), "VmHWM");
    EXPECT_LT(peak - before, (bodiesRoom + readingsRoom + 64 * mebibyte) * LargerUnderCheck)
        << "the peak is " << peak / mebibyte << " MiB, from " << before / mebibyte;
    EXPECT_EQ(saved, 3);
    EXPECT_EQ(unanswered, 0);
    EXPECT_EQ(other, 0);
    std::printf("the peak under 30 hostile bodies at once: %zu MiB (from %zu); of 60, %d answered 503, %d 408\n",
                peak / mebibyte, before / mebibyte, refused.load(), late.load());
}

// A board's answers take room as reads of objects do. A board of 100 records with the most metadata, every other
// character a quote (escaped twice in the answer, some 800 KB of text), is listed whole by 800 connections from 16
// addresses that never read their answers: the peak stays under the same bound as the large reads' (it grows by 85 to
// 130 MiB, measured), where the build before grew by 400, the unread answers' text for every list; a player's save,
// its read and a list of one answer 200 among them, and a whole list answers once the slow readers have gone.
TEST_P(Bodies, EightHundredUnreadListsOfABoardKeepThePeakUnderItsBoundAndASaveAnswers) {
    RaiseFileLimit();
    Running server(GetParam(), json::object(), {}, Over::Http, GivingBackAtOnce);
    ASSERT_NE(server.Port(), 0) << server.Log();
    std::string quoted(4096 - 16, '"');
    for (std::size_t i = 1; i < quoted.size(); i += 2) quoted[i] = 'q';
    const std::string metadata = json{{"m", quoted}}.dump().substr(0, 4096);
    {
        Store store(OpenDatabase(GetParam(), server.place));
        for (int i = 0; i < 100; ++i)
            ASSERT_TRUE(store.WriteRecord(
                "cash", {.owner = "owner" + std::to_string(1000 + i).substr(1), .score = i, .metadata = metadata}, 1));
    }
    Client player = server.Connect("127.0.0.3");
    // Under the checkers the workers take seconds for each large read or list before it.
    player.http.set_read_timeout(10 * SlowerUnderCheck);
    const std::string token = SignUp(player, "player@example.org");
    ASSERT_FALSE(token.empty());
    const std::string list = json{{"board", "cash"}, {"owner", "owner050"}, {"limit", 100}}.dump();
    const std::size_t before = ResetPeak(server.server->Pid());

    std::vector<int> slow;
    for (int i = 0; i < 800; ++i) {
        slow.push_back(UnreadRequest(server, "127.0.7." + std::to_string(1 + i % 16), wire::ListAround, list, token));
        ASSERT_GE(slow.back(), 0);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500) * SlowerUnderCheck);
    const json pair = {{"objects",
                        {{{"collection", "saves"}, {"key", "save_now"}, {"value", std::string(18000, 's')}},
                         {{"collection", "saves"}, {"key", "save_info"}, {"value", "{}"}}}}};
    int saved = 0, listed = 0;
    for (int i = 0; i < 3; ++i) {
        saved += player.Post(wire::WriteObjects, pair, token).first == 200;
        auto [status, answer] =
            player.Post(wire::ListAround, {{"board", "cash"}, {"owner", "owner050"}, {"limit", 1}}, token);
        listed += status == 200 && answer["records"].size() == 1;
    }
    const std::size_t peak = Memory(server.server->Pid(), "VmHWM");
    EXPECT_LT(peak - before, (answersRoom + DatabaseCaches(GetParam()) + 128 * mebibyte) * LargerUnderCheck)
        << "the peak is " << peak / mebibyte << " MiB, from " << before / mebibyte;
    EXPECT_EQ(saved, 3);
    EXPECT_EQ(listed, 3);
    for (int fd : slow) close(fd);
    bool answered = false;
    for (int i = 0; i < 50 * SlowerUnderCheck && !answered; ++i) {
        auto [status, answer] = player.Post(wire::ListAround, json::parse(list), token);
        answered = status == 200 && answer["records"].size() == 100 && answer["records"][99]["metadata"] == metadata;
        if (!answered) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_TRUE(answered);
    std::printf("the peak under 800 unread lists: %zu MiB (from %zu)\n", peak / mebibyte, before / mebibyte);
}

// Answers take room too, from before their rows are read until they have been written. One account holds 16 objects
// of 2 MiB, the most a read names at the largest value: 64 reads of them all at once, from 8 addresses, and 8 more
// sent on connections that never read their answers, keep the server's peak under the answers' room (80 MiB at the
// default limits), the workers' caches of SQLite and 128 MiB for the rest, each answered whole or told to come back:
// it grows by 170 to 225 MiB on SQLite, 35 on PostgreSQL, measured, where each read's answer made whole, 36 MiB,
// took it past 3 GiB; a player's save and its read answer 200 among them, and the whole read once the slow readers
// have gone.
TEST_P(Bodies, SixtyFourLargeReadsAtOnceAndSlowReadersKeepThePeakUnderItsBoundAndASaveAnswers) {
    Running server(GetParam(), json::object(), {}, Over::Http, GivingBackAtOnce);
    ASSERT_NE(server.Port(), 0) << server.Log();
    Client owner = server.Connect("127.0.0.4");
    // Its last read, of all 32 MiB, is answered after the slow readers have gone; under a checker on a loaded machine,
    // past the client's 10 s.
    owner.http.set_read_timeout(10 * SlowerUnderCheck);
    auto [made, account] =
        owner.Post(wire::CreateAccount,
                   {{"email", "owner@example.org"}, {"password", "the right password"}, {"displayName", "P"}});
    ASSERT_EQ(made, 200);
    const std::string ownerToken = account["token"], ownerId = account["userId"];
    // Quotes and backslashes, escaped in the answer, make it longer than its values by an eighth.
    std::string value(2 * mebibyte - 64, 'v');
    for (std::size_t i = 0; i < value.size(); i += 8) value[i] = i % 16 ? '"' : '\\';
    json wanted = json::array();
    for (int i = 0; i < 16; ++i) {
        const std::string key = "k" + std::to_string(i);
        wanted.push_back({{"collection", "saves"}, {"key", key}, {"owner", ownerId}});
        json object = {{"collection", "saves"}, {"key", key}, {"value", value}};
        ASSERT_EQ(owner.Post(wire::WriteObjects, {{"objects", {object}}}, ownerToken).first, 200);
    }
    const std::string read = json{{"objects", wanted}}.dump();

    Client player = server.Connect("127.0.0.3");
    // Under the checkers the workers take seconds for each large read or list before it.
    player.http.set_read_timeout(10 * SlowerUnderCheck);
    auto [signedUp, playerAccount] =
        player.Post(wire::CreateAccount,
                    {{"email", "player@example.org"}, {"password", "the right password"}, {"displayName", "P"}});
    ASSERT_EQ(signedUp, 200);
    const std::string token = playerAccount["token"], playerId = playerAccount["userId"];
    const std::size_t before = ResetPeak(server.server->Pid());

    std::vector<int> slow;
    for (int i = 0; i < 8; ++i) {
        slow.push_back(UnreadRequest(server, "127.0.6." + std::to_string(1 + i), wire::ReadObjects, read, ownerToken));
        ASSERT_GE(slow.back(), 0);
    }
    std::latch ready(64);
    std::atomic<int> whole = 0, refused = 0, other = 0;
    std::vector<std::thread> readers;
    for (int i = 0; i < 64; ++i)
        readers.emplace_back([&, i] {
            Client client = server.Connect("127.0.5." + std::to_string(1 + i % 8));
            client.http.set_read_timeout(60 * SlowerUnderCheck);
            ready.arrive_and_wait();
            auto answer = client.Send(wire::ReadObjects, read, ownerToken);
            if (answer && answer->status == 200 && json::parse(answer->body)["objects"].size() == 16
                && json::parse(answer->body)["objects"][15]["value"] == value)
                ++whole;
            else if (answer && answer->status == 503 && answer->get_header_value("Retry-After") == "1")
                ++refused;
            else
                ++other;
        });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const json pair = {{"objects",
                        {{{"collection", "saves"}, {"key", "save_now"}, {"value", std::string(18000, 's')}},
                         {{"collection", "saves"}, {"key", "save_info"}, {"value", "{}"}}}}};
    const json readPair = {{"objects",
                            {{{"collection", "saves"}, {"key", "save_now"}, {"owner", playerId}},
                             {{"collection", "saves"}, {"key", "save_info"}, {"owner", playerId}}}}};
    int saved = 0, readBack = 0;
    std::string statuses;  // of the saves and their reads, in turn
    for (int i = 0; i < 3; ++i) {
        const int save = player.Post(wire::WriteObjects, pair, token).first;
        saved += save == 200;
        auto [status, answer] = player.Post(wire::ReadObjects, readPair, token);
        readBack += status == 200 && answer["objects"].size() == 2;
        statuses += std::to_string(save) + " " + std::to_string(status) + " ";
    }
    for (std::thread& thread : readers) thread.join();
    const std::size_t peak = Memory(server.server->Pid(), "VmHWM");
    // Under the sanitizers the peak is theirs as much as the server's: the thread checker's own memory for what the
    // reads touched took it to 1,408 MiB on SQLite, where the plain build peaks at 226.
    if (GivesMemoryBack) {
        EXPECT_LT(peak - before, answersRoom + DatabaseCaches(GetParam()) + 128 * mebibyte)
            << "the peak is " << peak / mebibyte << " MiB, from " << before / mebibyte;
    }
    EXPECT_EQ(saved, 3) << statuses;
    EXPECT_EQ(readBack, 3) << statuses;
    EXPECT_EQ(other, 0);
    // The room that unread answers held comes back as their connections go, and the read answers whole.
    for (int fd : slow) close(fd);
    bool answered = false;
    for (int i = 0; i < 50 * SlowerUnderCheck && !answered; ++i) {
        auto answer = owner.Send(wire::ReadObjects, read, ownerToken);
        ASSERT_TRUE(answer);
        answered = answer->status == 200 && json::parse(answer->body)["objects"][15]["value"] == value;
        if (!answered) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_TRUE(answered);
    std::printf("the peak under 64 large reads at once: %zu MiB (from %zu); %d of 64 whole, %d answered 503\n",
                peak / mebibyte, before / mebibyte, whole.load(), refused.load());
}

// A body that says it is large holds no room until it comes, and one that comes too slowly is cut. While attackers
// from twelve addresses keep 41 bodies open that say 4 MB and drip a byte at a time, opening another for each that
// is cut, and two more that came fast, all but their last byte, fill the large bodies' share of the room (three
// quarters of it) to its last 128 bytes, a player's every save is answered 200: a small body always finds room. Each
// dripping body is cut with 408 once its grace is over.
TEST_P(Bodies, SlowAndLargeBodiesLeaveRoomForAPlayersSavesAndTheSlowAreCut) {
    RaiseFileLimit();
    Running server(
        GetParam(),
        {{"limits",
          {{"bodiesBytes", 8 * mebibyte / 3 * 4}, {"bodiesBytesPerAddress", 4 * mebibyte}, {"bodyGraceSeconds", 1}}}});
    ASSERT_NE(server.Port(), 0) << server.Log();
    Client player = server.Connect("127.0.0.60");
    const std::string token = SignUp(player, "player@example.org");
    ASSERT_FALSE(token.empty());

    // As long as the limit lets a body be, with the reader's padding: one of them fills an address's share.
    const std::size_t length = 4 * mebibyte - 64;
    std::vector<int> large;
    std::vector<std::thread> sending;
    for (int i = 0; i < 2; ++i) {
        large.push_back(RawConnection(server.Port(), "127.0.5." + std::to_string(1 + i)));
        ASSERT_GE(large.back(), 0);
        sending.emplace_back([&server, fd = large.back(), length] {
            SendText(fd, Head(wire::WriteObjects, length, server.key) + std::string(length - 1, ' '));
        });
    }
    auto drip = [&](int i) {
        int fd = RawConnection(server.Port(), "127.0.4." + std::to_string(1 + i % 12));
        SendText(fd, Head(wire::WriteObjects, length, server.key) + R"({"objects":[{"collection":"saves",)"
                         + std::string(64, ' '));
        return fd;
    };
    std::vector<int> dripping;
    for (int i = 0; i < 41; ++i) dripping.push_back(drip(i));
    std::atomic<bool> done = false;
    std::atomic<int> cut = 0, other = 0;
    std::thread attacker([&] {
        auto dripped = std::chrono::steady_clock::now();
        while (!done) {
            std::vector<pollfd> ready;
            for (int fd : dripping) ready.push_back({.fd = fd, .events = POLLIN});
            poll(ready.data(), ready.size(), 50);
            for (std::size_t i = 0; i < dripping.size(); ++i) {
                if (!(ready[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
                std::string answer = ReadUntilClosed(dripping[i], std::chrono::milliseconds(100));
                ++(StatusOf(answer) == 408 ? cut : other);
                close(dripping[i]);
                dripping[i] = drip(int(i));
            }
            if (std::chrono::steady_clock::now() - dripped > std::chrono::milliseconds(200)) {
                dripped = std::chrono::steady_clock::now();
                for (int fd : dripping) SendText(fd, " ");
            }
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const json pair = {{"objects",
                        {{{"collection", "saves"}, {"key", "save_now"}, {"value", std::string(17000, 's')}},
                         {{"collection", "saves"}, {"key", "save_info"}, {"value", std::string(2000, 'i')}}}}};
    int saved = 0;
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    for (int i = 0; i < 20 || std::chrono::steady_clock::now() < until; ++i) {
        auto [status, answer] = player.Post(wire::WriteObjects, pair, token);
        saved += status == 200;
        EXPECT_EQ(status, 200) << answer;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    done = true;
    attacker.join();
    for (int fd : dripping) close(fd);
    for (std::thread& thread : sending) thread.join();
    for (int fd : large) close(fd);
    EXPECT_GE(saved, 20);
    EXPECT_GE(cut, 41) << "dripping bodies cut with 408, past the others' " << other;
}

// Behind a proxy, each client that it names has its own share of the bodies' room: one client's bodies are refused
// past it, while another's save through the same proxy goes through.
TEST_P(Bodies, BehindAProxyEachClientHasItsOwnShareOfTheBodies) {
    Running server(GetParam(), {{"proxies", {"127.0.0.1"}}, {"limits", {{"bodiesBytesPerAddress", mebibyte}}}});
    ASSERT_NE(server.Port(), 0) << server.Log();
    Client player = server.Connect();
    player.http.set_default_headers({{"X-Forwarded-For", "10.1.1.2"}});
    const std::string token = SignUp(player, "player@example.org");
    ASSERT_FALSE(token.empty());
    // Three bodies of 500,000 bytes, all but their end, from one client behind the proxy: together they pass its
    // share. The server reads them as they come, in whatever order, so which one passes it is the server's to say;
    // that one alone is refused, and the other two are held.
    std::string head = Head(wire::WriteObjects, 600000, server.key);
    head.insert(head.size() - 2, "X-Forwarded-For: 10.1.1.1\r\n");
    std::vector<int> held;
    for (int i = 0; i < 3; ++i) {
        held.push_back(RawConnection(server.Port()));
        ASSERT_GE(held.back(), 0);
        ASSERT_TRUE(SendText(held.back(), head + std::string(500000, ' ')));
    }
    // The first answer to come, and after it as long again for any other.
    std::vector<int> statuses(3, 0);
    auto answers = [&](std::chrono::milliseconds wait) {
        std::vector<pollfd> ready;
        for (int fd : held) ready.push_back({.fd = fd, .events = POLLIN});
        if (poll(ready.data(), ready.size(), static_cast<int>(wait.count())) <= 0) return;
        for (int i = 0; i < 3; ++i)
            if (ready[i].revents != 0 && statuses[i] == 0)
                statuses[i] = StatusOf(ReadAnswer(held[i], std::chrono::milliseconds(1000 * SlowerUnderCheck)));
    };
    answers(std::chrono::milliseconds(3000 * SlowerUnderCheck));
    std::this_thread::sleep_for(std::chrono::milliseconds(300 * SlowerUnderCheck));
    answers(std::chrono::milliseconds(0));
    std::sort(statuses.begin(), statuses.end());
    EXPECT_EQ(statuses, (std::vector<int>{0, 0, 503}));
    const json save = {{"objects", {{{"collection", "saves"}, {"key", "save_now"}, {"value", "{}"}}}}};
    EXPECT_EQ(player.Post(wire::WriteObjects, save, token).first, 200);
    for (int fd : held) close(fd);
}

// A permission is one of the wire's values: a number past them is refused, not narrowed to one that fits, after
// which the player's own object would refuse its writes.
TEST_P(Bodies, PermissionsPastTheWiresValuesAreRefusedAndNothingIsKept) {
    Running server(GetParam());
    ASSERT_NE(server.Port(), 0);
    Client client = server.Connect();
    auto [status, signedUp] = client.Post(
        wire::CreateAccount, {{"email", "p@example.org"}, {"password", "the right password"}, {"displayName", "P"}});
    ASSERT_EQ(status, 200);
    const std::string token = signedUp["token"];
    for (const char* member : {"readPermission", "writePermission"})
        for (std::int64_t wide : {4294967297LL, 4294967296LL, -4294967295LL, 2LL, -1LL}) {
            json object = {{"collection", "saves"}, {"key", "save_now"}, {"value", "{}"}, {member, wide}};
            EXPECT_EQ(client.Post(wire::WriteObjects, {{"objects", {object}}}, token).first, 400)
                << member << " " << wide;
        }
    EXPECT_EQ(server.Query("SELECT * FROM objects WHERE collection = 'saves'").size(), 0u);
    json object = {{"collection", "saves"}, {"key", "save_now"}, {"value", "{}"}};
    EXPECT_EQ(client.Post(wire::WriteObjects, {{"objects", {object}}}, token).first, 200);
    EXPECT_EQ(client.Post(wire::WriteObjects, {{"objects", {object}}}, token).first, 200);
}

INSTANTIATE_TEST_SUITE_P(, Bodies, testing::Values(Backend::Sqlite, Backend::Postgres), BackendName);

}  // namespace
}  // namespace orvak::server
