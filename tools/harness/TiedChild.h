#pragma once

// Starting a program that must not outlive the test or the bot that started it: a run that aborts or is killed takes
// its server with it, where a plain spawn would leave it listening.

#include <csignal>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>

extern char** environ;

namespace orvak {

// Starts `arguments[0]` with the arguments and the environment given, its standard output into `out` and its
// standard error appended to the file `log`. The child is sent SIGTERM when the thread that started it ends, so
// start it from the thread that lives as long as it should. Returns its process id, or -1.
inline pid_t StartTiedChild(std::vector<std::string> arguments, std::vector<std::string> environment, int out,
                            const std::string& log) {
    // Everything the child needs is made before the fork: after it, the child only calls what is safe there.
    std::vector<char*> argv, envp;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    for (std::string& variable : environment) envp.push_back(variable.data());
    envp.push_back(nullptr);
    const int logFd = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (logFd < 0 || argv.size() < 2) {
        if (logFd >= 0) close(logFd);
        return -1;
    }
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0) {
        if (prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 || getppid() != parent) _exit(127);
        if (dup2(out, STDOUT_FILENO) < 0 || dup2(logFd, STDERR_FILENO) < 0) _exit(127);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    close(logFd);
    return pid;
}

// This process's environment, with `first` before it (a variable named twice takes its first value).
inline std::vector<std::string> EnvironmentWith(std::vector<std::string> first = {}) {
    for (char** variable = environ; *variable; ++variable) first.emplace_back(*variable);
    return first;
}

}  // namespace orvak
