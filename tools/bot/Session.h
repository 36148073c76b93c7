#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "app/Game.h"
#include "harness/Driver.h"
#include "harness/Routes.h"
#include "tuning/Display.h"

namespace orvak {

struct Cruise;

// The machine the bot plays on: in memory, or with its files in a real folder.
std::unique_ptr<FakePlatform> MachineFor(std::uint64_t seed, const std::optional<std::string>& folder);

// One game on one machine, played through the player's door alone, and launched again on demand. Its clock counts the
// game time of every launch.
class Session {
public:
    // The bot taps at most once in each step of half a second.
    static constexpr Seconds Step = 0.5s;
    // A frame runs at most one production tick, so no frame is longer than those of the slowest frame rate a player
    // can choose; a longer one would lose Energy.
    static constexpr Seconds LongestFrame = Seconds(1) / tuning::Display.FrameRates.front();

    explicit Session(FakePlatform& machine);
    ~Session();

    MM& mm() { return game->GetMM(); }
    Driver& Player() { return *driver; }
    FakePlatform& Machine() { return machine; }
    // The scene the player sees and presses: the station's, or an event's while it stands in its place.
    Scene& Shown() { return game->GetScene().Shown(); }
    Input& GetInput() { return Shown().GetInput(); }
    // The summer cruise's visit while the player is aboard; null at the station.
    Cruise* Aboard();
    const Routes& Ways() const { return *routes; }
    Seconds Played() const { return played; }
    Seconds Clock() const { return played + timeAway; }  // the time played and the time away

    // What the path names now in the scene shown, or null. The bot asks for the same few paths all the time, so each is
    // looked up once a launch and a scene, and checked by its path after that.
    Node* Find(std::string_view path);

    // Whether a player could tap it now; a path that names no button can't be.
    bool CanTap(std::string_view path);
    bool Tap(std::string_view path);

    void Frame(Seconds length = LongestFrame);

    // In the longest frames; but text is typed a letter a frame, so while the tutorial types, frames are as short as on
    // a screen.
    void Pass(Seconds length);

    // Quits, lets the time pass and launches again, on the title screen.
    void Restart(Seconds away);

private:
    void Launch();

    FakePlatform& machine;
    std::unique_ptr<Game> game;
    std::unique_ptr<Driver> driver;
    std::unique_ptr<Routes> routes;
    // Each path looked for, the node found there (none if none was), and the shown scene's tree version at which it
    // was last found so: while the version stands, the path leads to the same node or to none.
    struct Found {
        std::weak_ptr<Node> At;
        std::uint64_t Version = 0;
    };
    // Hashed, as the bot looks up hundreds of thousands of paths an hour, most of them alike for dozens of characters.
    struct PathHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view path) const { return std::hash<std::string_view>{}(path); }
    };
    std::unordered_map<std::string, Found, PathHash, std::equal_to<>> found;
    const Scene* foundIn = nullptr;  // the scene whose nodes `found` holds
    Seconds played{}, timeAway{};
};

}  // namespace orvak
