// orvak-server: the game's own back-end. With no arguments it serves HTTPS on 127.0.0.1 from a SQLite database in its
// data folder, and prints the lines of the game's settings.ini that point the game at it.
#include <csignal>
#include <cstdio>
#include <cstring>
#include <thread>

#include "Api.h"
#include "Config.h"
#include "Front.h"
#include "Home.h"
#include "Log.h"
#include "Passwords.h"
#include "Store.h"

using namespace orvak::server;

// jemalloc's settings, which it reads as it starts: a thread of its own gives back what has been free for a second,
// so that the memory of connections gone and of passwords hashed (19 MiB each) returns to the system while the server
// is quiet too. A thread's own cache, which it gives back only as it allocates again, keeps small blocks alone, up to
// 4 KiB and 32 of a size: after 10,000 connections had gone, the front's threads, quiet, kept 25 MiB of the
// connections' buffers in them, and the pages those pinned 25 more. (Without any cache, what a churn of connections
// frees waits for the allocator's thread instead of serving the next, and the memory in use runs higher.)
extern "C" {
const char* malloc_conf =
    "background_thread:true,dirty_decay_ms:1000,muzzy_decay_ms:0,tcache_max:4096,tcache_nslots_small_max:32";
}

namespace {

constexpr const char* usage = R"(Usage: orvak-server [--database POSTGRESQL-CONNECTION] [--config FILE] [--data FOLDER]
                    [--plain-http]
  --database  a PostgreSQL connection string; without it, SQLite in the data folder
  --config    a JSON file: address, port, certificate, privateKey, administrators, boards, proxies, limits
  --data      the data folder (default $XDG_DATA_HOME/orvak-server)
  --plain-http  HTTP without TLS, only behind a proxy that ends TLS
)";

int Run(int argc, char** argv) {
    std::string database, configFile, folder;
    bool plainHttp = false;
    for (int i = 1; i < argc; ++i) {
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw std::runtime_error(std::string(argv[i]) + " needs a value");
            return argv[++i];
        };
        if (!std::strcmp(argv[i], "--database"))
            database = value();
        else if (!std::strcmp(argv[i], "--config"))
            configFile = value();
        else if (!std::strcmp(argv[i], "--data"))
            folder = value();
        else if (!std::strcmp(argv[i], "--plain-http"))
            plainHttp = true;
        else {
            std::fputs(usage, stderr);
            return std::strcmp(argv[i], "--help") ? 2 : 0;
        }
    }

    Config config = configFile.empty() ? Config() : ReadConfig(configFile);
    config.plainHttp = config.plainHttp || plainHttp;
    bool ownCertificate = !config.plainHttp && config.certificate.empty();
    Home home = OpenHome(folder.empty() ? DefaultFolder() : std::filesystem::path(folder), ownCertificate);
    config.serverKey = home.serverKey;
    config.signingKey = home.signingKey;
    if (ownCertificate) {
        config.certificate = home.certificate;
        config.privateKey = home.privateKey;
    }
    std::vector<std::filesystem::path> keys = {home.folder / "server-key", home.folder / "signing-key"};
    if (!config.plainHttp) keys.push_back(config.privateKey);
    for (const std::filesystem::path& open : OpenToOthers(keys))
        Log("orvak-server: warning: " + open.string()
            + " is open to others than its owner, who can read or change the key: chmod 600 it");

    // Blocked here, so that the signal thread alone takes them.
    sigset_t stopping;
    sigemptyset(&stopping);
    sigaddset(&stopping, SIGINT);
    sigaddset(&stopping, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopping, nullptr);

    Store store(database.empty() ? OpenSqlite((home.folder / "orvak.db").string()) : OpenPostgres(database),
                static_cast<std::int64_t>(config.limits.accountBytes));
    Passwords passwords(config.limits.hashing);
    Api api(config, store, passwords);
    Front front(config, api, config.plainHttp ? "" : config.certificate, config.plainHttp ? "" : config.privateKey);
    int port = front.Bind();

    std::printf("Serving %s on %s:%d, with the schema at %d. For the game's settings.ini:\n\n",
                store.Db().Name().c_str(), config.address.c_str(), port, Store::SchemaVersion());
    std::printf("[server]\nhost = %s\nport = %d\n", config.address.c_str(), port);
    // The key is shown once, when it is made; after that it is read where it is kept.
    if (home.madeServerKey) std::printf("key = %s\n", config.serverKey.c_str());
    if (!config.plainHttp) std::printf("ca-file = %s\n", config.certificate.c_str());
    if (!home.madeServerKey) std::printf("\nThe key for it is kept in %s.\n", (home.folder / "server-key").c_str());
    std::printf("\n");
    std::fflush(stdout);

    std::thread decoy([&] { passwords.MakeDecoy(); });
    std::thread stopper([&] {
        int signal = 0;
        sigwait(&stopping, &signal);
        front.Stop();
    });
    front.Serve();
    // Served requests are all committed. Serve ends only through Stop, which the stopper called on a signal; in case
    // it ended otherwise, the stopper gets its signal now, and is joined before what it uses goes.
    pthread_kill(stopper.native_handle(), SIGTERM);
    stopper.join();
    decoy.join();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // A client that goes away while its answer is written must cost the server a connection, not its life.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "orvak-server: %s\n", error.what());
        return 1;
    }
}
