/*
 * Turns the cruise's saved levels and its tuning into rates, prices, payouts, review stars and
 * mission goals. Almost every formula takes its shop bonus through CurrentUpgradeBonusCalc, so a
 * change there reaches guests, plinkies, the sun and reviews alike. The star table is built once,
 * at construction; the rest is computed per call, and whatever draws from the platform can differ
 * between two calls. Time away runs through StartOffline, which counts groups, and then
 * ContinueOffline, repeated until the tally is done, which rolls each group with the same payment
 * and review methods as above.
 */
#include "events/summer/Calculations_SummerEvent.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "core/CostFormulas.h"
#include "engine/Platform.h"
#include "engine/Saturate.h"

namespace orvak {
namespace {

using enum MainUpgradeMilestoneEnums;

// Rounds to the nearest whole number, a half to the even neighbour.
int RoundHalfEven(float value) {
    // Rests on the default rounding mode, under which 1.5 and 2.5 both give 2.
    return static_cast<int>(std::nearbyint(value));
}

// The milestone the ship is working towards, and the one it last reached (the first while none is). A ship at the top
// works towards nothing, and both read as the first.
struct MilestonesAround {
    const ShipMilestone* current;
    const ShipMilestone* next;
};

// Picks the first milestone whose requirement lies above the level, so the table must be in
// ascending order. With milestones at 10 and 20, level 10 gives 10 as current and 20 as next,
// while level 9 gives 10 for both.
MilestonesAround Around(int level) {
    const auto next =
        std::ranges::find_if(ShipMilestones, [level](const auto& m) { return m.levelRequirement > level; });
    if (next == ShipMilestones.end()) return {&ShipMilestones.front(), &ShipMilestones.front()};
    return {next == ShipMilestones.begin() ? &*next : &*(next - 1), &*next};
}

using StarWeights = Calculations_SummerEvent::StarWeights;
using StarTable = std::array<StarWeights, Calculations_SummerEvent::StarChanceRows>;

// A chance in percent as the table keeps it, to the hundredth.
float Hundredths(double percent) {
    // Rounds as a double before narrowing, so the curves' small binary errors don't reach the
    // table.
    return static_cast<float>(std::round(percent * 100) / 100);
}

// The weights w1 to w4, and five stars take the rest of 100.
StarWeights WithTheRest(double w1, double w2, double w3, double w4) {
    StarWeights row{Hundredths(w1), Hundredths(w2), Hundredths(w3), Hundredths(w4), 0};
    // Taken from the rounded weights, not the raw ones, so that the row still adds up to 100 after
    // rounding. Row 10 gets 80.2, 2.16, 12.16 and 2.16, which leaves 3.32 for five stars.
    row[4] = Hundredths(100.0 - row[0] - row[1] - row[2] - row[3]);
    return row;
}

// The rows that set the table's shape, as the game has always kept them: a hundredth off the curves here and there, and
// the last row apart. Row 42 adds up to 99.9; the roll weighs each row by its own sum, so that costs no one a star.
constexpr std::pair<int, StarWeights> SettledRows[] = {
    {0, {99, 0.2f, 0.2f, 0.2f, 0.4f}},
    {1, {97.12f, 0.4f, 1.4f, 0.4f, 0.69f}},
    {2, {95.24f, 0.59f, 2.59f, 0.59f, 0.98f}},
    {25, {52, 5.1f, 30.1f, 5.1f, 7.7f}},
    {42, {20.04f, 8.43f, 50.43f, 8.43f, 12.57f}},
    {50, {5, 10, 60, 10, 15}},
    {51, {4.9f, 9.8f, 57.6f, 9.8f, 17.9f}},
    {74, {2.6f, 5.1f, 2.59f, 5.1f, 84.61f}},
    {75, {2.5f, 4.9f, 1.4f, 4.9f, 86.3f}},
    {81, {1.9f, 3.67f, 0.3f, 3.67f, 90.46f}},
    {98, {0.2f, 0.2f, 0.2f, 0.2f, 99.2f}},
    {99, {0.2f, 0.2f, 0.2f, 0.4f, 99}},
};

// Up to row 50 one star grows rare and three stars common; past it three stars give way to five in turn, the middle
// chance falling back the way it came, then by steps to a fifth of a percent.
StarTable StarChances() {
    StarTable rows{};
    for (int i = 0; i <= 50; ++i)
        rows[i] = WithTheRest(99 - 1.88 * i, 0.2 + 0.196 * i, 0.2 + 1.196 * i, 0.2 + 0.196 * i);
    constexpr double LateThreeStars[] = {1.4, 1.2, 1.0, 0.8, 0.6, 0.4};  // rows 75 to 80
    // Must follow the loop above, whose rows it reads back. It stops at 98, so row 99 gets its
    // weights from SettledRows alone.
    for (int i = 51; i <= 98; ++i) {
        const double twoOrFour = 10 - 9.8 * (i - 50) / 48;
        // Up to row 74 the three-star chance mirrors the rising half at double pace: row 51 reads
        // row 48, and row 74 reads row 2.
        const double three = i <= 74 ? rows[150 - 2 * i][2] : i <= 80 ? LateThreeStars[i - 75] : i <= 97 ? 0.3 : 0.2;
        rows[i] = WithTheRest(5 - 0.1 * (i - 50), twoOrFour, three, twoOrFour);
    }
    // Comes last, since the settled rows replace what the curves gave for the same index.
    for (const auto& [row, weights] : SettledRows) rows[row] = weights;
    return rows;
}

}  // namespace

// The state, tuning and platform are kept by reference and must outlive this object.
Calculations_SummerEvent::Calculations_SummerEvent(const SummerEventState& state, const SummerCruiseTuning& tuning,
                                                   Platform& platform)
    : starChances(StarChances()), state(state), tuning(tuning), platform(platform) {}

// Not clamped here: BerthTurnover is where an interval or a stay of zero or less is turned into no
// guests.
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

// The bonus is rounded before it multiplies, so the size moves in whole multiples of the base:
// with a base of 4, a bonus of 1.4 gives 4 and one of 1.6 gives 8.
int Calculations_SummerEvent::maxGroupSize() const {
    return tuning.baseMaxGroupSize * RoundHalfEven(static_cast<float>(Bonus(ShopBonus::GroupSize)));
}

int Calculations_SummerEvent::GuestGroupMultiplier() const {
    const int largest = maxGroupSize();
    // A largest size of 1 or less would leave the draw an empty range, as its upper end is
    // excluded.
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

// Before the milestone it returns without drawing. After it the draw runs from 0 to 99 and the
// comparison is strict, so a chance of 0 never crits and one of 100 always does.
double Calculations_SummerEvent::PlinkiesPerGuestCritMult() const {
    if (!Reached(plinkiesCrit, state.mainUpgradeLevel_SummerEvent)) return 1;
    const int draw = platform.RandomInt(0, 100);
    return plinkieCritChance() > draw ? plinkieCritMult() : 1;
}

double Calculations_SummerEvent::PlinkiesPerGuestCalculation() const {
    // The range reaches one past the maximum, and the drawn amount keeps its fraction.
    const auto drawn = static_cast<float>(platform.RandomBetween(plinkiesPerGuestMin(), plinkiesPerGuestMax() + 1));
    const int sphereLevel = state.artSun(SunStat::SZ);
    // The bonus decides whether the sphere counts, but the factor is the sphere's level itself.
    // With a bonus of 0.25, level 3 gives 0.75 and the factor stays 1, while level 4 gives 1 and
    // the factor is 4. The upgrade's own level is checked too because some bonus types already
    // read 1 at level 0.
    const bool sphereCounts =
        UpgradeLevel(ShopBonus::SphereGuests) >= 1 && Bonus(ShopBonus::SphereGuests) * sphereLevel >= 1;
    const double sphere = sphereCounts ? sphereLevel : 1;
    return sphere * drawn * mainUpgradePlinkiesPerLevelbonus() * PlinkiesPerGuestCritMult();
}

double Calculations_SummerEvent::Stat(SunStat stat) const {
    const double level = state.artSun(stat);
    // UpgradeBase is indexed by the enum's value, so its order must match SunStat.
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

// The spawn rate counts twice, once outside and once in the bonus term, so output grows with its
// square as that term takes over. With a rate of 2, life 5, attraction 10, size 1, both bonuses 1
// and a divider of 100, the term is 100 and the output 2 * (1 + 1) = 4. A rate of zero gives no
// output.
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
    // The reduction divides the start cost alone; the multiplier and exponent stay as tuned.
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
    // A level exactly on a milestone costs that milestone's own price. The blend below would
    // already have moved part of the way to the next one.
    if (current->key != buildCruiseShip && level == current->levelRequirement) return current->cost;
    // Before the artificial sun's milestone the blend starts from zero, not from the last
    // milestone's price.
    const BD low = level < Milestone(unlockTheArtificalSun).levelRequirement ? BD::Zero : BD(current->cost);
    const double requirement = next->levelRequirement;
    // The share of the way is the level over the next requirement, counted from level 0 and not
    // from the last milestone. Past the sun's milestone, between 100 plinkies at level 10 and 300
    // at level 20, level 15 costs 100 + 200 * 15/20 = 250.
    return low + (BD(next->cost) - low) * BD(std::fmod(double{0} + level, requirement) / requirement);
}

// A state that holds fewer levels than the shop has upgrades reads as level 0 for the rest. Just
// the upper end is checked, so the index must not be negative.
int Calculations_SummerEvent::UpgradeLevel(int index) const {
    const auto& levels = state.upgradeLevels_SummerEvent;
    return index < static_cast<int>(levels.size()) ? levels[index] : 0;
}

// Subtractive bonuses come back positive, and it is the caller that takes them away. At level 0
// the first two types give 0 and the other two give 1, which leaves a factor unchanged; a type
// must therefore suit the way its formula uses the bonus.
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
    // Searches from the back for the highest tier already reached, so the tiers must be sorted by
    // useFromLevel.
    const auto tier =
        std::ranges::find_if(tiers.rbegin(), tiers.rend(), [level](const auto& t) { return t.useFromLevel <= level; });
    if (tier == tiers.rend()) return upgrade.baseCost;
    // The tier's increase and exponent apply to the whole level, not just to the levels since the
    // tier began. With a base of 100, an increase of 10 and an exponent of 2, level 3 costs (100 +
    // 30) * 8 = 1040.
    return (BD(upgrade.baseCost) + BD(level) * BD(tier->additiveIncrease)) * Pow(BD(tier->costExponent), level);
}

// With a goal of 1000 stars and 10 rows, index 4 needs 1000 * 0.5 * 0.5 = 250 and index 9 the full
// 1000. The guard avoids a division by zero while the lane has not set its row count.
double Calculations_SummerEvent::RewardRequirement(int index) const {
    if (amountOfRewards <= 0) return 0;
    const double place = (index + 1.0) / amountOfRewards;
    return tuning.starsProgressGoal * place * place;
}

// The star and shop goals are drawn, so asking twice for the same mission can give two different
// goals.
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

float Calculations_SummerEvent::ReviewRatingChance() const {
    return std::min(static_cast<float>(tuning.baseReviewRatingChance * Bonus(ShopBonus::ReviewRating)), 99.0f);
}

int Calculations_SummerEvent::StarChanceRow() const {
    // A chance of 42.9 rolls on row 42. Saturating before the clamp keeps a value beyond int's
    // range from an undefined cast.
    return std::clamp(Saturate<int>(std::floor(ReviewRatingChance())), 0, StarChanceRows - 1);
}

// The draw falls in one of five spans laid end to end, each as long as its weight.
int Calculations_SummerEvent::CalculateStarsPerReview() const {
    StarWeights reach = starChances[StarChanceRow()];
    // Turns the copied weights into the ends of the spans. Row 0 becomes 99, 99.2, 99.4, 99.6 and
    // 100, so a draw of 99.3 gives three stars.
    for (int stars = 1; stars < 5; ++stars) reach[stars] += reach[stars - 1];
    const auto draw = static_cast<float>(platform.Random() * reach[4]);
    // The comparison includes the end, so a draw that rounds up to the full sum still counts as
    // five stars and the search does not run off the row.
    return 1 + static_cast<int>(std::ranges::find_if(reach, [draw](float end) { return draw <= end; }) - reach.begin());
}

double Calculations_SummerEvent::OverallReviewRatingAverage() const {
    const std::vector<int>& ratings = state.last50ReviewsStarAmount;
    if (ratings.empty()) return 0;
    double sum = 0;
    for (const int stars : ratings) sum += stars;
    return sum / static_cast<double>(ratings.size());
}

// An average of 4 with three replies today gives 4 * 1.3 = 5.2. Once the milestone is reached, an
// empty review list makes the factor 0.
double Calculations_SummerEvent::overallRatingMultiplier() const {
    if (!Reached(overallRatingMult, state.mainUpgradeLevel_SummerEvent)) return 1;
    return OverallReviewRatingAverage() * (1 + 0.1 * state.currentRepliesThisDay);
}

double Calculations_SummerEvent::AwayTime(double handedOver, double timeInMainScene, double timeInEvent) {
    const double away = handedOver + timeInMainScene - timeInEvent;
    return away > 0 ? std::min(away, MaxAwayTime) : 0;  // NaN too is no time
}

// Written as a negated test so that NaN is refused along with zero and less. Room for 9 and a stay
// of 100 seconds give 9 * 10 = 90 turnovers in 1000 seconds.
std::optional<float> Calculations_SummerEvent::BerthTurnover(double totalTime) const {
    const int capacity = maxGuestCapacity();
    if (!(secBetweenGuests() > 0 && secGuestStays() > 0 && capacity > 0)) return std::nullopt;
    return std::floor(static_cast<float>(capacity) * static_cast<float>(totalTime / secGuestStays()));
}

// The ship fills as it can in the time: a group each interval, or as many as its berths turn over, if fewer; about a
// third of them come aboard.
int Calculations_SummerEvent::CalculateGuestsArrived(double totalTime) const {
    const std::optional<float> turnover = BerthTurnover(totalTime);
    if (!turnover) return 0;
    const float arrivals = std::floor(static_cast<float>(totalTime / secBetweenGuests()));
    // With 90 turnovers and a group each 10 seconds, 1000 seconds bring 100 arrivals, cut to 90,
    // of which 31 come aboard.
    return Saturate<int>(std::floor(std::min(arrivals, *turnover) * 0.35f));
}

// Those that have had their stay leave: four in five of them.
int Calculations_SummerEvent::CalculateGuestsLeaveAmount(double totalTime) const {
    const std::optional<float> turnover = BerthTurnover(totalTime);
    if (!turnover) return 0;
    // The first stay has to pass before anyone leaves: 1000 seconds less a stay of 100, at one
    // group each 10, make 90 departures, of which 72 count. A time shorter than one stay comes out
    // negative here and is raised to 0 below.
    const float departures = std::floor(static_cast<float>(totalTime - secGuestStays()) / secBetweenGuests());
    return Saturate<int>(std::floor(std::max(0.0f, std::min(departures, *turnover)) * 0.8f));
}

double Calculations_SummerEvent::StarsWhileOfflineMultiplier() const {
    return std::min(tuning.baseStarsWhileOfflineMultiplier * Bonus(ShopBonus::OfflineStars), 1.0);
}

Calculations_SummerEvent::OfflineTally Calculations_SummerEvent::StartOffline(double away) const {
    // Reuses the clamp alone: negative or NaN time becomes 0, and more than a day becomes a day.
    away = AwayTime(away, 0, 0);
    OfflineTally tally{.result = {.awayTimeInSec = away}};
    // Both group counts are still 0 here, so the tally is already done and lessThanAMinute stays
    // true.
    if (away <= ShortAbsence) return tally;
    tally.result.lessThanAMinute = false;
    tally.result.offlineSunOutput = ArtSun_OutputPerSec().ToDouble() * away;
    tally.arrivalsLeft = CalculateGuestsArrived(away);
    tally.departuresLeft = CalculateGuestsLeaveAmount(away);
    return tally;
}

// With 31 arrivals, 72 departures and slices of 50, the first call sums all the arrivals and 50
// departures, and the second the other 22. Each group is rolled on the state as it stands at that
// call, and the stars are unscaled until the tally is done.
void Calculations_SummerEvent::ContinueOffline(OfflineTally& tally, int groups) const {
    OfflineResult& result = tally.result;
    // A slice of at least one group makes sure that a caller looping until the tally is done comes
    // to an end.
    groups = std::max(groups, 1);
    for (int summed = 0; summed < groups && tally.arrivalsLeft > 0; ++summed, --tally.arrivalsLeft)
        result.offlinePlinkies += PlinkiesPerGuestCalculation();
    // Leaving when no departures remain also keeps a further call on a finished tally from
    // applying the star factor a second time.
    if (tally.arrivalsLeft > 0 || tally.departuresLeft == 0) return;
    for (int summed = 0; summed < groups && tally.departuresLeft > 0; ++summed, --tally.departuresLeft)
        result.offlineStars += CalculateStarsPerReview();
    if (tally.departuresLeft == 0) result.offlineStars *= StarsWhileOfflineMultiplier();
}

Calculations_SummerEvent::OfflineResult Calculations_SummerEvent::OfflineCalc(double away) const {
    OfflineTally tally = StartOffline(away);
    while (!tally.Done()) ContinueOffline(tally);
    return tally.result;
}

// Rolls one review for each group that would leave in 10000 seconds, at today's rates and without
// the rating factor. A ship that no group leaves gives a goal of 0.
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
            // Ten thousand seconds of the present output. A sun that gives nothing gets a fixed
            // goal, as a goal of zero would be met from the start.
            return output == BD::Zero ? BD(10000) : output * BD(10000);
        }
        // The stat goals ask for half as much again as the present value: a spawn rate of 4 sets a
        // goal of 6.
        case spawnRate: return 1.5 * SpawnRate();
        case lifeTime: return 1.5 * LifeTime();
        case attraction: return 1.5 * Attraction();
        case sphereSize: return 1.5 * SphereSize();
        default: return 1234;
    }
}

}  // namespace orvak
