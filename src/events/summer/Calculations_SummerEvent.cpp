#include "events/summer/Calculations_SummerEvent.h"

#include <algorithm>
#include <cmath>

#include "core/CostFormulas.h"
#include "engine/Platform.h"

namespace orvak {
namespace {

using enum MainUpgradeMilestoneEnums;

// Rounds to the nearest whole number, a half to the even neighbour.
int RoundHalfEven(float value) {
    return static_cast<int>(std::nearbyint(value));
}

// The milestone the ship is working towards, and the one it last reached (the first while none is). A ship at the top
// works towards nothing, and both read as the first.
struct MilestonesAround {
    const ShipMilestone* current;
    const ShipMilestone* next;
};

MilestonesAround Around(int level) {
    const auto next =
        std::ranges::find_if(ShipMilestones, [level](const auto& m) { return m.levelRequirement > level; });
    if (next == ShipMilestones.end()) return {&ShipMilestones.front(), &ShipMilestones.front()};
    return {next == ShipMilestones.begin() ? &*next : &*(next - 1), &*next};
}

}  // namespace

Calculations_SummerEvent::Calculations_SummerEvent(const SummerEventState& state, const SummerCruiseTuning& tuning,
                                                   Platform& platform)
    : state(state), tuning(tuning), platform(platform) {}

float Calculations_SummerEvent::secBetweenGuests() const {
    return tuning.baseSecGuestArrives - static_cast<float>(Bonus(ShopBonus::ArrivalInterval));
}

float Calculations_SummerEvent::secGuestStays() const {
    return tuning.baseSecGuestStays - static_cast<float>(Bonus(ShopBonus::StayLength));
}

int Calculations_SummerEvent::maxGuestCapacity() const {
    return RoundHalfEven(static_cast<float>(Bonus(ShopBonus::GuestCapacity))
                         + static_cast<float>(tuning.baseGuestCapacity));
}

int Calculations_SummerEvent::maxGroupSize() const {
    return tuning.baseMaxGroupSize * RoundHalfEven(static_cast<float>(Bonus(ShopBonus::GroupSize)));
}

int Calculations_SummerEvent::GuestGroupMultiplier() const {
    const int largest = maxGroupSize();
    if (!Reached(unlockGroups, state.mainUpgradeLevel_SummerEvent) || largest <= 1) return 1;
    return platform.RandomInt(1, largest);
}

double Calculations_SummerEvent::plinkiesPerGuestMin() const {
    return Bonus(ShopBonus::PlinkiesMin) + tuning.basePlinkiesPerGuestMin;
}

double Calculations_SummerEvent::plinkiesPerGuestMax() const {
    return Bonus(ShopBonus::PlinkiesMax) + tuning.basePlinkiesPerGuestMax;
}

double Calculations_SummerEvent::plinkieCritChance() const {
    return tuning.baseCritPlinkiesChance + Bonus(ShopBonus::CritChance);
}

double Calculations_SummerEvent::plinkieCritMult() const {
    return tuning.baseCritPlinkiesMult * Bonus(ShopBonus::CritMult);
}

double Calculations_SummerEvent::mainUpgradePlinkiesPerLevelbonus() const {
    return tuning.baseMainUpgradePerLevelBonus * state.mainUpgradeLevel_SummerEvent + 1;
}

double Calculations_SummerEvent::PlinkiesPerGuestCritMult() const {
    if (!Reached(plinkiesCrit, state.mainUpgradeLevel_SummerEvent)) return 1;
    const int draw = platform.RandomInt(0, 100);
    return plinkieCritChance() > draw ? plinkieCritMult() : 1;
}

double Calculations_SummerEvent::PlinkiesPerGuestCalculation() const {
    const auto drawn = static_cast<float>(platform.RandomBetween(plinkiesPerGuestMin(), plinkiesPerGuestMax() + 1));
    const int sphereLevel = state.artSun(SunStat::SZ);
    const bool sphereCounts =
        UpgradeLevel(ShopBonus::SphereGuests) >= 1 && Bonus(ShopBonus::SphereGuests) * sphereLevel >= 1;
    const double sphere = sphereCounts ? sphereLevel : 1;
    return sphere * drawn * mainUpgradePlinkiesPerLevelbonus() * PlinkiesPerGuestCritMult();
}

double Calculations_SummerEvent::Stat(SunStat stat) const {
    const double level = state.artSun(stat);
    const double perLevel = tuning.UpgradeBase[static_cast<int>(stat)];
    switch (stat) {
        case SunStat::SR: return perLevel * level + tuning.SpawnRateBase;
        case SunStat::LT: return perLevel * level + tuning.LifeTimeBase;
        case SunStat::AF: return tuning.AttractionBase + perLevel * level;
        case SunStat::SZ: return tuning.SphereBase + perLevel * level;
    }
    return 0;
}

double Calculations_SummerEvent::SpawnRate() const {
    return Stat(SunStat::SR);
}
double Calculations_SummerEvent::LifeTime() const {
    return Stat(SunStat::LT);
}
double Calculations_SummerEvent::Attraction() const {
    return Stat(SunStat::AF);
}
double Calculations_SummerEvent::SphereSize() const {
    return Stat(SunStat::SZ);
}

BD Calculations_SummerEvent::ArtSun_OutputPerSec() const {
    const BD spawnRate = SpawnRate();
    const BD bonusTerm = spawnRate * BD(LifeTime()) * BD(Attraction()) * BD(SphereSize())
                         * BD(Bonus(ShopBonus::SunBonus)) * BD(Bonus(ShopBonus::SunBonusSecond));
    return spawnRate * (BD::One + bonusTerm / BD(tuning.OutputDivider));
}

BD Calculations_SummerEvent::ParticlesCostRedux() const {
    return Bonus(ShopBonus::SunCostRedux);
}

BD Calculations_SummerEvent::ArtSun_Cost(SunStat stat, int BB) const {
    const int level = state.artSun(stat);
    if (stat == SunStat::SR && level == 0) return BD::Zero;
    const SunUpgradeCost& costs = tuning.SunCosts[static_cast<int>(stat)];
    return ParticleCostCalculationNew({.StartCost = BD(costs.StartCost) / ParticlesCostRedux(),
                                       .Multiplier = costs.Multiplier,
                                       .Exponent = costs.Exponent,
                                       .LvlJump = 100},
                                      BB, level);
}

BD Calculations_SummerEvent::MainUpgradeCost() const {
    const int level = state.mainUpgradeLevel_SummerEvent;
    if (level == 0) return Milestone(buildCruiseShip).cost;
    const auto [current, next] = Around(level);
    if (current->key != buildCruiseShip && level == current->levelRequirement) return current->cost;
    const BD low = level < Milestone(unlockTheArtificalSun).levelRequirement ? BD::Zero : BD(current->cost);
    const double requirement = next->levelRequirement;
    return low + (BD(next->cost) - low) * BD(std::fmod(double{0} + level, requirement) / requirement);
}

int Calculations_SummerEvent::UpgradeLevel(int index) const {
    const auto& levels = state.upgradeLevels_SummerEvent;
    return index < static_cast<int>(levels.size()) ? levels[index] : 0;
}

double Calculations_SummerEvent::CurrentUpgradeBonusCalc(int index) const {
    const UpgradeSO_SummerEvent& upgrade = tuning.Upgrades.at(index);
    const double step = upgrade.bonusPerLevel;
    const int level = UpgradeLevel(index);
    switch (upgrade.calculationType) {
        case CalculationType::additive:
        case CalculationType::subtractive: return step * level;
        case CalculationType::exponential: return step * level + 1;
        case CalculationType::multiplicative: return std::pow(step, level);
    }
    return 0;
}

BD Calculations_SummerEvent::UpgradeCost(int index) const {
    const UpgradeSO_SummerEvent& upgrade = tuning.Upgrades.at(index);
    const int level = std::max(UpgradeLevel(index), 1);
    const auto& tiers = upgrade.costBalancing;
    const auto tier =
        std::ranges::find_if(tiers.rbegin(), tiers.rend(), [level](const auto& t) { return t.useFromLevel <= level; });
    if (tier == tiers.rend()) return upgrade.baseCost;
    return (BD(upgrade.baseCost) + BD(level) * BD(tier->additiveIncrease)) * Pow(BD(tier->costExponent), level);
}

double Calculations_SummerEvent::RewardRequirement(int index) const {
    if (amountOfRewards <= 0) return 0;
    const double place = (index + 1.0) / amountOfRewards;
    return tuning.starsProgressGoal * place * place;
}

BD Calculations_SummerEvent::GetGoalCalc(MissionType_SummerEvent variable) const {
    using enum MissionType_SummerEvent;
    switch (variable) {
        case starsGained: return GoalStarsGainedCalc();
        case buyUpgradesInShop: return platform.RandomInt(5, 15);
        case replyToReviews: return 25;
        case timeInEvent: return 5400;
        case buyMainUpgradeLevel: return 1;
        case getOfflineIncome: return 18000;
        case sunOutput:
        case spawnRate:
        case lifeTime:
        case attraction:
        case sphereSize: return GoalParticleOutputCalc(variable);
    }
    return 1234;
}

double Calculations_SummerEvent::GoalStarsGainedCalc() const {
    const int groups = CalculateGuestsLeaveAmount(10000);
    double stars = 0;
    for (int i = 0; i < groups; ++i) stars += CalculateStarsPerReview();
    return stars;
}

BD Calculations_SummerEvent::GoalParticleOutputCalc(MissionType_SummerEvent variable) const {
    using enum MissionType_SummerEvent;
    switch (variable) {
        case sunOutput: {
            const BD output = ArtSun_OutputPerSec();
            return output == BD::Zero ? BD(10000) : output * BD(10000);
        }
        case spawnRate: return 1.5 * SpawnRate();
        case lifeTime: return 1.5 * LifeTime();
        case attraction: return 1.5 * Attraction();
        case sphereSize: return 1.5 * SphereSize();
        default: return 1234;
    }
}

}  // namespace orvak
