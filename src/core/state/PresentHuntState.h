#pragma once

#include <vector>

#include "engine/Time.h"

namespace orvak {

// The December present hunt. Its lists start empty, and may have any length after a load.
struct PresentHuntState {
    bool firstTimeChristmas = false;  // The first day's presents have been drawn.

    // The hiding places drawn for today, and which presents have been claimed.
    std::vector<int> todaysCrystalPresents, todaysTokenPresents, todaysTimeskipPresents;
    std::vector<bool> crystalPresentsClaims, tokenPresentsClaims, timeskipPresentsClaims;
    int presentsClaimedToday = 0;
    int totalPresentsClaimed = 0;

    // The daily reset moment of the day drawn last, so that a day is drawn once however often it is checked; and the
    // year of the December whose hunt this is, so that a later one starts afresh.
    DateTime atnasDrawnForReset;
    int atnasHuntYear = 0;

    int atnasRewardLaneProgress = 0;
    std::vector<bool> atnasLaneRewardClaimed;

    bool operator==(const PresentHuntState&) const = default;
};

}  // namespace orvak
