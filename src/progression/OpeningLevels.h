#pragma once

#include <string>

#include <fmt/format.h>

namespace orvak {

// The player levels at which the parts of the game open, one after another. The gates, the locks' captions, the
// level-up panel and the tutorial's notes all read them here, so that each part opens at one level everywhere.
struct OpeningLevels {
    int PlayerMenuAndMarket = 1;
    int Upgrades = 2;          // with the token hub and the crystal shop
    int Automations = 3;       // with the excavation center and chests
    int TaskCenter = 4;        // with the camera and the toolbelt
    int Achievements = 5;      // with the daily rewards
    int ResetSim = 6;          // from here a reset counts, and the reset menu's figures are kept up
    int PresentHuntShown = 6;  // the December present hunt's button, locked until its own level
    int DataCubeRate = 8;
    int Egetuarium = 8;
    int PresentHunt = 16;
    int ExpansionSeries = 18;
    int Singularity = 22;
    int UltimaSeries = 36;
    int Talents = 50;  // and the first level point
};

inline constexpr OpeningLevels OpensAt{};

// What a lock says of the level that opens it.
inline std::string LevelLock(int level) {
    return fmt::format("Level {}", level);
}

}  // namespace orvak
