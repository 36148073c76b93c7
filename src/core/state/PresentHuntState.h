#pragma once

#include <vector>

#include "engine/Time.h"

namespace orvak {

// One December's present hunt. Its lists start empty, and may have any length after a load.
struct PresentHunt {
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

    bool operator==(const PresentHunt&) const = default;
};

// The hunt of the December that the clock shows; the one it replaced when the next December began, kept aside in case
// the clock was only set a year ahead: it comes back if the clock goes back to its year; and the ones that replaced
// before it, each of another year, kept the same way until there are too many.
struct PresentHuntState : PresentHunt {
    PresentHunt KeptHunt;  // its year 0 when none is kept
    std::vector<PresentHunt> EarlierHunts;

    bool operator==(const PresentHuntState&) const = default;
};

}  // namespace orvak
