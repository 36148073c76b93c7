/*
 * Runs a server process for tests, with its configuration and log in a temporary folder that goes
 * when the object does. Start writes the configuration, launches the child and reads its printed
 * settings until the port is known; Serve then copies these into a fake machine and links it. A
 * start that fails leaves its reason in trouble, so that is to be looked at before Serve.
 */
#include "harness/LocalServer.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "harness/ServerLink.h"
#include "harness/TiedChild.h"

#ifdef ORVAK_SERVER_PROGRAM
#include <sqlite3.h>
#endif

namespace orvak {
namespace {

namespace fs = std::filesystem;

// The value of a line "name = value" of the lines that the server printed.
std::string Printed(const std::string& printed, const std::string& name) {
    std::istringstream lines(printed);
    // The name must open the line and be followed by " = ", which the 3 skips: "port = 8080" gives
    // "8080" for "port".
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with(name + " = ")) return line.substr(name.size() + 3);
    return "";
}

std::string Contents(const fs::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

void LocalServer::MakeFolder() {
    // mkdtemp writes the chosen name over the X's, so it needs a buffer of its own, which
    // afterwards holds the real path.
    std::string pattern = (fs::temp_directory_path() / "orvak-online-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        trouble = "no temporary folder";
        return;
    }
    folder = pattern;
}

LocalServer::LocalServer() {
    MakeFolder();
    if (folder.empty()) return;
    data = folder / "data";
    Start(0);
}

// Shares the other server's data but has a folder of its own for configuration and log. The
// destructor removes only that folder, so the other object must outlive this one if the data lies
// in its folder.
LocalServer::LocalServer(SameAs same) : data(same.Other.data), administrators(same.Other.administrators) {
    MakeFolder();
    if (!folder.empty()) Start(0);
}

LocalServer::~LocalServer() {
    if (pid > 0) {
        ::kill(pid, SIGTERM);
        // It stops within a second or two; one that doesn't is killed.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        int status = 0;
        // waitpid returns 0 while the child still runs; any other result ends the wait.
        while (waitpid(pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                ::kill(pid, SIGKILL);
                waitpid(pid, &status, 0);
                break;
            }
            usleep(10'000);
        }
    }
    std::error_code ignored;
    if (!folder.empty()) fs::remove_all(folder, ignored);
}

void LocalServer::Start(int wantedPort) {
#ifndef ORVAK_SERVER_PROGRAM
    (void)wantedPort;
    trouble = "orvak-server isn't built";
#else
    port = 0;
    std::ofstream config(folder / "config.json");
    config << "{\"address\": \"127.0.0.1\", \"port\": " << wantedPort << ", \"administrators\": [";
    for (std::size_t i = 0; i < administrators.size(); ++i) config << (i ? ", \"" : "\"") << administrators[i] << '"';
    config << "]}\n";
    config.close();
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) {
        trouble = "no pipe";
        return;
    }
    const std::string log = (folder / "log").string();
    pid = StartTiedChild({ORVAK_SERVER_PROGRAM, "--data", data.string(), "--config", (folder / "config.json").string()},
                         EnvironmentWith(), out[1], log);
    // The child holds its own copy of the write end. Were this one left open, read would never
    // report the end of the output when the child dies early.
    close(out[1]);

    // Its settings end with a blank line.
    std::string printed;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (pid > 0 && std::chrono::steady_clock::now() < deadline) {
        pollfd wait{.fd = out[0], .events = POLLIN};
        // The short timeout brings the loop back to its deadline even when the server prints
        // nothing.
        if (poll(&wait, 1, 100) <= 0) continue;
        char buffer[4096];
        const ssize_t got = read(out[0], buffer, sizeof buffer);
        if (got <= 0) break;
        printed.append(buffer, static_cast<std::size_t>(got));
        // A read may stop in the middle of a line, so the port is taken only once the closing
        // blank line has come too.
        if (printed.find("\nport = ") != std::string::npos && printed.ends_with("\n\n")) {
            host = Printed(printed, "host");
            port = std::atoi(Printed(printed, "port").c_str());
            // Printed only at its first start; kept in its data folder for every start.
            key = Contents(data / "server-key");
            caFile = Printed(printed, "ca-file");
            break;
        }
    }
    close(out[0]);
    if (port == 0) trouble = "orvak-server didn't start: " + Contents(log);
#endif
}

void LocalServer::Serve(FakePlatform& machine, ServerLink::Answers answers) const {
    machine.Settings["server/host"] = host;
    machine.Settings["server/port"] = std::to_string(port);
    machine.Settings["server/key"] = key;
    machine.Settings["server/ca-file"] = caFile;
    machine.Online = std::make_shared<ServerLink>(caFile, answers);
}

void LocalServer::Kill() {
    if (pid <= 0) return;
    ::kill(pid, SIGKILL);
    int status = 0;
    // Collects the dead child, so that no zombie stays and its files and port are free before a
    // new start. The pid of -1 then tells the destructor that nothing is left to stop.
    waitpid(pid, &status, 0);
    pid = -1;
}

bool LocalServer::Sql(const std::string& statements) const {
#ifndef ORVAK_SERVER_PROGRAM
    (void)statements;
    return false;
#else
    sqlite3* db = nullptr;
    const std::string file = (data / "orvak.db").string();
    // Without the create flag, a missing database is a failure instead of a new empty file.
    bool ran = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
    // A running server may hold a lock on the database, so statements wait up to 5 seconds for it.
    if (ran) sqlite3_busy_timeout(db, 5000);
    ran = ran && sqlite3_exec(db, statements.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ran;
#endif
}

void LocalServer::Administer(std::vector<std::string> accounts) {
    administrators = std::move(accounts);
    // The list reaches the server only through the configuration, which Start writes anew.
    Restart();
}

void LocalServer::Restart() {
    // Asking for the same port keeps machines that Serve has already set up pointing at the
    // server.
    const int was = port;
    Kill();
    Start(was);
}

}  // namespace orvak
