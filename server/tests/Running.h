#pragma once

// The real server for the tests that go through its socket: an instance on a free port of its own, on either
// database, with a configuration of the test's; a client of it as the game is, from any loopback address; and raw
// connections for what no well-behaved client does.

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include "Fixture.h"
#include "Home.h"
#include "Instance.h"

namespace orvak::server {

inline std::filesystem::path TemporaryFolder() {
    return Scratch::NewFolder();
}

inline sockaddr_in Loopback(const std::string& address, int port) {
    sockaddr_in at{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    inet_pton(AF_INET, address.c_str(), &at.sin_addr);
    return at;
}

// A client of one instance, as the game is: the server key on every request, the session once signed in. `from` is
// the loopback address it connects from.
struct Client {
    Client(const std::string& key, int port, const std::string& from = "127.0.0.1")
        : key(key), http("127.0.0.1", port) {
        http.set_connection_timeout(2);
        http.set_read_timeout(10);
        if (from != "127.0.0.1")
            http.set_socket_options([from](socket_t socket) {
                sockaddr_in at = Loopback(from, 0);
                bind(socket, reinterpret_cast<sockaddr*>(&at), sizeof at);
            });
    }
    httplib::Result Send(std::string_view path, const std::string& body, const std::string& token = "") {
        httplib::Headers headers = {{std::string(wire::KeyHeader), key}};
        if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
        return http.Post(std::string(path).c_str(), headers, body, "application/json");
    }
    // Answers the status and the body; 0 when the server didn't answer.
    std::pair<int, json> Post(std::string_view path, const json& body, const std::string& token = "") {
        auto result = Send(path, body.dump(), token);
        if (!result) return {0, json()};
        return {result->status, result->status == 200 ? json::parse(result->body) : json(result->body)};
    }
    std::string key;
    httplib::Client http;
};

// One orvak-server over plain HTTP on a free port, with its own data folder and database; or over HTTPS, with the
// certificate that it makes for itself; with variables of `environment` before this process's own.
enum class Over { Http, Https };
struct Running {
    explicit Running(Backend backend, json config = json::object(), std::vector<std::string> arguments = {},
                     Over over = Over::Http, std::vector<std::string> environment = {})
        : backend(backend), over(over), environment(std::move(environment)), folder(TemporaryFolder()) {
        place = backend == Backend::Postgres ? FreshPlace(backend) : (folder / "data" / "orvak.db").string();
        Start(std::move(config), std::move(arguments));
    }
    // Stops the instance and starts another on the same data folder and database, with this configuration.
    void Restart(json config = json::object(), std::vector<std::string> arguments = {}) {
        server.reset();
        Start(std::move(config), std::move(arguments));
    }
    int Port() const { return server->Port(); }
    std::string Log() const { return ReadFile(folder / "log"); }
    // The log once `done` holds of it: a line goes to it as its answer has been written, which can be after the
    // client has read the answer. After 10 s, as it is then.
    std::string LogWhen(const std::function<bool(const std::string&)>& done) const {
        std::string log = Log();
        for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
             !done(log) && std::chrono::steady_clock::now() < until; log = Log())
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return log;
    }
    // Whether a line with `text` reaches the log within those 10 s: its writer has a thread of its own, which a loaded
    // machine may leave waiting for most of a second.
    bool Logged(std::string_view text) const {
        return LogWhen([text](const std::string& log) { return log.find(text) != std::string::npos; }).find(text)
               != std::string::npos;
    }
    Client Connect(const std::string& from = "127.0.0.1") const { return Client(key, Port(), from); }

    // Runs a query on the instance's own database, as an operator would.
    Rows Query(const std::string& sql) const {
        return OpenDatabase(backend, place)->Read([&](Connection& connection) { return connection.Exec(sql); });
    }

    Backend backend;
    Over over;
    std::vector<std::string> environment;
    std::filesystem::path folder;
    std::string place, key;
    std::unique_ptr<Instance> server;

private:
    void Start(json config, std::vector<std::string> arguments) {
        config["port"] = 0;
        std::ofstream(folder / "config.json") << config.dump();
        arguments.insert(arguments.end(),
                         {"--config", (folder / "config.json").string(), "--data", (folder / "data").string()});
        if (over == Over::Http) arguments.push_back("--plain-http");
        if (backend == Backend::Postgres) arguments.insert(arguments.end(), {"--database", place});
        server = std::make_unique<Instance>(arguments, folder / "log", environment);
        if (server->Port() != 0) key = ServerKey(folder / "data");
    }
};

// An instance over HTTPS with a certificate of its own authority, `folder`/ca.pem, made for it in the folder.
inline std::unique_ptr<Instance> StartWithCertificate(const std::filesystem::path& folder) {
    MakeCertificate(folder / "ca.pem", folder / "ca-key.pem");
    std::ofstream(folder / "config.json") << json{
        {"port", 0}, {"certificate", (folder / "ca.pem").string()}, {"privateKey", (folder / "ca-key.pem").string()}};
    return std::make_unique<Instance>(
        std::vector<std::string>{"--config", (folder / "config.json").string(), "--data", (folder / "data").string()},
        folder / "log");
}

// A raw connection from a loopback address, or -1.
inline int RawConnection(int port, const std::string& from = "127.0.0.1") {
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // A send that the server no longer reads fails after a while, rather than holding the test.
    timeval patience{.tv_sec = 5, .tv_usec = 0};
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    sockaddr_in source = Loopback(from, 0), target = Loopback("127.0.0.1", port);
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&source), sizeof source) != 0
        || connect(fd, reinterpret_cast<sockaddr*>(&target), sizeof target) != 0) {
        if (fd >= 0) close(fd);
        return -1;
    }
    return fd;
}

inline bool SendText(int fd, std::string_view text) {
    return send(fd, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
}

// What the server sends on a connection until it closes it or `wait` passes; `closed` says which.
inline std::string ReadUntilClosed(int fd, std::chrono::milliseconds wait, bool* closed = nullptr) {
    std::string got;
    auto deadline = std::chrono::steady_clock::now() + wait;
    if (closed) *closed = false;
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return got;
        pollfd ready{.fd = fd, .events = POLLIN};
        if (poll(&ready, 1, static_cast<int>(left.count())) <= 0) continue;
        char buffer[4096];
        ssize_t n = recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) {
            if (closed) *closed = true;
            return got;
        }
        got.append(buffer, static_cast<std::size_t>(n));
    }
}

// One answer on a kept connection: its header and as much body as its Content-Length says, or what came before the
// connection closed or `wait` passed.
inline std::string ReadAnswer(int fd, std::chrono::milliseconds wait) {
    std::string got;
    auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        std::size_t end = got.find("\r\n\r\n");
        if (end != std::string::npos) {
            std::size_t length = got.find("Content-Length: ");
            std::size_t body = length < end ? std::stoul(got.substr(length + 16)) : 0;
            if (got.size() >= end + 4 + body) return got;
        }
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd ready{.fd = fd, .events = POLLIN};
        if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) return got;
        char buffer[4096];
        ssize_t n = recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) return got;
        got.append(buffer, static_cast<std::size_t>(n));
    }
}

// The body of an answer as ReadAnswer gives it.
inline std::string BodyOf(const std::string& answer) {
    std::size_t end = answer.find("\r\n\r\n");
    return end == std::string::npos ? "" : answer.substr(end + 4);
}

// As many files as the system lets this process have, for tests that hold thousands of connections.
inline void RaiseFileLimit() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

// Timing aims hold on a plain build; under the sanitizers every step is several times slower, and the address
// checker keeps freed memory for a while.
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
inline constexpr int SlowerUnderCheck = 10;
inline constexpr int LargerUnderCheck = 4;
#else
inline constexpr int SlowerUnderCheck = 1;
inline constexpr int LargerUnderCheck = 1;
#endif
// Under the sanitizers the server allocates with theirs, which keeps what is freed: what it gives back isn't seen.
inline constexpr bool GivesMemoryBack = LargerUnderCheck == 1;

// Waits until a server's memory has settled, as its allocator gives back what has been free for a second (later on a
// loaded machine), or `patience` has passed; answers what it holds then, in KiB.
inline long Settled(pid_t pid, std::chrono::seconds patience) {
    long was = ResidentKiB(pid);
    for (auto until = std::chrono::steady_clock::now() + patience; std::chrono::steady_clock::now() < until;) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        const long is = ResidentKiB(pid);
        if (std::abs(is - was) < 512) return is;
        was = is;
    }
    return ResidentKiB(pid);
}

// The allocator told to give back at once what has been freed, and to keep no cache for each thread, where as the
// server ships it keeps freed memory for a second and each thread keeps small blocks for its next: so that a peak, or
// what stays once a load has gone, is what the server held, its rooms and what it holds beside them, and not as well
// what the allocator had yet to give back or keeps for itself. On a loaded machine, or where large blocks come and go
// many times a second, that was as much again as the rest; and the pages that the threads' caches pin, 14 to 28 MiB
// after 10,000 connections, grow with how far the load took the heap. What the program as it ships holds, the
// allocator's among it, is orvak-load's to report.
inline const std::vector<std::string> GivingBackAtOnce = {"MALLOC_CONF=tcache:false,dirty_decay_ms:0"};

}  // namespace orvak::server
