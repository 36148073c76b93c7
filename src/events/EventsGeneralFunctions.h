#pragma once

#include <map>
#include <string>

#include "core/Manager.h"
#include "engine/Time.h"
#include "haulermine/RewardType.h"
#include "kit/Theme.h"

namespace orvak {

// What every seasonal event uses: paying a reward into the main game, asking whether a new day has begun, writing a
// length of time, and the rewards' icons.
class EventsGeneralFunctions : public Manager {
public:
    explicit EventsGeneralFunctions(MM& mm);

    // The icon of each kind of reward, as the hauler mine shows it.
    std::map<RewardType, const Motif*> rewardIcons;

    // Pays a whole `amount` of a kind, cut toward zero, with the all-time counters, counted as the hauler mine's.
    // Tokens alone have a bonus: the floor of the token bonus times the amount as given. Tasks done pay nothing.
    // Nothing is saved here.
    void GiveReward(RewardType rewardType, double amount);

    // The moment the game's day began (DayClock.h), or the epoch while the clock or the day isn't known.
    DateTime LatestDailyReset() const;

    // True when the game stands on another day than the one that began at `dayStarted`, the moment an event last began
    // a day: once for each day it comes to, from the daily rewards' rollover on until the event begins its day. A day
    // the game stood on before is begun by the daily rewards as it was left.
    bool NewDayActive(DateTime dayStarted) const;

    // "1h : 2m": whole hours, not wrapped at a day, and whole minutes; the seconds are dropped.
    static std::string GetTimeAsString(double seconds);
};

}  // namespace orvak
