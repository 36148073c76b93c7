#include "tuning/SummerCruise.h"

namespace orvak::tuning {

namespace {

using enum CalculationType;

// The shop, in the order the cruise's formulas read it. It opens with the upgrade menu, at ship level 20; each entry
// costs sun output, a little more each level and steeply in its last tier.
std::vector<UpgradeSO_SummerEvent> Shop() {
    const auto tiers = [](double growth, double step, int steepFrom) {
        return std::vector<UpgradeCostVariables>{{0, growth, step}, {steepFrom, growth * 1.1, step * 2}};
    };
    return {
        {"Extra Berths", "Bunks folded into every spare corner.", "guest capacity", 40, tiers(1.15, 5, 15), additive, 1,
         20, 20, "bed"},
        {"Faster Tenders", "The launches run ashore and back without a pause.", "seconds between guests", 30,
         tiers(1.18, 4, 15), subtractive, 0.05, 20, 20, "directions_boat"},
        {"Express Shore Leave", "Guests see the sights and are gone sooner.", "seconds a guest stays", 30,
         tiers(1.18, 4, 15), subtractive, 0.25, 20, 22, "timer"},
        {"Premium Tickets", "Sea-view cabins, at a price.", "most plinkies per guest", 50, tiers(1.12, 6, 35), additive,
         0.5, 50, 22, "confirmation_number"},
        {"Minimum Fare", "Nobody sails for nothing.", "least plinkies per guest", 50, tiers(1.12, 6, 30), additive,
         0.25, 40, 24, "payments"},
        {"Friendly Crew", "A smile at every gangway.", "review rating chance", 80, tiers(1.2, 8, 15), exponential, 0.05,
         20, 26, "sentiment_satisfied"},
        {"Captain's Dinner", "Guests write home about the dessert.", "stars per review", 100, tiers(1.25, 10, 8),
         exponential, 0.1, 10, 28, "restaurant"},
        {"Solar Lens", "Focuses the artificial sun onto the deck.", "sun bonus", 120, tiers(1.2, 10, 20),
         multiplicative, 1.1, 25, 30, "wb_sunny"},
        {"Group Bookings", "Families and clubs book together.", "largest group", 150, tiers(1.22, 12, 15), exponential,
         0.1, 20, 30, "groups"},
        {"Postcards Home", "Guests review the trip even while you are away.", "stars earned away", 150,
         tiers(1.25, 12, 8), exponential, 0.05, 10, 32, "mail"},
        {"Plinkie Exchange", "The purser buys sun parts wholesale.", "sun upgrade costs", 200, tiers(1.2, 15, 25),
         exponential, 0.1, 30, 34, "currency_exchange"},
        {"Sphere Deck",
         "Guests pay by the size of the sun they bathe in.",
         "sphere size pays guests",
         5e6,
         {},
         additive,
         1,
         1,
         60,
         "circle"},
        {"Lucky Charms", "When it rains plinkies, it pours.", "crit plinkies", 300, tiers(1.25, 20, 15), exponential,
         0.1, 20, 50, "casino"},
        {"Four-Leaf Clover", "Found growing in the ship's garden.", "% crit chance", 300, tiers(1.2, 20, 30), additive,
         1, 40, 50, "spa"},
        {"Solar Flare", "The sun burns hotter by the day.", "sun bonus", 400, tiers(1.15, 25, 40), multiplicative, 1.05,
         50, 60, "local_fire_department"},
    };
}

// The reward lane, a row every twentieth of the way to the stars' goal, the later rows further apart. The free halves
// take turns of crystals and tokens, more along the lane; the premium halves pay the station's time skips and task
// tickets, and the last a chest of crystals. The whole lane is about a week of the bot hub's crystals and tokens at
// its limits.
std::vector<RewardSO_SummerEvent> Lane() {
    using enum RewardType;
    return {
        {.rewardTypeFree = Crystals, .rewardAmountFree = 200, .rewardTypePaid = Timeskip03, .rewardAmountPaid = 2},
        {.rewardTypeFree = Tokens, .rewardAmountFree = 100, .rewardTypePaid = TaskTickets, .rewardAmountPaid = 5},
        {.rewardTypeFree = Crystals, .rewardAmountFree = 300, .rewardTypePaid = Timeskip03, .rewardAmountPaid = 3},
        {.rewardTypeFree = Tokens, .rewardAmountFree = 150, .rewardTypePaid = Timeskip05, .rewardAmountPaid = 1},
        {.rewardTypeFree = Crystals, .rewardAmountFree = 400, .rewardTypePaid = TaskTickets, .rewardAmountPaid = 8},
        {.rewardTypeFree = Tokens, .rewardAmountFree = 200, .rewardTypePaid = Timeskip03, .rewardAmountPaid = 4},
        {.rewardTypeFree = Crystals, .rewardAmountFree = 600, .rewardTypePaid = Timeskip05, .rewardAmountPaid = 2},
        {.rewardTypeFree = Tokens, .rewardAmountFree = 250, .rewardTypePaid = TaskTickets, .rewardAmountPaid = 10},
        {.rewardTypeFree = Crystals, .rewardAmountFree = 800, .rewardTypePaid = Timeskip12, .rewardAmountPaid = 1},
        {.rewardTypeFree = Tokens, .rewardAmountFree = 300, .rewardTypePaid = Timeskip03, .rewardAmountPaid = 5},
        {.rewardTypeFree = Crystals, .rewardAmountFree = 1000, .rewardTypePaid = TaskTickets, .rewardAmountPaid = 12},
        {.rewardTypeFree = Tokens, .rewardAmountFree = 350, .rewardTypePaid = Timeskip05, .rewardAmountPaid = 3},
        {.rewardTypeFree = Crystals, .rewardAmountFree = 1300, .rewardTypePaid = Timeskip03, .rewardAmountPaid = 6},
        {.rewardTypeFree = Tokens, .rewardAmountFree = 400, .rewardTypePaid = Timeskip12, .rewardAmountPaid = 2},
        {.rewardTypeFree = Crystals, .rewardAmountFree = 1600, .rewardTypePaid = TaskTickets, .rewardAmountPaid = 15},
        {.rewardTypeFree = Tokens, .rewardAmountFree = 450, .rewardTypePaid = Timeskip05, .rewardAmountPaid = 4},
        {.rewardTypeFree = Crystals, .rewardAmountFree = 2000, .rewardTypePaid = Timeskip03, .rewardAmountPaid = 8},
        {.rewardTypeFree = Tokens, .rewardAmountFree = 500, .rewardTypePaid = TaskTickets, .rewardAmountPaid = 20},
        {.rewardTypeFree = Crystals, .rewardAmountFree = 2600, .rewardTypePaid = Timeskip12, .rewardAmountPaid = 3},
        {.rewardTypeFree = Tokens, .rewardAmountFree = 600, .rewardTypePaid = Crystals, .rewardAmountPaid = 2000},
    };
}

}  // namespace

// Weighed by the bot's visits against the aims of docs/balance.md: the ship at her last level in five weeks of four
// short visits a day, half the lane within the second week and its last row a week later. The guests come slowly and
// the sun's levels are dear, so that the ship grows over weeks, not days; the guests' pay by the sun's size (Sphere
// Deck) is what speeds a ship on most, so it waits for her 60th level and a sun of millions.
SummerCruiseTuning SummerCruise() {
    return {
        .SpawnRateBase = 1,
        .LifeTimeBase = 1,
        .AttractionBase = 1,
        .SphereBase = 1,
        .UpgradeBase = {1, 0.5, 0.25, 0.1},
        .OutputDivider = 1000,
        .SunCosts = {{{100, 1.2, 1.02}, {250, 1.25, 1.02}, {500, 1.3, 1.02}, {1000, 1.35, 1.02}}},
        .baseSecGuestArrives = 5,
        .baseSecGuestStays = 20,
        .baseGuestCapacity = 5,
        .baseMaxGroupSize = 3,
        .basePlinkiesPerGuestMin = 1,
        .basePlinkiesPerGuestMax = 3,
        .baseCritPlinkiesChance = 10,
        .baseCritPlinkiesMult = 2,
        .baseMainUpgradePerLevelBonus = 0.05,
        // Friendly Crew doubles the rating chance at its last level: from reviews of about three stars to the last row,
        // nearly all five.
        .baseReviewRatingChance = 49.5,
        // Postcards Home raises it by half, to 0.9: time away never pays all the stars a visit would.
        .baseStarsWhileOfflineMultiplier = 0.6,
        // Enough for the reply mission's 25.
        .baseRepliesPerDay = 25,
        .starsProgressGoal = 2000000,
        // The day's three about a day of the bot hub's crystals at its limits.
        .crystalsPerMission = 600,
        .Upgrades = Shop(),
        .Rewards = Lane(),
    };
}

}  // namespace orvak::tuning
