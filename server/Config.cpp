#include "Config.h"

#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace orvak::server {
namespace {

template <typename T>
void Take(const nlohmann::json& from, const char* name, T& into) {
    if (from.contains(name)) into = from.at(name).get<T>();
}

}  // namespace

Config ReadConfig(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("can't read " + path);
    Config config;
    try {
        nlohmann::json json = nlohmann::json::parse(file);
        for (const auto& [name, value] : json.items()) {
            static const char* known[] = {"address",        "port",   "certificate", "privateKey", "plainHttp",
                                          "administrators", "boards", "proxies",     "limits"};
            if (std::find(std::begin(known), std::end(known), name) == std::end(known))
                throw std::runtime_error("unknown setting " + name);
            (void)value;
        }
        Take(json, "address", config.address);
        Take(json, "port", config.port);
        Take(json, "certificate", config.certificate);
        Take(json, "privateKey", config.privateKey);
        Take(json, "plainHttp", config.plainHttp);
        Take(json, "administrators", config.administrators);
        Take(json, "boards", config.boards);
        Take(json, "proxies", config.proxies);
        if (json.contains("limits")) {
            const nlohmann::json& limits = json["limits"];
            Limits& l = config.limits;
            Take(limits, "bodyBytes", l.bodyBytes);
            Take(limits, "valueBytes", l.valueBytes);
            Take(limits, "workers", l.workers);
            Take(limits, "hashing", l.hashing);
            Take(limits, "headerSeconds", l.headerSeconds);
            Take(limits, "bodySeconds", l.bodySeconds);
            Take(limits, "idleSeconds", l.idleSeconds);
            Take(limits, "connections", l.connections);
            Take(limits, "connectionsPerAddress", l.connectionsPerAddress);
            Take(limits, "failuresPerAccount", l.failuresPerAccount);
            Take(limits, "failuresPerAddress", l.failuresPerAddress);
            Take(limits, "failuresPerAccountAnHour", l.failuresPerAccountAnHour);
            Take(limits, "creationsPerAddress", l.creationsPerAddress);
        }
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error(path + ": " + error.what());
    }
    return config;
}

}  // namespace orvak::server
