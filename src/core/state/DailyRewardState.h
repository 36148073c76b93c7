#pragma once

#include <vector>

#include "core/Family.h"
#include "engine/Time.h"

namespace orvak {

// The most days of the permanent bonus, a day's claim a day for some 55 years. Each multiplies Cash and the Data Cube
// gain by 1.01, so that the bonus there is about 1e86: a double holds it, and what it multiplies stays far from the
// most an amount can be, where a count's bound of 16,777,215 days made it 1e72500 and every sale broke Cash.
inline constexpr int LastDayClaimed = 20'000;

// The daily gifts, and the permanent bonus that grows each day.
struct DailyRewardState {
    DateTime DailyResetTime;  // The next midnight, UTC.
    int DaysSince082 = 0;     // Days since the launch.
    int DaysSinceNG = 0;      // Days since the new game.

    int DailyGiftCycleCount = 0;  // The highest gift that can be claimed.
    Numbered<bool, 1, 16> DailyGiftClaimed;
    int DailyRewardsClaimed = 0;  // Gifts, over all cycles.
    int DRHotStreak = 0;

    // A cycle kept aside by older saves, read into the list below at the next rollover: the next midnight then, its
    // count, and the gifts claimed (bit n for day n) with bit 0 for the day's bonus still to claim. No midnight when
    // nothing is kept.
    DateTime KeptGiftReset;
    int KeptGiftCycleCount = 0;
    int KeptGiftClaims = 0;
    // Each cycle the clock has leapt away from, more than a day ahead or three days back, as three numbers: the day of
    // its next midnight (days since 1970), its count, and its claims as above. Should the clock come back to within a
    // day of one, that cycle goes on from there. At most eight, one a midnight.
    std::vector<int> KeptGiftCycles;

    bool DailyPermanentRewardsReady = false;
    int DaysClaimed = 0;  // Days of the permanent bonus; a hard reset clears this count but not the next.
    int DaysClaimedAllTime = 0;
    int dailyRewardPermBoostClaimed = 0;
    int dailyRewardRessourceClaimed = 0;

    bool operator==(const DailyRewardState&) const = default;
};

}  // namespace orvak
