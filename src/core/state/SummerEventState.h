#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/BD.h"
#include "engine/Time.h"

namespace orvak {

// The artificial sun's four stats, each with an upgrade of its own: spawn rate, life time, attraction, sphere size.
enum class SunStat { SR, LT, AF, SZ };
inline constexpr int SunStatCount = 4;

// The kinds of the cruise's daily missions, in the order they are drawn from; saved by their numbers.
enum class MissionType_SummerEvent : std::uint8_t {
    sunOutput,
    starsGained,
    spawnRate,
    lifeTime,
    attraction,
    sphereSize,
    buyUpgradesInShop,
    replyToReviews,
    timeInEvent,
    buyMainUpgradeLevel,
    getOfflineIncome,
};
inline constexpr int MissionTypeCount = 11;

// The steps of the cruise's tutorial.
enum class TutorialName_SummerEvent : std::uint8_t {
    introTutorial,
    guestsTutorial,
    reviewsTutorial,
    particleTutorial,
    replyTutorial,
    upgradesTutorial,
};
inline constexpr int TutorialStepCount = 6;

// What the summer cruise remembers between visits. It outlives the cruise's scene, which reads and writes it, and is
// saved under a key of its own. Its clocks of the time away, `timeInMainScene` and `timeInEvent`, are the station's
// and aren't saved.
// The cruise ship's top level, where her milestones end.
inline constexpr int LastShipLevel = 100;
inline constexpr int LastCruiseYear = 9999;

// A review a group of guests wrote as it left: the guest's name and the comment, each by its place in the tables of
// the reviews, the date as it was written, and the stars, a whole number from 1 to 5.
struct CruiseReview {
    int nameIndex = 0;
    int commentIndex = 0;  // in the comments of its stars: the bad, the middling or the good
    std::string date;
    double starAmount = 0;

    bool operator==(const CruiseReview&) const = default;
};
inline constexpr int KeptReviews = 25;   // the latest reviews, which the large reviews panel lists
inline constexpr int RatedReviews = 50;  // the latest ratings, whose mean is the overall rating

struct SummerEventState {
    int cruiseYear = 0;  // the summer whose cruise this is; 0 before the first visit
    // The moment of the daily reset at which the cruise last began a day, for its daily missions.
    DateTime dayStarted_SummerEvent{};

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

    // The latest reviews, oldest first, and the stars of the latest ratings, oldest first: a reply rates nothing.
    std::vector<CruiseReview> reviews_SummerEvent;
    std::vector<int> last50ReviewsStarAmount;
    int currentRepliesThisDay = 0;  // replies given this summer day

    std::map<MissionType_SummerEvent, BD> missionVariables_SummerEvent;  // one missing has made no progress
    int missionsClaimedToday_SummerEvent = 0;

    std::map<TutorialName_SummerEvent, bool> tutorialsCompleted_SummerEvent;

    int& artSun(SunStat stat) { return artSun_level[static_cast<int>(stat)]; }
    int artSun(SunStat stat) const { return artSun_level[static_cast<int>(stat)]; }

    bool operator==(const SummerEventState&) const = default;
};

}  // namespace orvak
