#pragma once

#include <array>
#include <map>
#include <vector>

#include "core/BD.h"
#include "engine/Time.h"

namespace orvak {

// The artificial sun's four stats, each with an upgrade of its own: spawn rate, life time, attraction, sphere size.
enum class SunStat { SR, LT, AF, SZ };
inline constexpr int SunStatCount = 4;

// The kinds of the cruise's daily missions.
enum class MissionType_SummerEvent {
    starsGained,
    buyUpgradesInShop,
    replyToReviews,
    timeInEvent,
    buyMainUpgradeLevel,
    getOfflineIncome,
    sunOutput,
    spawnRate,
    lifeTime,
    attraction,
    sphereSize,
};

// The steps of the cruise's tutorial.
enum class TutorialName_SummerEvent {
    introTutorial,
    guestsTutorial,
    reviewsTutorial,
    particleTutorial,
    replyTutorial,
    upgradesTutorial,
};

// What the summer cruise remembers between visits. It outlives the cruise's scene, which reads and writes it, and
// lasts as long as the game does: it is not in the save file yet. The time spent in the station since the cruise last
// reckoned its time away is the station's own `timeInMainScene`.
struct SummerEventState {
    int cruiseYear = 0;  // the summer whose cruise this is; 0 before the first visit
    // The moment of the daily reset at which the cruise last began a day, for its daily missions.
    DateTime dayStarted_SummerEvent{};

    double timeInEvent = 0;   // seconds of the cruise's fixed steps since it last reckoned its time away
    float timePlayedDEV = 0;  // seconds played aboard

    int mainUpgradeLevel_SummerEvent = 0;  // the cruise ship's level; 0 until she is built

    double stars_SummerEvent = 0;
    double stars_SummerEvent_AllTime = 0;
    BD sunOutput_SummerEvent_Current, sunOutput_SummerEvent_AllTime;
    BD plinkies_SummerEvent, plinkies_SummerEvent_AllTime;

    // The level of the sun's upgrade of each stat.
    std::array<int, SunStatCount> artSun_level{};

    double currentGuestAmount_SummerEvent = 0;
    double allTimeGuestAmount_SummerEvent = 0;
    float currentGuestArriveTime = 0;  // seconds gathered towards the next group's arrival
    // The size and the time left aboard of each group on the ship.
    std::vector<int> currentGuestGroupSizes;
    std::vector<float> currentGuestLeaveTimes;

    // The level of each of the shop's upgrades, in the shop's order; one missing is at level 0.
    std::vector<int> upgradeLevels_SummerEvent;

    // The rows of the reward lane claimed on its free and its paid track.
    std::vector<bool> rewardsClaimedFree_SummerEvent, rewardsClaimedPaid_SummerEvent;

    // Not built yet: the kept reviews.
    int currentRepliesThisDay = 0;
    std::vector<int> last50ReviewsStarAmount;

    std::map<MissionType_SummerEvent, BD> missionVariables_SummerEvent;
    int missionsClaimedToday_SummerEvent = 0;

    std::map<TutorialName_SummerEvent, bool> tutorialsCompleted_SummerEvent;

    int& artSun(SunStat stat) { return artSun_level[static_cast<int>(stat)]; }
    int artSun(SunStat stat) const { return artSun_level[static_cast<int>(stat)]; }

    bool operator==(const SummerEventState&) const = default;
};

}  // namespace orvak
