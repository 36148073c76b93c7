#pragma once

// A running orvak-server for the tests that need the real program: started with arguments and an environment, read
// until it prints its port, stopped or killed by its process id.

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "harness/TiedChild.h"

namespace orvak::server {

class Instance {
public:
    // Starts the server; `log` takes its standard error. Waits up to 20 s for its settings lines.
    // `program` is another build of it, for a measure beside this one.
    Instance(std::vector<std::string> arguments, const std::filesystem::path& log,
             std::vector<std::string> environment = {}, const std::string& program = ORVAK_SERVER) {
        int out[2];
        if (pipe2(out, O_CLOEXEC) != 0) return;
        arguments.insert(arguments.begin(), program);
        pid = StartTiedChild(std::move(arguments), EnvironmentWith(std::move(environment)), out[1], log.string());
        close(out[1]);
        ReadSettings(out[0]);
        close(out[0]);
    }
    ~Instance() { Kill(SIGTERM); }
    Instance(const Instance&) = delete;

    // The port it listens on, or 0 when it didn't start.
    int Port() const { return port; }
    pid_t Pid() const { return pid; }
    const std::string& Printed() const { return printed; }
    // The value of a line "name = value" that it printed.
    std::string Setting(const std::string& name) const {
        std::istringstream lines(printed);
        for (std::string line; std::getline(lines, line);)
            if (line.rfind(name + " = ", 0) == 0) return line.substr(name.size() + 3);
        return "";
    }

    // Waits up to 20 s for the program to end by itself; answers its exit status, or -1.
    int Wait() {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (pid > 0 && std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) {
                pid = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return -1;
    }

    // Sends the signal and waits for the end; a program still running 20 s on is killed.
    void Kill(int signal = SIGKILL) {
        if (pid <= 0) return;
        ::kill(pid, signal);
        if (Wait() != -1 || pid <= 0) return;
        ::kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        pid = -1;
    }

private:
    void ReadSettings(int fd) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline) {
            pollfd wait{.fd = fd, .events = POLLIN};
            if (poll(&wait, 1, 100) <= 0) continue;
            char buffer[4096];
            ssize_t got = read(fd, buffer, sizeof buffer);
            if (got <= 0) return;
            printed.append(buffer, static_cast<std::size_t>(got));
            // The settings end with a blank line.
            if (printed.find("\nport = ") != std::string::npos && printed.ends_with("\n\n")) {
                port = std::stoi(Setting("port"));
                return;
            }
        }
    }

    pid_t pid = -1;
    int port = 0;
    std::string printed;
};

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The memory a process holds, in KiB.
inline long ResidentKiB(pid_t pid) {
    std::string status = ReadFile("/proc/" + std::to_string(pid) + "/status");
    std::size_t at = status.find("VmRSS:");
    return at == std::string::npos ? 0 : std::stol(status.substr(at + 6));
}

// The most memory a process has held since it started, in KiB.
inline long PeakResidentKiB(pid_t pid) {
    std::string status = ReadFile("/proc/" + std::to_string(pid) + "/status");
    std::size_t at = status.find("VmHWM:");
    return at == std::string::npos ? 0 : std::stol(status.substr(at + 6));
}

// The server key of an instance's data folder: printed only at the first start, it is read where it is kept after.
inline std::string ServerKey(const std::filesystem::path& data) {
    return ReadFile(data / "server-key");
}

}  // namespace orvak::server
