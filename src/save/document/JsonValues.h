#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/state/GameState.h"
#include "engine/Saturate.h"
#include "save/document/IsoDate.h"
#include "save/document/PersistCruise.h"
#include "save/document/PersistHunt.h"
#include "save/document/PersistLoadouts.h"
#include "save/document/Records.h"

// Reads one JSON value into a variable of the game's, strictly. For Reader.cpp alone.
namespace orvak::document {

using Json = nlohmann::json;

// Thrown at a value that its key cannot hold, and caught before the reader returns.
struct Malformed {
    std::string Problem;
    std::string Path;
};

inline void Read(const Json& json, bool& flag) {
    if (!json.is_boolean()) throw Malformed{"is not true or false"};
    flag = json.get<bool>();
}

template <std::signed_integral Integer>
void Read(const Json& json, Integer& number) {
    const auto take = [&](auto value) {
        number = Saturate<Integer>(value);
        if (static_cast<long double>(number) != value) throw Malformed{"is not a whole number within its range"};
    };
    if (json.is_number_unsigned()) return take(json.get<std::uint64_t>());
    if (json.is_number_integer()) return take(json.get<std::int64_t>());
    if (json.is_number_float()) return take(json.get<double>());
    throw Malformed{"is not a number"};
}

inline void Read(const Json& json, double& number) {
    using Limits = std::numeric_limits<double>;
    if (json.is_number())
        number = json.get<double>();
    else if (json == "NaN")
        number = Limits::quiet_NaN();
    else if (json == "Infinity")
        number = Limits::infinity();
    else if (json == "-Infinity")
        number = -Limits::infinity();
    else
        throw Malformed{"is not a number"};
}

inline void Read(const Json& json, float& number) {
    constexpr double Max = std::numeric_limits<float>::max();
    double wide = 0;
    Read(json, wide);
    number = static_cast<float>(std::isfinite(wide) ? std::clamp(wide, -Max, Max) : wide);
}

inline void Read(const Json& json, std::string& text) {
    if (!json.is_string() && !json.is_null()) throw Malformed{"is not a text"};
    text = json.is_null() ? "" : Bounded(json.get_ref<const std::string&>());
}

// Anything before 1970 is "never".
inline void Read(const Json& json, DateTime& time) {
    const auto parsed = json.is_string() ? FromIsoDate(json.get_ref<const std::string&>()) : std::nullopt;
    if (!parsed) throw Malformed{"is not a date"};
    time = std::clamp(*parsed, DateTime{}, DateTime{std::chrono::seconds(LastSecond)});
}

// An amount in the form of the first layouts.
struct OlderBigNumber {
    BD Value;
};

// Earlier layouts held many whole numbers as doubles. Those are cut towards zero.
template <class Integer>
struct OlderInteger {
    Integer Value = 0;
};

template <class Integer>
void Read(const Json& json, OlderInteger<Integer>& number) {
    if (json.is_number_integer()) return Read(json, number.Value);
    double real = 0;
    Read(json, real);
    number.Value = Saturate<Integer>(real);
}

inline void Read(const Json& json, BD& amount);
inline void Read(const Json& json, OlderBigNumber& amount);
template <class T>
void Read(const Json& json, std::vector<T>& list);
inline void Read(const Json& json, std::vector<LaneRewardBoxes>& lanes);
template <class T, int First, int Last>
void Read(const Json& json, Numbered<T, First, Last>& family);
template <class Loadout>
void Read(const Json& json, std::optional<Loadout>& loadout);
template <class Kind, class T>
void Read(const Json& json, std::map<Kind, T>& map);
inline void Read(const Json& json, SummerEventState& cruise);
inline void Read(const Json& json, CruiseReview& review);
inline void Read(const Json& json, PresentHunt& hunt);

// Runs `read` on the value of a key, if the object has it, and notes the key in what that throws.
template <class Reader>
bool WithKey(const Json& object, std::string_view key, Reader read) {
    if (!object.is_object()) throw Malformed{"is not an object"};
    const auto found = object.find(key);
    if (found == object.end()) return false;
    try {
        read(*found);
    } catch (Malformed& malformed) {
        malformed.Path = std::string(key) + (malformed.Path.empty() ? "" : ".") + malformed.Path;
        throw;
    }
    return true;
}

// A key that is missing reads as zero, false or empty.
template <class T>
bool ReadKey(const Json& object, std::string_view key, T& value) {
    value = {};
    return WithKey(object, key, [&](const Json& json) { Read(json, value); });
}

// In normal form, whatever pair the text holds: one carried to 10, or written by hand as 12e4 or 1e-320e0, would
// compare and print as another number.
inline BD AmountOf(double mantissa, std::int64_t exponent) {
    return std::isfinite(mantissa) ? NormalForm({mantissa, exponent}) : BD(mantissa);
}

inline BD ReadAmount(const Json& json, std::string_view mantissaKey, std::string_view exponentKey) {
    BD pair;
    ReadKey(json, mantissaKey, pair.m);
    ReadKey(json, exponentKey, pair.e);
    return AmountOf(pair.m, pair.e);
}

inline void Read(const Json& json, BD& amount) {
    amount = ReadAmount(json, "m", "e");
}

inline void Read(const Json& json, OlderBigNumber& amount) {
    amount.Value = ReadAmount(json, "mantissa", "exponent");
}

// Null is the empty list.
template <class T>
void Read(const Json& json, std::vector<T>& list) {
    if (!json.is_array() && !json.is_null()) throw Malformed{"is not a list"};
    if (json.size() > MaxListLength) throw Malformed{"is too long a list"};
    for (const Json& entry : json) {
        T value{};
        Read(entry, value);
        list.push_back(value);
    }
}

// The lanes come as one flat list. Boxes that don't make up a lane are dropped.
inline void Read(const Json& json, std::vector<LaneRewardBoxes>& lanes) {
    constexpr std::size_t PerLane = std::tuple_size_v<LaneRewardBoxes>;
    std::vector<bool> boxes;
    Read(json, boxes);
    lanes.resize(boxes.size() / PerLane);
    for (std::size_t i = 0; i < lanes.size() * PerLane; ++i) lanes[i / PerLane][i % PerLane] = boxes[i];
}

// A list of another length is cut, or filled with zeros.
template <class T, int First, int Last>
void Read(const Json& json, Numbered<T, First, Last>& family) {
    std::vector<T> list;
    Read(json, list);
    list.resize(family.size());
    std::ranges::copy(list, family.begin());
}

template <class Loadout>
void Read(const Json& json, std::optional<Loadout>& loadout) {
    if (json.is_null()) return;
    PersistLoadout(loadout.emplace(), [&](const char* key, auto& member) { ReadKey(json, key, member); });
}

// A map by the kinds' numbers. A number that is no kind of this game's is skipped.
template <class Kind, class T>
void Read(const Json& json, std::map<Kind, T>& map) {
    constexpr int Kinds = std::is_same_v<Kind, MissionType_SummerEvent> ? MissionTypeCount : TutorialStepCount;
    if (json.is_null()) return;
    if (!json.is_object()) throw Malformed{"is not an object"};
    for (int kind = 0; kind < Kinds; ++kind) {
        T value{};
        if (WithKey(json, std::to_string(kind), [&](const Json& entry) { Read(entry, value); }))
            map[static_cast<Kind>(kind)] = value;
    }
}

inline void Read(const Json& json, CruiseReview& review) {
    PersistReview(review, [&](const char* key, auto& member) { ReadKey(json, key, member); });
}

inline void Read(const Json& json, PresentHunt& hunt) {
    PersistHuntRows(hunt, [&](const char* key, auto& member) { ReadKey(json, key, member); });
}

// Null is a cruise not yet begun.
inline void Read(const Json& json, SummerEventState& cruise) {
    cruise = {};
    if (json.is_null()) return;
    PersistCruise(cruise, [&](const char* key, auto& member) { ReadKey(json, key, member); });
}

}  // namespace orvak::document
