#pragma once

#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

#include "core/MM.h"

namespace orvak {

// The game's layers in the order they open, each with what opens it and the screens where its purchases are made. The
// bot notes when each opens and when it first buys there, which shows how the layers fall in a game and whether each
// is worth using as it opens.
class Layers {
public:
    explicit Layers(std::FILE* out);

    // Prints each layer the first time it is open.
    void Notice(const MM& mm, Seconds clock);
    // The layer whose first purchase a tap of this path would be.
    std::optional<std::size_t> FirstUse(std::string_view path) const;
    // The tap bought, with this income a second before it.
    void Used(std::size_t layer, Seconds clock, double incomeBefore);
    // Whether a first purchase has had a few seconds to show what it did to the income, and what it did.
    bool Weighing(Seconds clock) const;
    void Weigh(Seconds clock, double income);

    // When each layer opened and was first used, in days since the game began.
    void Summary() const;

private:
    struct Seen {
        std::optional<Seconds> Opened, Used;
        double IncomeBefore = 0, Gain = 0;  // what the first purchase multiplied the Cash a second by
        bool Weighed = false;
    };

    std::FILE* out;
    std::vector<Seen> seen;
};

}  // namespace orvak
