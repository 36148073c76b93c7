#pragma once

// orvak-load's hostile mode: the players beside one attack at a time.

#include <functional>
#include <string>
#include <vector>

namespace orvak::server {

struct HostileOptions {
    std::vector<std::string> servers;  // builds of orvak-server to measure in turn; this one without any
    std::string database;              // PostgreSQL; SQLite without it
    int seconds = 30;                  // of each attack, as the players are counted
    std::vector<std::string> attacks;  // by name, all without any
    bool keep = false;                 // each run's folder (the server's log and data, the attackers' log) is kept
};

// Prints a line for each attack against each build. `freshDatabase` answers a new PostgreSQL schema's connection.
int Hostile(const HostileOptions& options, std::function<std::string()> freshDatabase);

// One part of the attack named, against the server at `port`, in a process of its own that Hostile starts: it runs
// until SIGTERM, then prints what it did.
int Attacker(const std::string& name, int part, int port, const std::string& key, const std::string& ca);

}  // namespace orvak::server
