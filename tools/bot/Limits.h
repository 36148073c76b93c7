#pragma once

#include <string>
#include <vector>

#include "core/MM.h"

namespace orvak {

// What shows a game running away, found by a walk over the save's own rows and over every buy line: an amount that
// isn't finite or whose exponent reaches what the save can write, a double that isn't finite, a level or count that
// passes its save field (beyond its bits, or past half the range of its integer, where one that wrapped or stopped at
// the limit lands), and a price on offer that is zero, below it or not a number. The visits player looks at each day's
// end and at the last.
struct Runaway {
    std::string What;   // the save's slot and the field's older name, or the path of a buy line's button
    std::string Value;  // as the game holds it

    bool operator==(const Runaway&) const = default;
};

std::vector<Runaway> Runaways(const MM& mm);

// The same for the saved fields of a state alone, without its buy lines.
std::vector<Runaway> Runaways(const GameState& state);

// The amount with the largest exponent among the saved ones, to show how far the game is from the save's limit.
Runaway LargestAmount(const GameState& state);

}  // namespace orvak
