/*
 * Turns the server settings into an address in two steps: the first copies the texts as they
 * stand, the second refuses an empty host or a bad port.
 */
#include "online/BackendConfig.h"

#include <algorithm>

#include "engine/Platform.h"

namespace orvak {

BackendConfig BackendConfig::FromSettings(Platform& platform) {
    BackendConfig config;
    config.IP = platform.Setting("server/host");
    config.Port = platform.Setting("server/port");
    config.Key = platform.Setting("server/key");
    config.CaFile = platform.Setting("server/ca-file");
    config.CashLeaderboard = platform.Setting("server/leaderboard", config.CashLeaderboard);
    return config;
}

Result<ServerAddress> AddressOf(const BackendConfig& config) {
    constexpr int LargestPort = 65535;
    if (config.IP.empty()) return Error{"No server is set: settings.ini names no server host."};

    // A decimal integer, and nothing else: "80a" or " 80" is a mistake to show, not a port to guess at.
    const std::string& text = config.Port;
    // The cap of five characters keeps std::stoi from throwing on a number too long for an int.
    // "99999" still converts and falls to the range check, "00080" passes as 80, and text that
    // isn't a number becomes 0, which the same check refuses.
    const bool isNumber =
        !text.empty() && text.size() <= 5 && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
    const int port = isNumber ? std::stoi(text) : 0;
    if (port < 1 || port > LargestPort)
        return Error{"The server's port \"" + text.substr(0, 16) + "\" isn't a whole number from 1 to 65535."};
    return ServerAddress{.Scheme = "https", .Host = config.IP, .Port = port, .Key = config.Key};
}

}  // namespace orvak
