/*
 * Turns a JSON configuration file into a Config, starting from the defaults and changing just what
 * the file names. Two tables, one for the limits and one for the other settings, pair each name
 * with a pointer to its member, so one loop can check a name and store its value. While the text
 * is parsed, a callback watches for members given twice, which the parsed value could no longer
 * show. Unknown names, wrong types and numbers out of range all throw, and ReadConfig puts the
 * file's path before the message.
 */
#include "Config.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <set>
#include <stdexcept>
#include <variant>

#include <arpa/inet.h>
#include <nlohmann/json.hpp>

namespace orvak::server {
namespace {

using nlohmann::json;

// A number of the limits, and the range it may take: outside it a server would refuse every request, or take more
// than any machine has.
struct Bound {
    const char* name;
    // Limits mixes two number types, so the pointer is to a member of either; ReadLimits visits it
    // to assign with the right one.
    std::variant<std::size_t Limits::*, int Limits::*> field;
    std::int64_t least, most;
};

constexpr std::int64_t hour = 3600, million = 1000000;

// A limit without a row here, such as metadataBytes, can't be set from a file: ReadLimits refuses
// its name. Bounds past 1 << 30 shift a std::int64_t, since an int would overflow.
const Bound bounds[] = {
    {"bodyBytes", &Limits::bodyBytes, 1 << 10, 1 << 30},
    {"bodiesBytes", &Limits::bodiesBytes, 1 << 10, std::int64_t{1} << 36},
    {"bodiesBytesPerAddress", &Limits::bodiesBytesPerAddress, 1 << 10, std::int64_t{1} << 36},
    {"bodyBytesASecond", &Limits::bodyBytesASecond, 1, 1 << 30},
    {"bodyGraceSeconds", &Limits::bodyGraceSeconds, 1, hour},
    {"valueBytes", &Limits::valueBytes, 1, 1 << 30},
    {"accountBytes", &Limits::accountBytes, 1 << 10, std::int64_t{1} << 40},
    {"workers", &Limits::workers, 1, 4096},
    {"hashing", &Limits::hashing, 0, 1024},
    {"headerSeconds", &Limits::headerSeconds, 1, hour},
    {"bodySeconds", &Limits::bodySeconds, 1, hour},
    {"idleSeconds", &Limits::idleSeconds, 1, hour},
    {"connections", &Limits::connections, 1, million},
    {"connectionsPerAddress", &Limits::connectionsPerAddress, 1, million},
    {"handshakes", &Limits::handshakes, 1, million},
    {"failuresPerAccount", &Limits::failuresPerAccount, 1, million},
    {"failuresPerAddress", &Limits::failuresPerAddress, 1, million},
    {"failuresPerAccountAnHour", &Limits::failuresPerAccountAnHour, 1, million},
    {"creationsPerAddress", &Limits::creationsPerAddress, 1, million},
    {"creationsAMinute", &Limits::creationsAMinute, 1, million},
    {"ipv6PrefixBits", &Limits::ipv6PrefixBits, 16, 128},
};

// The settings outside `limits`, each read as its type.
template <typename T>
using Setting = std::pair<const char*, T Config::*>;
// The port and the limits have branches of their own in ReadConfig. The two keys of Config are
// absent, so a file that names one is refused.
const std::variant<Setting<std::string>, Setting<bool>, Setting<std::vector<std::string>>> settings[] = {
    Setting<std::string>{"address", &Config::address},
    Setting<std::string>{"certificate", &Config::certificate},
    Setting<std::string>{"privateKey", &Config::privateKey},
    Setting<bool>{"plainHttp", &Config::plainHttp},
    Setting<std::vector<std::string>>{"administrators", &Config::administrators},
    Setting<std::vector<std::string>>{"boards", &Config::boards},
    Setting<std::vector<std::string>>{"proxies", &Config::proxies},
};

// A whole number within its bounds, or a refusal that names it.
std::int64_t Within(const json& value, const std::string& name, std::int64_t least, std::int64_t most) {
    // A number written with a fraction or an exponent, such as 1e3, is parsed as floating point
    // and so isn't whole. The check on unsigned values comes before the conversion to a signed
    // number, where 2^64 - 1 would become -1.
    bool whole = value.is_number_integer() && !(value.is_number_unsigned() && value.get<std::uint64_t>() > 1ULL << 62);
    std::int64_t number = whole ? value.get<std::int64_t>() : 0;
    if (!whole || number < least || number > most)
        throw std::runtime_error(name + " is " + value.dump() + ", where it is a whole number from "
                                 + std::to_string(least) + " to " + std::to_string(most));
    return number;
}

void ReadLimits(const json& given, Limits& limits) {
    if (!given.is_object()) throw std::runtime_error("limits is an object of numbers");
    for (const auto& [name, value] : given.items()) {
        auto bound = std::find_if(std::begin(bounds), std::end(bounds), [&](const Bound& b) { return b.name == name; });
        if (bound == std::end(bounds)) throw std::runtime_error("unknown setting limits." + name);
        std::int64_t number = Within(value, "limits." + name, bound->least, bound->most);
        // The cast loses nothing: no lower bound is negative, and no int field has an upper bound
        // past a million.
        std::visit(
            [&](auto field) { limits.*field = static_cast<std::remove_reference_t<decltype(limits.*field)>>(number); },
            bound->field);
    }
}

// The first member given twice in the text, at any depth, by its path ("limits.workers"), or "" when there is none:
// nlohmann's reading keeps the last of them without a word, and an operator who edited the first would see no change.
class NamedTwice {
public:
    // Called by the parser at each event. It answers true throughout, so nothing is dropped from
    // the parsed value.
    bool operator()(int, json::parse_event_t event, json& parsed) {
        switch (event) {
            case json::parse_event_t::object_start: open.push_back({.object = true}); break;
            case json::parse_event_t::array_start: open.push_back({.object = false}); break;
            case json::parse_event_t::object_end:
            case json::parse_event_t::array_end: open.pop_back(); break;
            case json::parse_event_t::key: {
                // A key comes only inside an object, so the innermost open entry is that object.
                Open& in = open.back();
                in.name = parsed.get<std::string>();
                // The path is built at once, while the enclosing objects are still open and hold
                // the names that lead here.
                if (!in.names.insert(in.name).second && first.empty()) first = Path();
                break;
            }
            case json::parse_event_t::value: break;
        }
        return true;
    }
    std::string first;

private:
    struct Open {
        bool object;
        // One set for each open object, so the same name in two different objects is no repeat.
        std::set<std::string> names;
        std::string name;  // the member being read
    };
    // Arrays add nothing to the path: for {"a": [{"b": 1, "b": 2}]} the open entries are an object
    // at "a", an array and an object at "b", which give "a.b".
    std::string Path() const {
        std::string path;
        for (const Open& in : open)
            if (in.object) path += (path.empty() ? "" : ".") + in.name;
        return path;
    }
    std::vector<Open> open;
};

// A proxy as the peer's address is written, so that it is found: a text that is no IP address would never be, and
// the clients behind that proxy would all count as one.
void ReadProxies(std::vector<std::string>& proxies) {
    for (std::string& proxy : proxies) {
        // Sized for IPv6, the longer of the two forms, so it holds either.
        unsigned char address[sizeof(in6_addr)];
        int family = proxy.find(':') == std::string::npos ? AF_INET : AF_INET6;
        char written[INET6_ADDRSTRLEN];
        // To binary and back to text: the many spellings of one IPv6 address end as a single one,
        // which replaces what the file gave.
        if (inet_pton(family, proxy.c_str(), address) != 1 || !inet_ntop(family, address, written, sizeof written))
            throw std::runtime_error("proxies holds " + json(proxy).dump() + ", which isn't an IP address");
        proxy = written;
    }
}

}  // namespace

Config ReadConfig(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("can't read " + path);
    Config config;
    try {
        NamedTwice twice;
        // The parser keeps its own copy of the callback; without std::ref that copy would record
        // the repeat, and `twice.first` would stay empty here.
        json given = json::parse(file, std::ref(twice));
        if (!twice.first.empty()) throw std::runtime_error(twice.first + " is given twice");
        if (!given.is_object()) throw std::runtime_error("the settings are a JSON object");
        for (const auto& [name, value] : given.items()) {
            if (name == "port") {
                config.port = static_cast<int>(Within(value, "port", 0, 65535));
                continue;
            }
            if (name == "limits") {
                ReadLimits(value, config.limits);
                continue;
            }
            auto setting = std::find_if(std::begin(settings), std::end(settings), [&](const auto& s) {
                return std::visit([&](const auto& named) { return named.first == name; }, s);
            });
            if (setting == std::end(settings)) throw std::runtime_error("unknown setting " + name);
            std::visit(
                [&](const auto& named) {
                    // Caught here, where the setting's name is known; the library's own message
                    // wouldn't give it. A list that reads well replaces the default whole:
                    // "boards" given as ["a"] no longer holds "cash".
                    try {
                        value.get_to(config.*named.second);
                    } catch (const json::exception&) {
                        throw std::runtime_error(name + " has the wrong type");
                    }
                },
                *setting);
        }
        ReadProxies(config.proxies);
    } catch (const json::exception& error) {
        // The library's exceptions don't derive from std::runtime_error, so they need a handler of
        // their own to get the path too.
        throw std::runtime_error(path + ": " + error.what());
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(path + ": " + error.what());
    }
    return config;
}

}  // namespace orvak::server
