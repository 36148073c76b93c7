#pragma once

#include <string>
#include <string_view>

#include "engine/View.h"

namespace orvak {

class Label;

// One row of a list of the Cash board: the rank, the player's name, their all-time Cash, and a line of their level
// and Singularity Events. No screen lists the board yet.
struct ScoreboardElementEnergy {
    Label* rankLevelText = nullptr;
    Label* usernameLevelText = nullptr;
    Label* EnergyText = nullptr;
    Label* MetaText = nullptr;

    // Names are shown as the player wrote them, never as markup.
    void NewScoreboardElementEnergy(int _rank, std::string_view _username, std::string_view AllTimeEnergy,
                                    std::string_view meta1, std::string_view meta2) const;
};

View ScoreboardRow(std::string name, ScoreboardElementEnergy& row);

}  // namespace orvak
