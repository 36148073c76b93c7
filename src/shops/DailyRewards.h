#pragma once

#include <cstdint>
#include <string>

#include "core/Manager.h"
#include "shops/DailyRewardTuning.h"
#include "shops/DailyRewardWidgets.h"
#include "shops/DayClock.h"

namespace orvak {

// A reward for each day the player comes back. Each day's permanent bonus, once claimed, multiplies Cash and the Data
// Cube gain a little more for good; and while it is claimed every day, a sixteen-day cycle of gifts goes on, one more
// gift a day. A day whose bonus isn't claimed sends the cycle back to its first gift. The day ends at midnight UTC, on
// the game's day (DayClock.h): DailyRollover.cpp runs that.
class DailyRewards : public Manager {
public:
    DailyRewards(MM& mm, const DailyRewardWidgets& widgets, const DailyRewardTuning& tuning);

    // The first day of the station, 2023-08-04 00:00 UTC, in Unix seconds.
    static constexpr std::int64_t LaunchDate = 1691107200;

    // What a gift grants, of which size.
    enum class Gift { Tokens, Crystals, TaskTickets };
    struct Day {
        Gift Kind;
        int Tier;  // 1 the smallest
    };
    static const Numbered<Day, 1, 16> Days;
    double GiftTokens(int tier) const;  // with the crystal shop's bonus

    void ClaimDailyReward(int day);
    void ClaimPermanentDailyRewards();

    // Factors of the Cash output and the Data Cube gain.
    BD DailyCashBonus() const;
    BD DailyDCBonus() const;

    // The menu's texts, tints and dots; saves when a reward was claimed.
    void AllRewardChecks(bool rewardClaimed, bool force);
    void SetDailyResetTimeText(bool force);
    void DailyRewardText();
    void CheckDailyGiftsOverlays();
    void CheckDailyGiftsNotificationDot();

    // The rollover, and what runs it.
    void CheckEverything();
    void DailyAndAdsChecker(bool force);  // starts a run
    void ResetDailyChestEtcCount();
    void CheckAllDailyRewardsDelayedRoutine();

private:
    void Start() override;
    void OpenDailyRewardsMenuBatcher();
    Routine DailyAndAdsCheckerEnum(bool force);
    void Rollover();
    DayClock::Hooks DayHooks();
    Routine DailyCheckDelayer();
    Routine DelayDailyRewardsMenuOpen();
    void ClaimRewardsBatcher();
    bool IsOpen() const;

    const DailyRewardWidgets widgets;
    const DailyRewardTuning tuning;
    DayClock dayClock;
};

}  // namespace orvak
