#pragma once

#include <array>
#include <optional>

#include "core/BD.h"
#include "core/state/SummerEventState.h"
#include "events/summer/ShipMilestones.h"
#include "events/summer/SummerCruiseTuning.h"

namespace orvak {

class Platform;

// Where each of the shop's first fifteen upgrades feeds the cruise's formulas: by its place in the shop.
namespace ShopBonus {
inline constexpr int GuestCapacity = 0;    // added to the ship's capacity
inline constexpr int ArrivalInterval = 1;  // taken from the seconds between two arrivals
inline constexpr int StayLength = 2;       // taken from the seconds a group stays aboard
inline constexpr int PlinkiesMax = 3;      // added to the most a guest pays
inline constexpr int PlinkiesMin = 4;      // added to the least a guest pays
inline constexpr int ReviewRating = 5;     // factor of the review rating chance
inline constexpr int ReviewStars = 6;      // factor of the stars a review grants
inline constexpr int SunBonus = 7;         // factor of the sun's bonus term
inline constexpr int GroupSize = 8;        // factor of the largest group, rounded
inline constexpr int OfflineStars = 9;     // factor of the stars earned away
inline constexpr int SunCostRedux = 10;    // divides the sun's upgrade costs
inline constexpr int SphereGuests = 11;    // lets the sphere's level multiply what guests pay
inline constexpr int CritMult = 12;        // factor of a crit
inline constexpr int CritChance = 13;      // added to the crit chance, in percent
inline constexpr int SunBonusSecond = 14;  // a second factor of the sun's bonus term
inline constexpr int Count = 15;
}  // namespace ShopBonus

// The numbers of the cruise's economy, worked out afresh from its state, its balance and the shop's levels each time
// they are read; draws come from the platform. A shop upgrade's bonus is read from its level, so it is always the one
// its level gives.
class Calculations_SummerEvent {
public:
    Calculations_SummerEvent(const SummerEventState& state, const SummerCruiseTuning& tuning, Platform& platform);

    const SummerCruiseTuning& Tuning() const { return tuning; }

    // Guests.
    float secBetweenGuests() const;
    float secGuestStays() const;
    int maxGuestCapacity() const;
    int maxGroupSize() const;
    // A group's size: from 1 up to, not including, the largest, once groups are open; 1 before.
    int GuestGroupMultiplier() const;

    // Plinkies.
    double plinkiesPerGuestMin() const;
    double plinkiesPerGuestMax() const;
    double plinkieCritChance() const;  // percent
    double plinkieCritMult() const;
    double mainUpgradePlinkiesPerLevelbonus() const;
    // The crit's factor for one payment: a chance of c percent crits in c of 100 draws, once crits are open.
    double PlinkiesPerGuestCritMult() const;
    // What one arriving group pays, whatever its size.
    double PlinkiesPerGuestCalculation() const;

    // The artificial sun.
    double SpawnRate() const;
    double LifeTime() const;
    double Attraction() const;
    double SphereSize() const;
    double Stat(SunStat stat) const;
    BD ArtSun_OutputPerSec() const;
    BD ParticlesCostRedux() const;
    // The plinkies the next `BB` levels of a stat's upgrade cost. The first spawn-rate purchase is free, however
    // many levels it buys.
    BD ArtSun_Cost(SunStat stat, int BB) const;

    // The cruise ship.
    static constexpr int mainUpgradeMaxLevel = ShipMilestones.back().levelRequirement;
    // The plinkies of the ship's next level; at the top, more than anyone holds.
    BD MainUpgradeCost() const;

    // The shop.
    int UpgradeLevel(int index) const;
    double CurrentUpgradeBonusCalc(int index) const;
    // The sun output the next level of an upgrade costs; its levels 0 and 1 cost the same.
    BD UpgradeCost(int index) const;

    // The reward lane: the stars its row `index`, from 0, needs, growing with the square of the row's place up to
    // the goal at its last row. A lane without rows needs nothing.
    int amountOfRewards = 0;  // set by the lane
    double RewardRequirement(int index) const;

    // The daily missions' goals.
    BD GetGoalCalc(MissionType_SummerEvent variable) const;
    double GoalStarsGainedCalc() const;
    BD GoalParticleOutputCalc(MissionType_SummerEvent variable) const;

    // Reviews. A review's stars, 1 to 5, are rolled on the row of the star chances that the whole part of the review
    // rating chance picks: row 0 is the worst chance, row 99 the best.
    static constexpr int StarChanceRows = 100;
    using StarWeights = std::array<float, 5>;  // the chances, in percent, of one to five stars
    const std::array<StarWeights, StarChanceRows> starChances;
    // Up to 99, the last row.
    float ReviewRatingChance() const;
    // The row a review rolls on, and the statistics show: row 0 for a chance below 0.
    int StarChanceRow() const;
    int CalculateStarsPerReview() const;
    // The mean of the latest reviews' stars; 0 while there are none.
    double OverallReviewRatingAverage() const;
    // The factor on a review's stars, once the ship has reached the milestone that opens it: the average rating, and a
    // tenth more for each reply given today.
    double overallRatingMultiplier() const;

    // The time away, which the cruise pays as the player comes aboard: the sun's output for the time, the plinkies of
    // the groups that would have arrived and the stars of those that would have left. No group boards or leaves, and
    // no review is written.
    static constexpr double MaxAwayTime = 86'400;  // a day
    static constexpr double ShortAbsence = 60;     // pays nothing
    // What the station handed over and counted since, less the time spent aboard, within a day.
    static double AwayTime(double handedOver, double timeInMainScene, double timeInEvent);
    // Groups that arrive, and groups that leave, in `totalTime` seconds. A ship whose guests never arrive or never
    // stay, or have no room, has none.
    int CalculateGuestsArrived(double totalTime) const;
    int CalculateGuestsLeaveAmount(double totalTime) const;
    // The factor on the stars earned away, at most 1.
    double StarsWhileOfflineMultiplier() const;

    // What the offline panel shows.
    struct OfflineResult {
        double awayTimeInSec = 0;
        double offlinePlinkies = 0;
        double offlineStars = 0;
        double offlineSunOutput = 0;
        bool lessThanAMinute = true;

        bool operator==(const OfflineResult&) const = default;
    };
    // The sums of a time away, worked out a slice at a time. The event scene's routine continues it once a frame, by
    // OfflineGroupsPerFrame groups of each kind at most, until it is done; OfflineCalc works it out at once.
    struct OfflineTally {
        OfflineResult result;
        int arrivalsLeft = 0;
        int departuresLeft = 0;

        bool Done() const { return arrivalsLeft == 0 && departuresLeft == 0; }
    };
    static constexpr int OfflineGroupsPerFrame = 251;
    // The sun's output for `away` seconds and the groups to sum; nothing to sum for a short absence.
    OfflineTally StartOffline(double away) const;
    // Up to `groups` more arrivals, then, once they are all summed, up to `groups` more departures. The stars take
    // their factor as the last group is summed.
    void ContinueOffline(OfflineTally& tally, int groups = OfflineGroupsPerFrame) const;
    OfflineResult OfflineCalc(double away) const;

private:
    double Bonus(int index) const { return CurrentUpgradeBonusCalc(index); }
    // How many times the berths turn over in `totalTime`, which bounds the groups both ways; none for a ship whose
    // guests never arrive or never stay, or that has no room.
    std::optional<float> BerthTurnover(double totalTime) const;

    const SummerEventState& state;
    const SummerCruiseTuning& tuning;
    Platform& platform;
};

}  // namespace orvak
