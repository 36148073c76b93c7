#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <optional>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "save/SaveDocument.h"
#include "save/document/Bindings.h"
#include "save/document/PersistHunt.h"
#include "save/document/PersistLoadouts.h"

// What no game holds, brought to the nearest value that one can, and noted for the log. The reader brings what it reads
// within these bounds, and the running game keeps what it plays within the same ones before it writes, so that a save
// reads back as it was written. For Reader.cpp and KeepWithinBounds.cpp alone.
namespace orvak::document {

// An amount that a game can hold: finite, not below zero, below the most, and with an exponent that fits its 32-bit
// slot. One beyond that is as good as infinite, and no game's.
inline bool Holdable(BD amount) {
    return IsFinite(amount) && amount.m >= 0 && amount.e >= std::numeric_limits<std::int32_t>::min()
           && amount < MostAmount;
}

class Bounds {
public:
    // What a value below its range, or no number at all, becomes. The reader brings it to the nearest value a game can
    // hold, since nothing else can be read into it. Play raises values, and the bounds stop it there; one that fell
    // below its range is a fault for the game's own checks to find, and the bounds leave it.
    enum class Broken { ReadAsZero, Left };

    Bounds(RepairLog& repairs, Broken broken) : repairs(repairs), broken(broken) {}

    std::int64_t Bounded(const Binding& field, std::int64_t value) { return Within(field.Where, field.Bounds, value); }

    // A double past its most.
    double Bounded(const Binding& field, double value) {
        const auto most = static_cast<double>(field.Bounds.Max);
        if (!(value > most)) return value;
        repairs.Note(field.Where.Name(), fmt::format("{}", value), fmt::format("{}", most));
        return most;
    }

    // The most crystals or tokens ever held, kept where its save reads back within the bound.
    double BoundedPeak(const Binding& field, double value) {
        const double most = MostKeptPeak(field.How, static_cast<double>(field.Bounds.Max));
        if (!(value > most)) return value;
        repairs.Note(field.Where.Name(), fmt::format("{}", value), fmt::format("{}", most));
        return most;
    }

    // A key of its own: its integers and doubles by its range, its amounts by the same rule as the records'.
    void Named(const NamedBinding& named, int& value) {
        value = static_cast<int>(Within(named.Key, named.Bounds, value));
    }
    void Named(const NamedBinding& named, std::vector<int>& values) {
        for (int& value : values) Named(named, value);
    }
    template <std::floating_point Real>
    void Named(const NamedBinding& named, Real& value) {
        const auto most = static_cast<Real>(named.Bounds.Max);
        if (std::isfinite(value) && value >= 0 && value <= most) return;
        if (!std::isfinite(value) || value < 0) {
            if (broken == Broken::Left) return;
            repairs.Note(named.Key, fmt::format("{}", value), "0");
            value = 0;
            return;
        }
        repairs.Note(named.Key, fmt::format("{}", value), fmt::format("{}", most));
        value = most;
    }
    void Named(const NamedBinding& named, BD& amount) {
        if (broken == Broken::Left || Holdable(amount)) return;
        repairs.Note(named.Key, fmt::format("{}e{}", amount.m, amount.e), "0");
        amount = {};
    }
    template <class Loadout>
    void Named(const NamedBinding& named, std::optional<Loadout>& loadout) {
        if (!loadout) return;
        const NamedBinding levels{.Key = named.Key, .Field = named.Field, .Bounds = Range{}};
        PersistLoadout(*loadout, [&](const char*, auto& member) { Named(levels, member); });
    }
    template <int First, int Last>
    void Named(const NamedBinding& named, Numbered<int, First, Last>& levels) {
        for (int& level : levels) Named(named, level);
    }
    void Named(const NamedBinding& named, std::vector<PresentHunt>& hunts) {
        for (PresentHunt& hunt : hunts) PersistHuntRows(hunt, [&](const char*, auto& member) { Named(named, member); });
    }
    void Named(const NamedBinding& named, std::vector<float>& values) {
        for (float& value : values) Named(named, value);
    }
    // The cruise's levels by their tables, its counts and amounts as any others, and a stay for each group aboard.
    void Named(const NamedBinding& named, SummerEventState& cruise) {
        const auto within = [&](Range bounds) {
            return NamedBinding{.Key = named.Key, .Field = named.Field, .Bounds = bounds};
        };
        Named(within({0, LastShipLevel}), cruise.mainUpgradeLevel_SummerEvent);
        Named(within({0, LastCruiseYear}), cruise.cruiseYear);
        for (int& level : cruise.artSun_level) Named(within(Range{}), level);
        Named(within(Range{}), cruise.upgradeLevels_SummerEvent);
        for (int* count : {&cruise.currentRepliesThisDay, &cruise.missionsClaimedToday_SummerEvent})
            Named(within(Counted), *count);
        Named(within(Counted), cruise.currentGuestGroupSizes);
        Named(within(Counted), cruise.last50ReviewsStarAmount);
        for (CruiseReview& review : cruise.reviews_SummerEvent) {
            Named(within(Counted), review.nameIndex);
            Named(within(Counted), review.commentIndex);
            Named(named, review.starAmount);
        }
        // The latest are kept, as the cruise keeps them.
        KeepLatest(named, cruise.reviews_SummerEvent, KeptReviews, "reviews");
        KeepLatest(named, cruise.last50ReviewsStarAmount, RatedReviews, "ratings");
        for (double* real : {&cruise.stars_SummerEvent, &cruise.stars_SummerEvent_AllTime,
                             &cruise.currentGuestAmount_SummerEvent, &cruise.allTimeGuestAmount_SummerEvent})
            Named(named, *real);
        Named(named, cruise.timePlayedDEV);
        Named(named, cruise.currentGuestArriveTime);
        Named(named, cruise.currentGuestLeaveTimes);
        for (BD* amount : {&cruise.sunOutput_SummerEvent_Current, &cruise.sunOutput_SummerEvent_AllTime,
                           &cruise.plinkies_SummerEvent, &cruise.plinkies_SummerEvent_AllTime})
            Named(named, *amount);
        for (auto& [kind, progress] : cruise.missionVariables_SummerEvent) Named(named, progress);

        auto& sizes = cruise.currentGuestGroupSizes;
        auto& stays = cruise.currentGuestLeaveTimes;
        if (sizes.size() != stays.size()) {
            repairs.Note(named.Key, fmt::format("{} groups and {} stays", sizes.size(), stays.size()), "the fewer");
            sizes.resize(std::min(sizes.size(), stays.size()));
            stays.resize(sizes.size());
        }
    }
    // Flags, texts, dates and the mine's boxes can hold nothing out of range.
    void Named(const NamedBinding&, auto&) {}

private:
    // The slot's name is made only for a note: the running game asks about every field each second.
    template <class Where>
    std::int64_t Within(const Where& where, Range bounds, std::int64_t value) {
        if (broken == Broken::Left && value < bounds.Min) return value;
        const std::int64_t bounded = bounds.Clamp(value);
        if (bounded == value) return value;
        if constexpr (std::same_as<Where, Slot>) {
            repairs.Note(where.Name(), fmt::format("{}", value), fmt::format("{}", bounded));
        } else {
            repairs.Note(where, fmt::format("{}", value), fmt::format("{}", bounded));
        }
        return bounded;
    }

    template <class T>
    void KeepLatest(const NamedBinding& named, std::vector<T>& list, int most, std::string_view what) {
        if (std::ssize(list) <= most) return;
        repairs.Note(named.Key, fmt::format("{} {}", list.size(), what), fmt::format("the latest {}", most));
        list.erase(list.begin(), list.end() - most);
    }

    RepairLog& repairs;
    const Broken broken;
};

// The indexes that the rules look things up by: a selection that names nothing, and a lane past any list's length.
void CheckIndices(GameState& state, RepairLog& repairs);

}  // namespace orvak::document
