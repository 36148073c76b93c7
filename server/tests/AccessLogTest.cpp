// The access log behind proxies: each line names the peer and the client that the limits count, in fields that stay
// where they are whatever a client writes.
#include <regex>

#include "Running.h"

namespace orvak::server {
namespace {

using namespace std::chrono_literals;

// The lines of the log that end with a request's figures, each cut into its fields.
std::vector<std::vector<std::string>> AccessLines(const std::string& log) {
    static const std::regex line(R"((\S+) (\S+) (\S+) (\S+) (\S+) (\d{3}) \d+\.\d ms \d+ bytes)");
    std::vector<std::vector<std::string>> lines;
    std::istringstream in(log);
    for (std::string text; std::getline(in, text);) {
        std::smatch fields;
        if (!std::regex_match(text, fields, line)) continue;
        lines.push_back({fields[2], fields[3], fields[4], fields[5], fields[6]});
    }
    return lines;
}

struct Case {
    std::string from, forwarded, path;
    std::vector<std::string> logged;  // peer, client, method, path, status
};

// Sends each case's request on a connection of its own, and checks the line that the server logs for it.
void ExpectLogged(const Running& server, const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        int fd = RawConnection(server.Port(), c.from);
        ASSERT_GE(fd, 0);
        SendText(fd, "GET " + c.path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Forwarded-For: " + c.forwarded
                         + "\r\nConnection: close\r\n\r\n");
        ReadUntilClosed(fd, 5s);
        close(fd);
    }
    // Each line is written as its answer goes: on a loaded machine, under the checkers, a while after the client has
    // read it.
    std::vector<std::vector<std::string>> lines = AccessLines(server.Log());
    for (auto until = std::chrono::steady_clock::now() + 5s * SlowerUnderCheck;
         lines.size() < cases.size() && std::chrono::steady_clock::now() < until; lines = AccessLines(server.Log()))
        std::this_thread::sleep_for(50ms);
    ASSERT_EQ(lines.size(), cases.size()) << server.Log();
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], cases[i].logged) << cases[i].forwarded.substr(0, 40);
}

TEST(AccessLog, NamesTheClientBehindAProxyBesideThePeer) {
    Running server(Backend::Sqlite, {{"proxies", {"127.0.0.1", "127.0.0.9"}}});
    ASSERT_NE(server.Port(), 0) << server.Log();
    const std::string tooLarge = std::string(20000, 'a');
    const std::vector<Case> cases = {
        {"127.0.0.1", "203.0.113.7", "/health", {"127.0.0.1", "203.0.113.7", "GET", "/health", "200"}},
        // Read from the right, past the proxies: what the client wrote to the left counts for nothing.
        {"127.0.0.1",
         "198.51.100.4, 203.0.113.8, 127.0.0.9",
         "/health",
         {"127.0.0.1", "203.0.113.8", "GET", "/health", "200"}},
        // A peer that is no proxy is its own client, whatever it writes.
        {"127.0.0.2", "203.0.113.9", "/health", {"127.0.0.2", "127.0.0.2", "GET", "/health", "200"}},
        // What the nearest client wrote can't move a field.
        {"127.0.0.1",
         "203.0.113.10 GET /forged 200",
         "/health",
         {"127.0.0.1", "203.0.113.10?GET?/forged?200", "GET", "/health", "200"}},
        {"127.0.0.1", "203.0.113.11", "/v1/nothing", {"127.0.0.1", "203.0.113.11", "GET", "/v1/nothing", "404"}},
        // Refused before its header was read, the client behind the proxy isn't known.
        {"127.0.0.1", tooLarge, "/health", {"127.0.0.1", "-", "-", "-", "431"}},
        {"127.0.0.3", tooLarge, "/health", {"127.0.0.3", "127.0.0.3", "-", "-", "431"}},
    };
    ExpectLogged(server, cases);
}

// On a listener of both kinds an IPv4 client comes as an IPv6 address that maps it: it is written as IPv4, as the
// proxies, the limits and the log know it.
TEST(AccessLog, AnIpv4PeerOnAListenerOfBothKindsIsItsIpv4Address) {
    Running server(Backend::Sqlite, {{"address", "::"}, {"proxies", {"127.0.0.1"}}});
    ASSERT_NE(server.Port(), 0) << server.Log();
    ExpectLogged(server,
                 {{"127.0.0.1", "203.0.113.7", "/health", {"127.0.0.1", "203.0.113.7", "GET", "/health", "200"}},
                  {"127.0.0.2", "203.0.113.9", "/health", {"127.0.0.2", "127.0.0.2", "GET", "/health", "200"}}});
}

}  // namespace
}  // namespace orvak::server
