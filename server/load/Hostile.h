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
};

// Prints a line for each attack against each build. `freshDatabase` answers a new PostgreSQL schema's connection.
int Hostile(const HostileOptions& options, std::function<std::string()> freshDatabase);

}  // namespace orvak::server
