#pragma once

#include "core/state/SummerEventState.h"

// The summer cruise is an object of its own under one key. This calls `row(key, member)` for each of its keys, in
// order. Its two clocks of the time away aren't in it: closed, the game counts no time away aboard.
namespace orvak::document {

void PersistCruise(SummerEventState& cruise, auto row) {
    row("cruiseYear", cruise.cruiseYear);
    row("dayStarted", cruise.dayStarted_SummerEvent);
    row("timePlayedDEV", cruise.timePlayedDEV);
    row("mainUpgradeLevel_SummerEvent", cruise.mainUpgradeLevel_SummerEvent);
    row("stars_SummerEvent", cruise.stars_SummerEvent);
    row("stars_SummerEvent_AllTime", cruise.stars_SummerEvent_AllTime);
    row("sunOutput_SummerEvent_Current", cruise.sunOutput_SummerEvent_Current);
    row("sunOutput_SummerEvent_AllTime", cruise.sunOutput_SummerEvent_AllTime);
    row("plinkies_SummerEvent", cruise.plinkies_SummerEvent);
    row("plinkies_SummerEvent_AllTime", cruise.plinkies_SummerEvent_AllTime);
    row("artSun_SR_level", cruise.artSun(SunStat::SR));
    row("artSun_LT_level", cruise.artSun(SunStat::LT));
    row("artSun_AF_level", cruise.artSun(SunStat::AF));
    row("artSun_SZ_level", cruise.artSun(SunStat::SZ));
    row("currentGuestAmount_SummerEvent", cruise.currentGuestAmount_SummerEvent);
    row("allTimeGuestAmount_SummerEvent", cruise.allTimeGuestAmount_SummerEvent);
    row("currentGuestArriveTime", cruise.currentGuestArriveTime);
    row("currentGuestGroupSizes", cruise.currentGuestGroupSizes);
    row("currentGuestLeaveTimes", cruise.currentGuestLeaveTimes);
    row("upgradeLevels_SummerEvent", cruise.upgradeLevels_SummerEvent);
    row("rewardsClaimedFree_SummerEvent", cruise.rewardsClaimedFree_SummerEvent);
    row("rewardsClaimedPaid_SummerEvent", cruise.rewardsClaimedPaid_SummerEvent);
    row("reviews_SummerEvent", cruise.reviews_SummerEvent);
    row("last50ReviewsStarAmount", cruise.last50ReviewsStarAmount);
    row("currentRepliesThisDay", cruise.currentRepliesThisDay);
    row("missionVariables_SummerEvent", cruise.missionVariables_SummerEvent);
    row("missionsClaimedToday_SummerEvent", cruise.missionsClaimedToday_SummerEvent);
    row("tutorialsCompleted_SummerEvent", cruise.tutorialsCompleted_SummerEvent);
}

// A review is an object of its own, in a list of them.
void PersistReview(CruiseReview& review, auto row) {
    row("nameIndex", review.nameIndex);
    row("commentIndex", review.commentIndex);
    row("date", review.date);
    row("starAmount", review.starAmount);
}

}  // namespace orvak::document
