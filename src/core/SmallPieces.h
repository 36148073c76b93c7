#pragma once

#include "core/MM.h"
#include "engine/Platform.h"
#include "engine/View.h"

// Pieces of screens that look after themselves.

namespace orvak {

// The icon of the gender that the player has chosen.
std::string_view AvatarIcon(const PlayerState& player);

// The player's portrait. It looks at the chosen gender each time it is shown.
View AvatarBox(const MM& mm, float size);

// Epsilon's barrel, which springs a leak after three, six and ten days of use.
View EpsiBarrel(std::chrono::seconds barrelActTime);

// A row for each outside page that has an address in the settings; with none it is empty.
Views Links(Platform& platform);

}  // namespace orvak
