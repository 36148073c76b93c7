#pragma once

#include <string>

#include "engine/Result.h"

namespace orvak {

class Platform;

// Where the game's server is: the [server] lines of settings.ini, none of them built in. With no host the game plays
// offline, and every online control says why.
struct BackendConfig {
    std::string IP;                        // server/host
    std::string Port;                      // server/port, as written: it is checked when the client is built
    std::string Key;                       // server/key, which the client presents with every request
    std::string CaFile;                    // server/ca-file: a certificate to trust besides the system's
    std::string CashLeaderboard = "cash";  // server/leaderboard

    static BackendConfig FromSettings(Platform& platform);
};

// What a client is built from.
struct ServerAddress {
    std::string Scheme, Host;
    int Port = 0;
    std::string Key;
};

// The address to build a client with, or why there is none, in words for the player.
Result<ServerAddress> AddressOf(const BackendConfig& config);

}  // namespace orvak
