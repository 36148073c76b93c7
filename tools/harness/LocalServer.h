#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

#include "harness/FakePlatform.h"
#include "harness/ServerLink.h"

namespace orvak {

// An orvak-server of its own for the tests and the bot that play against one: on a free loopback port, in a temporary
// folder, over HTTPS with the certificate that it makes there for itself. It stops, and its folder goes, with this.
class LocalServer {
public:
    // Waits up to 20 s for it to say where it serves; `Running` then tells whether it does.
    LocalServer();
    // A second instance of `other`'s server, as a load balancer would have beside it: the same database, keys and
    // administrators, on a port of its own.
    struct SameAs {
        const LocalServer& Other;
    };
    explicit LocalServer(SameAs same);
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;

    bool Running() const { return pid > 0 && port != 0; }
    // Why it isn't, in words: what it printed, or why it couldn't start.
    const std::string& Trouble() const { return trouble; }

    // What settings.ini says to point the game at it.
    const std::string& Host() const { return host; }
    int Port() const { return port; }
    const std::string& Key() const { return key; }
    const std::string& CaFile() const { return caFile; }

    // Writes those settings to the machine and sends its requests here, through a ServerLink that hands the answers
    // over as given.
    void Serve(FakePlatform& machine, ServerLink::Answers answers = ServerLink::Answers::AsTheyCome) const;

    // As a crash: at once, with nothing finished that it was doing.
    void Kill();
    // Again, on the same port with the same accounts and keys.
    void Restart();
    // Runs statements on its database as an operator would, beside the running server; whether they ran.
    bool Sql(const std::string& statements) const;
    // Restarts it with these accounts as the ones that may call the procedures.
    void Administer(std::vector<std::string> accounts);

private:
    void Start(int wantedPort);

    void MakeFolder();

    std::filesystem::path folder, data;
    std::vector<std::string> administrators;
    pid_t pid = -1;
    std::string host, key, caFile, trouble;
    int port = 0;
};

}  // namespace orvak
