/*
 * Fills the cruise's statistics panel with rows of text as it opens and empties it as it closes.
 * Opening rebuilds `statList` from the cruise's formulas and unlocks, locked rows included, then
 * turns the unlocked ones into nodes under the layout group. The figures are text from then on, so
 * an open panel doesn't follow later changes. `spawnedObjects` remembers the nodes, and closing
 * removes just those.
 */
#include "events/summer/Statistics_SummerEvent.h"

#include <cmath>

#include <fmt/format.h>

#include "core/BDText.h"
#include "core/DecimalText.h"
#include "events/summer/CruiseInstaller.h"
#include "events/summer/CruiseParts.h"
#include "events/summer/UnlockHandler_SummerEvent.h"
#include "kit/Basics.h"

namespace orvak {
namespace {

using enum StatCategory_SummerEvent;

// A number as it is, in as few digits as it takes.
std::string Plain(double value) {
    return GeneralText(value);
}
std::string Plain(float value) {
    // A float is good for about seven significant digits; past them 0.1f would read 0.100000001.
    return GeneralText(value, 7);
}
std::string Plain(int value) {
    return std::to_string(value);
}
std::string Plain(const BD& value) {
    return ToString(value);
}

std::string_view HeaderOf(StatCategory_SummerEvent category) {
    switch (category) {
        case guests: return "GUESTS";
        case particle: return "PARTICLE";
        case reviews: return "REVIEWS";
        case offline: return "OFFLINE";
    }
    // Reached only by a value outside the four groups.
    return {};
}

View Header(StatCategory_SummerEvent category, const theme::cruise::Tones& tones) {
    return Box({.Base = tones.Dark, .Corner = theme::Corner}, {Heading(HeaderOf(category), tones.Light)})
        .Named(NodeName(HeaderOf(category)))
        .Padding(theme::Inset, theme::Gap);
}

// The name on the pale shade, the value on the dark one, both within a rim of the shade between.
View Row(const Stat& stat, const theme::cruise::Tones& tones) {
    const View name = Box({.Base = tones.Light, .Corner = theme::Corner - 8}, {Body(stat.statName).Ink(tones.Dark)})
                          .Padding(theme::Gap, theme::SmallGap)
                          .Grow();
    const View value = Box({.Base = tones.Dark, .Corner = theme::Corner - 8}, {Strong(stat.desc).Wrapping()})
                           .Padding(theme::Gap, theme::SmallGap)
                           .MaxWidth(640);
    // The padding of 6 is what lets the middle shade show as a rim, and the gap of 6 carries it
    // between the two boxes.
    return Box({.Base = tones.Medium, .Corner = theme::Corner}, {name, value})
        .Named(NodeName(stat.statName))
        .Arranged(Flow::Row)
        .Padding(6)
        .Gap(6);
}

}  // namespace

// Each group needs its entry in `colors`, as `SpawnStats` looks them up with `at`, which throws
// for a missing key.
Statistics_SummerEvent::Statistics_SummerEvent(Cruise& cruise, const CruiseStatisticsWidgets& widgets)
    : CruiseComponent(cruise),
      colors{{guests, theme::cruise::GuestTones},
             {particle, theme::cruise::SunTones},
             {reviews, theme::cruise::ReviewTones},
             {offline, theme::cruise::AwayTones}},
      widgets(widgets) {
    cruise.Statistics = this;
    // The hooks hold `this`, so the component must live for as long as they can be called.
    cruise.hooks.OnOpen(CruisePlace::Statistics) += [this] { InitializeStatistics(); };
    cruise.hooks.OnClose(CruisePlace::Statistics) += [this] { DestroyAll(); };
}

// The list comes first, as the rows are made from it. It counts on `DestroyAll` having run since
// the last opening: `UpdateStatList` empties the list, not the nodes.
void Statistics_SummerEvent::InitializeStatistics() {
    UpdateStatList();
    SpawnStats();
}

void Statistics_SummerEvent::Add(StatCategory_SummerEvent category, std::string statName, std::string desc,
                                 bool isUnlocked) {
    statList.push_back({category, std::move(statName), std::move(desc), isUnlocked});
}

// The order here is the order on the panel. Each group's rows must stay together, for `SpawnStats`
// puts a header wherever the group changes.
void Statistics_SummerEvent::UpdateStatList() {
    statList.clear();
    AddGuestStats();
    AddReviewStats();
    AddParticleStats();
    AddOfflineStats();
}

void Statistics_SummerEvent::AddGuestStats() {
    const Calculations_SummerEvent& calc = cruise.Calc;
    const UnlockHandler_SummerEvent& unlocks = *cruise.Unlocks;
    Add(guests, "Guest Stay Time", fmt::format("{} seconds.", Plain(calc.secGuestStays())));
    Add(guests, "Time between guests", fmt::format("{} seconds.", Plain(calc.secBetweenGuests())));
    Add(guests, "Guest capacity", fmt::format("{} guests.", Plain(calc.maxGuestCapacity())));
    Add(guests, "Plinkies Min", fmt::format("{} per guest.", Plain(calc.plinkiesPerGuestMin())));
    Add(guests, "Plinkies Max", fmt::format("{} per guest.", Plain(calc.plinkiesPerGuestMax())));
    Add(guests, "Max Group Size", fmt::format("{} guests.", Plain(calc.maxGroupSize())),
        unlocks.GuestsArriveInGroupsUnlocked());
    const bool crits = unlocks.CritPlinkiesPerGuestUnlocked();
    Add(guests, "Plinkie Crit Chance", fmt::format("{}%", Plain(calc.plinkieCritChance())), crits);
    Add(guests, "Plinkie Crit Multiplier", fmt::format("X{}.", Plain(calc.plinkieCritMult())), crits);
}

void Statistics_SummerEvent::AddReviewStats() {
    const Calculations_SummerEvent& calc = cruise.Calc;
    const UnlockHandler_SummerEvent& unlocks = *cruise.Unlocks;
    // The chances of the review rating reached; none before the reviews have a table.
    const auto row = static_cast<std::size_t>(std::max(0.0f, std::floor(calc.ReviewRatingChance())));
    // The rating is floored to pick the row: 2.7 reads row 2, and a negative one row 0. Past the
    // table's end all five chances are zero.
    const std::array<float, 5> chances = row < calc.starChances.size() ? calc.starChances[row] : std::array<float, 5>{};
    for (int stars = 1; stars <= 5; ++stars) {
        Add(reviews, fmt::format("{} Star chance", stars),
            fmt::format("You have {}% chance for {} star.", Plain(chances[stars - 1]), stars));
    }
    Add(reviews, "Overall Rating Multiplier", fmt::format("X{}", Plain(calc.overallRatingMultiplier())),
        unlocks.OverallRatingMultiplierUnlocked());
    // Read straight from the tuning, not through a formula.
    Add(reviews, "Max Replies Per Day", Plain(cruise.tuning.baseRepliesPerDay), unlocks.repliesUnlocked());
}

void Statistics_SummerEvent::AddParticleStats() {
    const Calculations_SummerEvent& calc = cruise.Calc;
    const bool open = cruise.Unlocks->ParticleMenuUnlocked();
    Add(particle, "Artificial Sun Output", fmt::format("{} Per sec.", Plain(calc.ArtSun_OutputPerSec())), open);
    Add(particle, "Spawn Rate", Plain(calc.SpawnRate()), open);
    Add(particle, "Life Time", Plain(calc.LifeTime()), open);
    Add(particle, "Attraction", Plain(calc.Attraction()), open);
    Add(particle, "Sphere Size", Plain(calc.SphereSize()), open);
    // The reduction is a divisor, hence the slash. Dividing by 1 changes nothing, so at 1 the row
    // stays away even with the sun's menu open.
    const BD redux = calc.ParticlesCostRedux();
    Add(particle, "Particle Cost Redux", "/" + Plain(redux), open && redux != BD(1));
}

void Statistics_SummerEvent::AddOfflineStats() {
    Add(offline, "Offline Stars Multiplier", fmt::format("X{}", Plain(cruise.Calc.StarsWhileOfflineMultiplier())),
        cruise.Unlocks->ParticleMenuUnlocked());
}

// Locked rows are skipped before the header is considered, so a group with nothing open gets no
// header. With no unlocks at all, five guest rows and five star chances remain: two headers and
// ten rows, twelve nodes.
void Statistics_SummerEvent::SpawnStats() {
    std::optional<StatCategory_SummerEvent> headed;
    for (const Stat& stat : statList) {
        if (!stat.isUnlocked) continue;
        const theme::cruise::Tones& tones = colors.at(stat.category);
        // An empty `headed` differs from any group, so the first open row gets its header too.
        if (headed != stat.category) {
            spawnedObjects.push_back(&widgets.layoutGroup->Add(Header(stat.category, tones)));
            headed = stat.category;
        }
        spawnedObjects.push_back(&widgets.layoutGroup->Add(Row(stat, tones)));
    }
}

// The pointers are dropped once their nodes are removed, so a second call finds nothing to do.
void Statistics_SummerEvent::DestroyAll() {
    statList.clear();
    for (Node* spawned : spawnedObjects) widgets.layoutGroup->Remove(*spawned);
    spawnedObjects.clear();
}

void InstallStatistics(CruiseInstaller& in) {
    auto& widgets = in.Widgets<CruiseStatisticsWidgets>();
    in.Screen(CruisePlace::Statistics,
              [&widgets] { return Column().Named("rows").Gap(theme::SmallGap).Bind(widgets.layoutGroup); });
    // Passed by reference because `layoutGroup` is bound only when the screen above is built. The
    // component takes its own copy as it is made, which must therefore come after the screens, as
    // it does in `BuildSummerScene`.
    in.Component(in.cruise.Statistics, std::cref(widgets));
}

}  // namespace orvak
