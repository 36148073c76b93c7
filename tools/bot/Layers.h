#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/MM.h"

namespace orvak {

// A visit of the player who comes and goes (Visits.h): the time within which a layer is used as it opens.
inline constexpr Seconds VisitLength = 20min;

// The game's layers in the order they open, each with what opens it, the particle and the level that it waits for, the
// screens where its purchases are made and the figure that its first purchase is weighed by. The bot notes when each
// opens and when it first buys there, which shows how the layers fall in a game and whether each is worth using as it
// opens.
class Layers {
public:
    explicit Layers(std::FILE* out);

    // Prints each layer the first time it is open (or, if it closed again within the visit, before it was used, the
    // first time after), and the first use of a layer whose use a tap can't show.
    void Notice(const MM& mm, Seconds clock, Seconds played);
    // The layer whose first purchase a tap of this path would be.
    std::optional<std::size_t> FirstUse(std::string_view path) const;
    // The figures that the layer's first purchase is weighed by, in this game: the Cash a second, an output, or for a
    // layer weighed by whichever moved most, the Cash a second and every output. None for a layer whose first purchase
    // by its rules moves no figure at once.
    using Reading = std::vector<double>;
    std::optional<Reading> Watched(std::size_t layer, const MM& mm) const;
    // The tap bought, and changed the layer's figures from the one reading to the other.
    void Used(std::size_t layer, Seconds clock, const Reading& before = {}, const Reading& after = {});

    // When each layer opened and was first used, in days since the game began, and what that use did.
    void Summary() const;

private:
    struct Seen {
        std::optional<Seconds> Opened, Used;
        Seconds OpenedAtPlay{};  // the time played when it opened, without the time away
        double Gain = 0;         // what the first purchase multiplied the layer's figure by
        std::string Moved;       // and that figure's name
    };

    std::FILE* out;
    std::vector<Seen> seen;
};

}  // namespace orvak
