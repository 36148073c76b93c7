#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/CalculationType.h"
#include "core/state/SummerEventState.h"
#include "haulermine/RewardType.h"

namespace orvak {

// One cost tier of a shop upgrade: from `useFromLevel` on, level p costs (base + p × additiveIncrease) ×
// costExponent^p.
struct UpgradeCostVariables {
    int useFromLevel = 0;
    double costExponent = 1;
    double additiveIncrease = 0;
};

// One upgrade of the cruise's shop, bought with sun output.
struct UpgradeSO_SummerEvent {
    std::string upgradeName;
    std::string loreDescription;
    std::string bonusDescription;  // what one level gives, after the number
    double baseCost = 0;
    std::vector<UpgradeCostVariables> costBalancing;  // in the order of their first levels
    CalculationType calculationType = CalculationType::additive;
    double bonusPerLevel = 0;
    int maxLevel = 0;
    int mainUpgradeLevelRequirement = 0;  // the ship's level at which it opens
    std::string icon;
};

// One row of the reward lane: what each of its two halves pays the station once the stars reach the row. Both halves
// are open to every player; the premium one costs nothing either.
struct RewardSO_SummerEvent {
    RewardType rewardTypeFree = RewardType::Crystals;
    double rewardAmountFree = 0;
    RewardType rewardTypePaid = RewardType::Crystals;
    double rewardAmountPaid = 0;
};

// The cost curve of one of the sun's upgrades, priced in plinkies.
struct SunUpgradeCost {
    int StartCost = 0;
    double Multiplier = 1;
    double Exponent = 1;
};

// The cruise's balance. The shop's first fifteen upgrades feed the formulas by their place in the list (see
// `ShopBonus`); any after them are the shop's own.
struct SummerCruiseTuning {
    // The sun's stats at level 0, and what each level of their upgrades adds.
    int SpawnRateBase = 0, LifeTimeBase = 0;
    double AttractionBase = 0, SphereBase = 0;
    std::array<double, SunStatCount> UpgradeBase{};
    double OutputDivider = 1;  // divides the sun's bonus term
    std::array<SunUpgradeCost, SunStatCount> SunCosts{};

    float baseSecGuestArrives = 0;
    float baseSecGuestStays = 0;
    double baseGuestCapacity = 0;
    int baseMaxGroupSize = 1;
    double basePlinkiesPerGuestMin = 0, basePlinkiesPerGuestMax = 0;
    int baseCritPlinkiesChance = 0;  // percent
    double baseCritPlinkiesMult = 1;
    double baseMainUpgradePerLevelBonus = 0;
    double baseReviewRatingChance = 0;
    double baseStarsWhileOfflineMultiplier = 0;
    int baseRepliesPerDay = 0;
    double starsProgressGoal = 0;  // stars for the reward lane's last row
    int crystalsPerMission = 0;

    std::vector<UpgradeSO_SummerEvent> Upgrades;
    std::vector<RewardSO_SummerEvent> Rewards;  // the reward lane's rows, in the lane's order
};

}  // namespace orvak
