#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/Game.h"
#include "harness/Driver.h"

namespace orvak {

// The machine the bot plays on: in memory, or with its files in a real folder.
std::unique_ptr<FakePlatform> MachineFor(std::uint64_t seed, const std::optional<std::string>& folder);

// One game on one machine, played through the player's door alone, and launched again on demand. Its clock counts the
// game time of every launch.
class Session {
public:
    // Frames of half a second: the bot taps at most once in each.
    static constexpr Seconds Step = 0.5s;

    explicit Session(FakePlatform& machine);
    ~Session();

    MM& mm() { return game->GetMM(); }
    Driver& Player() { return *driver; }
    Input& GetInput() { return game->GetScene().GetInput(); }
    Seconds Played() const { return played; }

    // Whether a player could tap it now; a path that names no button can't be.
    bool CanTap(std::string_view path) const;
    bool Tap(std::string_view path);

    void Frame(Seconds length = Step);

    // Frames of a step each; but text is typed a letter a frame, so while the tutorial types, frames are as short as on
    // a screen.
    void Pass(Seconds length);

    // Quits, lets the time pass and launches again, on the title screen.
    void Restart(Seconds away);

private:
    void Launch();

    FakePlatform& machine;
    std::unique_ptr<Game> game;
    std::unique_ptr<Driver> driver;
    Seconds played{};
};

}  // namespace orvak
