#include <array>
#include <cmath>

#include <fmt/format.h>

#include "Bot.h"
#include "events/EventManager.h"
#include "events/SceneManager_Events.h"
#include "events/summer/Cruise.h"
#include "events/summer/Missions_SummerEvent.h"
#include "events/summer/Navigation_SummerEvent.h"
#include "events/summer/Particle_SummerEvent.h"
#include "events/summer/ReviewHandler_SummerEvent.h"
#include "events/summer/RewardLane_SummerEvent.h"
#include "events/summer/Tutorial_SummerEvent.h"
#include "events/summer/UnlockHandler_SummerEvent.h"
#include "events/summer/Upgrades_SummerEvent.h"
#include "particles/BulkBuy.h"

namespace orvak {
namespace {

// A player who has the cruise spends the last five minutes of each visit aboard, those in which the station's run is
// left alone, and is back at the station just before the visit ends; one who plays for hours on end goes aboard at
// the end of each hour.
constexpr Seconds CruiseFrom = 5min;  // before the end
constexpr Seconds BackBefore = 15s;
constexpr Seconds CruiseEvery = 1h;

// The sun's levels are paid in plinkies, which the ship's next level waits for: a sun level is bought only while it
// costs no more than this share of the ship's next level, so that the ship stays first and the sun grows beside her.
constexpr double SunShare = 0.25;

constexpr std::string_view Home = "back", Deck = "bar/deck/open";
// The statistics lie over the menus, which lie over the deck.
constexpr std::string_view MenuCloses[] = {"statistics/close", "sun-menu/close",     "shop-menu/close",
                                           "lane-menu/close",  "reviews-menu/close", "missions-menu/close"};
constexpr std::string_view ShipBuy = "deck/ship/ship-box/buy";
constexpr std::string_view SunOpener = "bar/sun/open", ShopOpener = "bar/shop/open", LaneOpener = "bar/lane/open",
                           MissionsOpener = "bar/missions/open", ReviewsOpener = "bar/reviews/open";
constexpr std::string_view Welcome = "offline/collect";

constexpr std::array<SunStat, SunStatCount> SunStats{SunStat::SR, SunStat::LT, SunStat::AF, SunStat::SZ};
constexpr std::array<std::string_view, SunStatCount> SunRows{"spawn-rate", "life-time", "attraction", "sphere-size"};

struct TutorialWord {
    TutorialName_SummerEvent Step;
    std::string_view Name;
};
constexpr TutorialWord Tutorials[] = {
    {TutorialName_SummerEvent::introTutorial, "intro"},     {TutorialName_SummerEvent::guestsTutorial, "guests"},
    {TutorialName_SummerEvent::reviewsTutorial, "reviews"}, {TutorialName_SummerEvent::particleTutorial, "sun"},
    {TutorialName_SummerEvent::replyTutorial, "reply"},     {TutorialName_SummerEvent::upgradesTutorial, "shop"},
};

bool Finished(const SummerEventState& state, TutorialName_SummerEvent step) {
    const auto found = state.tutorialsCompleted_SummerEvent.find(step);
    return found != state.tutorialsCompleted_SummerEvent.end() && found->second;
}

}  // namespace

// Whether the bot means to be aboard now: in the last minutes of a visit, or of an hour of straight play.
bool Bot::WantsToBeAboard() const {
    if (!mm().EventMan->summerEventActive) return false;
    const Seconds played = session.Played();
    const Seconds end = visitEnds ? *visitEnds : CruiseEvery * (std::floor(played / CruiseEvery) + 1);
    const Seconds left = end - played;
    return left > BackBefore && left <= CruiseFrom;
}

// On the way between the station and the cruise it waits for the cover; aboard, the cruise's rules alone are played.
std::optional<std::string> Bot::Cruising() {
    if (mm().EventSwitch->Switching()) return std::string();
    Cruise* cruise = session.Aboard();
    if (!cruise) return {};
    if (!WantsToBeAboard()) {
        if (session.CanTap(Home)) {
            if (std::exchange(departureCounted, boardings) != boardings) CountLeftBehind(*cruise);
            return std::string(Home);
        }
        // A tutorial's panel lies over the way home until it is read.
        if (auto tap = CruiseTutorial()) return tap;
        if (auto tap = ToTheDeck()) return tap;
        return std::string();
    }
    // With nothing to do aboard it waits there.
    return AboardTap(*cruise).value_or(std::string());
}

// As the bot goes home: the missions drawn that are undone, by kind, and what it could have claimed and didn't.
void Bot::CountLeftBehind(Cruise& cruise) {
    const SummerEventState& state = cruise.state;
    if (cruise.Missions) {
        const bool claimsLeft = state.missionsClaimedToday_SummerEvent < Missions_SummerEvent::MissionsPaidADay;
        for (const Missions_SummerEvent::Mission& mission : cruise.Missions->currentMissions()) {
            ++missionsUndone[static_cast<int>(mission.missionType)];
            if (claimsLeft && cruise.Missions->Claimable(mission)) ++cruiseVisit.MissionsLeft;
        }
    }
    // The rows the stars reach, which come in the order of their stars, whether or not the lane has been opened.
    if (cruise.Lane && cruise.Unlocks && cruise.Unlocks->RewardMenuUnlocked())
        for (int row = 0; cruise.Lane->CheckClaimCondition(row, false); ++row)
            for (const bool paid : {false, true})
                if (cruise.Lane->ClaimQuote(row, paid).Affordable()) ++cruiseVisit.LaneHalvesLeft;
}

// The station's event button, once whatever lies over the main screen is closed and no level the rules give away is
// left lying, as one is after a reset.
std::optional<std::string> Bot::Boarding() {
    if (!WantsToBeAboard() || FreeLevel()) return {};
    constexpr std::string_view Door = "main/event";
    if (session.CanTap(Door)) {
        goal.reset();
        return std::string(Door);
    }
    const Node* door = session.Find(Door);
    if (!door || !door->IsActive() || GivenUp(std::string(Door))) return {};
    if (!session.CanTap("main/sell")) return std::string(BackKey);
    // On the main screen and still out of reach: something the bot doesn't close lies over it.
    givenUp[std::string(Door)] = session.Played() + GiveUpFor;
    return {};
}

// Aboard, in order: the tutorial, the welcome back, what waits to be claimed, then the purchases.
std::optional<std::string> Bot::AboardTap(Cruise& cruise) {
    if (auto tap = CruiseTutorial()) return tap;
    if (session.CanTap(Welcome)) return std::string(Welcome);
    if (auto tap = CruiseClaim(cruise)) return tap;
    if (auto tap = CruisePurchase(cruise)) return tap;
    return ToTheDeck();
}

// While a tutorial's message shows, its panel lies over the cruise: the panel's continue is tapped, or, where the
// message waits for a real button of the cruise, that button, the one thing in reach besides the panel's own (whose
// chat box and lifted layer go on only when the continue does).
std::optional<std::string> Bot::CruiseTutorial() {
    const Cruise* cruise = session.Aboard();
    if (!cruise || !cruise->Tutorial || !cruise->Tutorial->tutorialOnGoing) return {};
    const std::vector<Node*> controls = session.GetInput().ReachableControls();
    for (const Node* control : controls) {
        const std::string path = control->Path();
        if (path.ends_with("/continue")) return path;
    }
    for (const Node* control : controls) {
        const std::string path = control->Path();
        if (path != Home && path != "stats" && !path.starts_with("tutorial/")) return path;
    }
    return std::string();
}

// What costs nothing but taps: a drawn mission at its goal while the day's three aren't claimed, each half of the
// lane's rows that the stars reach, and a reply to the newest reviews while the day allows one.
std::optional<std::string> Bot::CruiseClaim(Cruise& cruise) {
    const SummerEventState& state = cruise.state;
    const UnlockHandler_SummerEvent* unlocks = cruise.Unlocks;
    if (!unlocks) return {};
    if (cruise.Missions && unlocks->missionsUnlocked()
        && state.missionsClaimedToday_SummerEvent < Missions_SummerEvent::MissionsPaidADay) {
        for (const Missions_SummerEvent::Mission& mission : cruise.Missions->currentMissions()) {
            const std::string path = mission.row.claimButton->Path();
            if (cruise.Missions->Claimable(mission) && !GivenUp(path)) return InCruiseMenu(path, MissionsOpener);
        }
    }
    if (cruise.Lane && unlocks->RewardMenuUnlocked()) {
        // Its rows are made as the lane first opens: it is looked into once a visit.
        const auto& rows = cruise.Lane->allRewards();
        if (rows.empty() && laneLookedInto != boardings && session.CanTap(LaneOpener)) {
            laneLookedInto = boardings;
            return std::string(LaneOpener);
        }
        for (const RewardLane_SummerEvent::Reward& row : rows) {
            for (const bool paid : {false, true}) {
                const std::string path = row.widgets.Half(paid).claimButton->Path();
                if (cruise.Lane->ClaimQuote(row.index, paid).Affordable() && !GivenUp(path))
                    return InCruiseMenu(path, LaneOpener);
            }
        }
    }
    if (cruise.Reviews && cruise.Navigation && unlocks->repliesUnlocked()
        && state.currentRepliesThisDay < cruise.tuning.baseRepliesPerDay && !state.reviews_SummerEvent.empty()
        && !GivenUp(std::string(ReviewsOpener))) {
        // The panel's rows are made as it opens, and only the newest have their reply.
        if (!cruise.Navigation->Widgets().reviewsLargePanel.Panel->IsVisible())
            return InCruiseMenu(std::string(ReviewsOpener), Deck);
        for (const ReviewHandler_SummerEvent::ReviewRow& row : cruise.Reviews->reviewsGOs()) {
            const std::string path = row.widgets.reply->Path();
            if (session.CanTap(path)) return path;
        }
        // None of those kept can be answered today.
        givenUp[std::string(ReviewsOpener)] = session.Played() + GiveUpFor;
        return ToTheDeck();
    }
    return {};
}

// The ship's next level whenever it is covered; the shop's cheapest level that the sun output covers, as sun output
// buys nothing else; and the sun's level that adds the most output for its plinkies, within its share.
std::optional<std::string> Bot::CruisePurchase(Cruise& cruise) {
    SummerEventState& state = cruise.state;
    const Calculations_SummerEvent& calc = cruise.Calc;
    const BD shipCost = calc.MainUpgradeCost();
    const bool shipToBuild = state.mainUpgradeLevel_SummerEvent < Calculations_SummerEvent::mainUpgradeMaxLevel;
    if (shipToBuild && state.plinkies_SummerEvent >= shipCost && !GivenUp(std::string(ShipBuy)))
        return InCruiseMenu(std::string(ShipBuy), Deck);

    if (cruise.Shop && cruise.Unlocks && cruise.Unlocks->UpgradeMenuUnlocked()) {
        std::optional<std::pair<BD, std::string>> cheapest;
        const auto& upgrades = cruise.Shop->allUpgrades();
        for (std::size_t index = 0; index < upgrades.size(); ++index) {
            const int requirement = calc.Tuning().Upgrades[index].mainUpgradeLevelRequirement;
            const Quote quote = cruise.Shop->UpgradeQuote(static_cast<int>(index));
            const std::string path = upgrades[index].widgets.buyButton->Path();
            if (state.mainUpgradeLevel_SummerEvent < requirement || !quote.Affordable() || GivenUp(path)) continue;
            if (!cheapest || quote.Price < cheapest->first) cheapest = {quote.Price, path};
        }
        if (cheapest) return InCruiseMenu(cheapest->second, ShopOpener);
    }

    if (cruise.Sun && cruise.Unlocks && cruise.Unlocks->ParticleMenuUnlocked()) {
        const int bulk = mm().BB->BBval;
        const double output = calc.ArtSun_OutputPerSec().ToDouble();
        const BD allowance = shipToBuild ? shipCost * BD(SunShare) : state.plinkies_SummerEvent;
        std::optional<std::pair<double, std::string>> best;
        for (std::size_t row = 0; row < SunStats.size(); ++row) {
            const SunStat stat = SunStats[row];
            const Quote quote = cruise.Sun->SunQuote(stat, bulk);
            const std::string path = fmt::format("sun-menu/{}/buy", SunRows[row]);
            if (!quote.Affordable() || quote.Price > allowance || GivenUp(path)) continue;
            // Worked out on a copy of the cruise with the levels bought; the sun's output draws nothing.
            SummerEventState after = state;
            after.artSun(stat) += bulk;
            const double gain =
                Calculations_SummerEvent(after, calc.Tuning(), dice).ArtSun_OutputPerSec().ToDouble() - output;
            const double price = std::max(quote.Price.ToDouble(), 1e-9);
            if (!best || gain / price > best->first) best = {gain / price, path};
        }
        if (best) return InCruiseMenu(best->second, SunOpener);
    }
    return {};
}

// The target, once the menu it lies in is open: the deck's, the sun's or the shop's, each from the bar, whatever
// menu was open closed first. A target that stays out of reach is left alone for a while.
std::optional<std::string> Bot::InCruiseMenu(const std::string& target, std::string_view opener) {
    if (cruiseTarget != target) cruiseTarget = target, cruiseTries = 0;
    if (++cruiseTries > Patience) {
        givenUp[target] = session.Played() + GiveUpFor;
        cruiseTarget.clear();
        return {};
    }
    if (session.CanTap(target)) return target;
    if (session.CanTap(opener)) return std::string(opener);
    return ToTheDeck();
}

// Back to the deck from whatever menu is open, by its own close; nothing when the deck shows.
std::optional<std::string> Bot::ToTheDeck() {
    for (const std::string_view close : MenuCloses)
        if (session.CanTap(close)) return std::string(close);
    return {};
}

// What the player would see change aboard, each printed once: the boarding and the way back, the ship built and her
// milestones, each tutorial done, the first mission claimed, each half of the lane's rows and the first reply.
void Bot::NoticeCruise() {
    const SummerEventState& state = mm();
    const bool aboard = session.Aboard() != nullptr;
    if (aboard && !wasAboard) ++boardings, cruiseVisit.Boarded = true;
    if (!aboard && wasAboard) cruiseVisit.Left = true;
    wasAboard = aboard;
    if (!boardedOnce && aboard) Print("boarded the cruise"), boardedOnce = true;
    if (!leftOnce && boardedOnce && !aboard && !mm().EventSwitch->Switching())
        Print("left the cruise"), leftOnce = true;
    for (; shipMilestone < static_cast<int>(ShipMilestones.size())
           && state.mainUpgradeLevel_SummerEvent >= ShipMilestones[shipMilestone].levelRequirement;
         ++shipMilestone)
        Print(shipMilestone == 0 ? std::string("ship built")
                                 : fmt::format("ship level {}", ShipMilestones[shipMilestone].levelRequirement));
    for (std::size_t step = 0; step < std::size(Tutorials); ++step) {
        const std::uint32_t bit = 1u << step;
        if (!(tutorialsSeen & bit) && Finished(state, Tutorials[step].Step))
            Print(fmt::format("cruise tutorial {} done", Tutorials[step].Name)), tutorialsSeen |= bit;
    }
    // The count starts afresh with each summer day.
    const int claimedToday = state.missionsClaimedToday_SummerEvent;
    if (claimedToday > missionsClaimedSeen) {
        if (!firstMission) Print("first mission claimed"), firstMission = true;
        missionsClaimed += claimedToday - missionsClaimedSeen;
    }
    missionsClaimedSeen = claimedToday;
    const auto halves = [&](const std::vector<bool>& claimed, std::size_t offset, std::string_view half) {
        for (std::size_t row = 0; row < claimed.size(); ++row) {
            if (laneHalvesSeen.size() <= offset + row * 2) laneHalvesSeen.resize(offset + row * 2 + 2);
            if (!claimed[row] || laneHalvesSeen[offset + row * 2]) continue;
            Print(fmt::format("lane row {} {} half claimed", row + 1, half));
            laneHalvesSeen[offset + row * 2] = true;
        }
    };
    halves(state.rewardsClaimedFree_SummerEvent, 0, "free");
    halves(state.rewardsClaimedPaid_SummerEvent, 1, "paid");
    if (!firstReply && state.currentRepliesThisDay > 0) Print("first reply"), firstReply = true;
}

}  // namespace orvak
