/*
 * Pays rewards into the counters of the main game, tells an event when the game has come to
 * another day, and writes lengths of time. Its only state is the icon table, which the constructor
 * fills. LatestDailyReset gives the epoch for an unknown time, and NewDayActive takes that as no
 * new day.
 */
#include "events/EventsGeneralFunctions.h"

#include <climits>
#include <cmath>
#include <initializer_list>

#include <fmt/format.h>

#include "haulermine/RewardLooks.h"
#include "loop/OfflineIncome.h"
#include "shops/CrystalShop.h"
#include "shops/DayClock.h"

namespace orvak {
namespace {

// Cut toward zero, and kept to what a count can hold.
int Whole(double amount) {
    // NaN would pass through the clamp, and casting it to int is undefined. Otherwise 2.9 gives 2,
    // -2.9 gives -2 and 1e12 gives INT_MAX.
    if (std::isnan(amount)) return 0;
    return static_cast<int>(std::clamp(std::trunc(amount), double{INT_MIN}, double{INT_MAX}));
}

template <class... Count>
void AddTo(int amount, Count&... counts) {
    ((counts += amount), ...);
}

}  // namespace

EventsGeneralFunctions::EventsGeneralFunctions(MM& mm) : Manager(mm) {
    // Counts on the kinds running from 0 without gaps and on tasksDone being the last.
    for (int kind = 0; kind <= static_cast<int>(RewardType::tasksDone); ++kind)
        rewardIcons[RewardType(kind)] = &RewardLook(RewardType(kind));
}

void EventsGeneralFunctions::GiveReward(RewardType rewardType, double amount) {
    const int n = Whole(amount);
    switch (rewardType) {
        case RewardType::RareDirt: return AddTo(n, mm.rareDirt, mm.rareDirtAllTime);
        case RewardType::ExoticDirt: return AddTo(n, mm.exoticDirt, mm.exoticDirtAllTime);
        case RewardType::Crystals: return AddTo(n, mm.Premium, mm.AllTimePremiumGained, mm.crystalsFromHaulerAllTime);
        case RewardType::Tokens:
            // The bonus applies before the cut: 3.5 at a bonus of 1.5 pays 5, where cutting first
            // would pay 4.
            return AddTo(Whole(std::floor(mm.PU->TKBonus() * amount)), mm.Tokens, mm.AllTimeTokensGained,
                         mm.tokensFromHaulerAllTime);
        case RewardType::TaskTickets:
            return AddTo(n, mm.TaskTickets, mm.AllTimeTaskTicketsGained, mm.taskTicketsFromHaulerAllTime);
        case RewardType::Timeskip03: return AddTo(n, mm.TimeSkip03, mm.timeskip03FromHaulerAllTime);
        case RewardType::Timeskip05: return AddTo(n, mm.TimeSkip05, mm.timeskip05FromHaulerAllTime);
        case RewardType::Timeskip12: return AddTo(n, mm.TimeSkip12, mm.timeskip12FromHaulerAllTime);
        case RewardType::tasksDone: return;
    }
}

DateTime EventsGeneralFunctions::LatestDailyReset() const {
    if (mm.OI->CurrentTimeUnknown()) return {};
    // The game's day, not the calendar's: a day comes only as the daily rewards roll over to it.
    return DayStarted(mm);
}

bool EventsGeneralFunctions::NewDayActive(DateTime dayStarted) const {
    const DateTime latest = LatestDailyReset();
    // Any other day counts, an earlier one too.
    return latest > DateTime{} && latest != dayStarted;
}

std::string EventsGeneralFunctions::GetTimeAsString(double seconds) {
    const auto whole = [](double value) { return static_cast<long long>(std::clamp(std::trunc(value), -9e18, 9e18)); };
    if (std::isnan(seconds)) seconds = 0;
    // 5430 seconds give "1h : 30m".
    return fmt::format("{}h : {}m", whole(seconds / 3600), whole(std::fmod(seconds, 3600) / 60));
}

}  // namespace orvak
