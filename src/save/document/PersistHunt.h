#pragma once

#include "core/state/PresentHuntState.h"

// A present hunt kept aside in the list of earlier ones is an object of its own, with the keys that the hunt under way
// has at the top of the document. This calls `row(key, member)` for each, in order.
namespace orvak::document {

void PersistHuntRows(PresentHunt& h, auto row) {
    row("atnasHuntYear", h.atnasHuntYear);
    row("atnasLaneRewardClaimed", h.atnasLaneRewardClaimed);
    row("crystalPresentsClaims", h.crystalPresentsClaims);
    row("tokenPresentsClaims", h.tokenPresentsClaims);
    row("timeskipPresentsClaims", h.timeskipPresentsClaims);
    row("firstTimeChristmas", h.firstTimeChristmas);
    row("totalPresentsClaimed", h.totalPresentsClaimed);
    row("atnasRewardLaneProgress", h.atnasRewardLaneProgress);
    row("presentsClaimedToday", h.presentsClaimedToday);
    row("todaysCrystalPresents", h.todaysCrystalPresents);
    row("todaysTokenPresents", h.todaysTokenPresents);
    row("todaysTimeskipPresents", h.todaysTimeskipPresents);
    row("atnasDrawnForReset", h.atnasDrawnForReset);
}

}  // namespace orvak::document
