#pragma once

#include <string>
#include <vector>

#include "core/MM.h"
#include "ui/BuyLine.h"

namespace orvak {

// What shows a game running away, found by a walk over the save's own rows and over every buy line: an amount that
// isn't finite or whose exponent reaches what the save can write, a double that isn't finite, a level or count that
// passes its save field (beyond its bits, or past half the range of its integer, where one that wrapped or stopped at
// the limit lands), a level, count or double beyond the bound that the save's reader reads it within, and a price on
// offer that is zero, below it or not a number. The visits player looks at each day's end and at the last.
struct Runaway {
    std::string What;   // the save's slot and the field's older name, or the path of a buy line's button
    std::string Value;  // as the game holds it

    bool operator==(const Runaway&) const = default;
};

std::vector<Runaway> Runaways(const MM& mm);

// Whether a player could buy the line at all: it isn't owned, its row is shown in its menu, and no particle still
// locked makes its levels or pays for them. After a Singularity Event the later particles are locked again, and the
// perks that show some rows may be gone, while their lines, back at level 0, may cost under the price below which the
// rules give a level away; that isn't a price on offer.
bool OnOffer(const MM& mm, const BuyLine& line);
// Whether a particle still locked makes the line's levels or pays for them, which alone puts it on offer to nobody:
// told from the line and the particles, without a walk through its menus.
bool ForALockedParticle(const MM& mm, const BuyLine& line);

// The same for the saved fields of a state alone, without its buy lines.
std::vector<Runaway> Runaways(const GameState& state);

// The amount with the largest exponent among the saved ones, to show how far the game is from the save's limit.
Runaway LargestAmount(const GameState& state);

}  // namespace orvak
