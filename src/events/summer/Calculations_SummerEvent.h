#pragma once

#include <array>
#include <vector>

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

    // Not built yet: the reviews' stars, and the chances of one to five stars at each whole review rating chance.
    std::vector<std::array<float, 5>> starChances;
    float ReviewRatingChance() const { return 0; }
    int CalculateStarsPerReview() const { return 0; }
    double OverallReviewRatingAverage() const { return 0; }
    double overallRatingMultiplier() const { return 1; }

    // Not built yet: the time away.
    void OfflineCalc() {}
    int CalculateGuestsArrived(double /*totalTime*/) const { return 0; }
    int CalculateGuestsLeaveAmount(double /*totalTime*/) const { return 0; }
    double StarsWhileOfflineMultiplier() const { return 0; }

private:
    double Bonus(int index) const { return CurrentUpgradeBonusCalc(index); }

    const SummerEventState& state;
    const SummerCruiseTuning& tuning;
    Platform& platform;
};

}  // namespace orvak
