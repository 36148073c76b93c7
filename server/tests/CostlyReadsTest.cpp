// The memory that costly reads take, given back once they have ended: what the database's connections keep between
// requests, the server's own buffers and the allocator's pages.
#include <atomic>
#include <cstdio>
#include <thread>

#include "Running.h"

namespace orvak::server {
namespace {

using CostlyReads = OnBoth;
using Clock = std::chrono::steady_clock;

constexpr long mebibyte = 1024;  // in the KiB that ResidentKiB reads

// A board of 100 records with 4 KB of metadata each, 16 shared objects of 256 KiB and 16 accounts, made in the
// database itself: what the reads read.
void MakeWhatIsRead(const Running& server, std::vector<std::string>& ids) {
    Store store(OpenDatabase(server.backend, server.place));
    const std::string metadata = json{{"m", std::string(4096 - 16, 'm')}}.dump();
    for (int i = 0; i < 100; ++i)
        ASSERT_TRUE(store.WriteRecord(
            "cash", {.owner = "owner" + std::to_string(1000 + i).substr(1), .score = i, .metadata = metadata}, 1));
    std::vector<StoredObject> objects;
    for (int i = 0; i < 16; ++i)
        objects.push_back({.collection = "global",
                           .key = "large" + std::to_string(i),
                           .owner = "",
                           .value = std::string(256 << 10, char('a' + i)),
                           .read = 2,
                           .write = 0});
    for (int i = 0; i < 2; ++i)
        objects.push_back({.collection = "global",
                           .key = "largest" + std::to_string(i),
                           .owner = "",
                           .value = std::string(2 << 20, char('A' + i)),
                           .read = 2,
                           .write = 0});
    ASSERT_EQ(store.WriteObjects(objects, "", 1).outcome, Written::Outcome::Written);
    for (int i = 0; i < 16; ++i) {
        auto account = store.CreateEmailAccount("reader" + std::to_string(i) + "@example.org", "no hash", "R", 1);
        ASSERT_TRUE(account);
        ids.push_back(account->id);
    }
}

// 64 clients at once, each on a connection of its own, list the board's 100 records around an owner, look up 16
// accounts, read the 16 objects of 256 KiB and the 2 of 2 MiB (4 MiB an answer each), again and again for 8 s; then
// the server is left alone. 12 s later it holds within 32 MiB of what it held as 4 clients played before them, each
// listing 10 records and looking up the accounts: what the reads took, in the database's connections, the answers'
// buffers and the allocator, has gone back. (The build before kept 150 MiB more on SQLite, each of the pool's
// connections with the pages it had read, and some 40 MiB more on PostgreSQL, each connection that had read a large
// value with buffers as large.)
TEST_P(CostlyReads, SixtyFourClientsReadingAtOnceLeaveTheMemoryGivenBackOnceTheyEnd) {
    Running server(GetParam());
    ASSERT_NE(server.Port(), 0) << server.Log();
    std::vector<std::string> ids;
    MakeWhatIsRead(server, ids);
    Client player = server.Connect("127.0.0.3");
    auto [status, session] =
        player.Post(wire::CreateAccount,
                    {{"email", "player@example.org"}, {"password", "the right password"}, {"displayName", "P"}});
    ASSERT_EQ(status, 200);
    const std::string token = session["token"];
    auto named = [](const std::string& prefix, int count) {
        json objects = json::array();
        for (int i = 0; i < count; ++i)
            objects.push_back({{"collection", "global"}, {"key", prefix + std::to_string(i)}, {"owner", ""}});
        return json{{"objects", objects}}.dump();
    };
    const std::string users = json{{"ids", ids}}.dump(), large = named("large", 16), largest = named("largest", 2);
    auto list = [](int limit) { return json{{"board", "cash"}, {"owner", "owner050"}, {"limit", limit}}.dump(); };
    std::atomic<long> answered = 0, read = 0;
    auto readers = [&](int count, Clock::duration lasting, bool costly) {
        std::vector<std::thread> threads;
        for (int t = 0; t < count; ++t)
            threads.emplace_back([&, t] {
                Client client = server.Connect("127.0.1." + std::to_string(1 + t));
                client.http.set_keep_alive(true);
                client.http.set_read_timeout(30 * SlowerUnderCheck);
                for (auto end = Clock::now() + lasting; Clock::now() < end;) {
                    auto listed = client.Send(wire::ListAround, list(costly ? 100 : 10), token),
                         found = client.Send(wire::Users, users, token);
                    answered += (listed && listed->status == 200) + (found && found->status == 200);
                    if (!costly) {
                        std::this_thread::sleep_for(std::chrono::milliseconds(100));
                        continue;
                    }
                    for (const std::string* objects : {&large, &largest}) {
                        auto result = client.Send(wire::ReadObjects, *objects, token);
                        read += result && result->status == 200 && result->body.size() > (4u << 20);
                    }
                }
            });
        for (std::thread& thread : threads) thread.join();
    };
    const pid_t pid = server.server->Pid();
    readers(4, std::chrono::seconds(3), false);
    const long start = ResidentKiB(pid);
    readers(64, std::chrono::seconds(8), true);
    const long peak = PeakResidentKiB(pid);
    std::this_thread::sleep_for(std::chrono::seconds(12));
    const long after = ResidentKiB(pid);
    std::printf(
        "costly reads: %ld answered 200 and %ld reads of 4 MiB; memory %ld MiB at the start, %ld at the peak, %ld 12 s "
        "after\n",
        answered.load(), read.load(), start / mebibyte, peak / mebibyte, after / mebibyte);
    EXPECT_GT(read, 64 / SlowerUnderCheck) << "the clients read the large objects";
    if (GivesMemoryBack) {
        EXPECT_LT(after - start, 32 * mebibyte) << "KiB not given back";
    }
}

INSTANTIATE_TEST_SUITE_P(, CostlyReads, testing::Values(Backend::Sqlite, Backend::Postgres), BackendName);

}  // namespace
}  // namespace orvak::server
