#pragma once

#include <concepts>
#include <ranges>
#include <span>
#include <vector>

#include "core/state/GameState.h"

// Ways to name the fields of one row.
namespace orvak::document {

// Fields that follow one another in the document: a single one, a family or a run of one, or a statistic.
template <class T>
struct Fields {
    Fields() = default;
    Fields(T& field) : Members{&field} {}
    Fields(std::ranges::range auto&& family) {
        for (T& member : family) Members.push_back(&member);
    }
    Fields(Statistic& gained) requires std::same_as<T, BD>
        : Members{&gained.ThisSR, &gained.LastSR, &gained.ThisSE, &gained.LastSE, &gained.AllTime} {}

    std::vector<T*> Members;
};

// The members of a family from `first` to `last`.
template <class Family>
auto Run(Family& family, typename Family::Key first, typename Family::Key last) {
    return std::span(&family[first], &family[last] + 1);
}

// Every stat of the particles from `first` to `last`.
inline Fields<int> Stats(PerStat<int>& family, Particle first, Particle last) {
    Fields<int> fields;
    for (Particle particle : std::span(&EveryParticle[IndexOf(first)], &EveryParticle[IndexOf(last)] + 1))
        for (int stat = 0; stat < StatCount[particle]; ++stat) fields.Members.push_back(&family[particle][stat]);
    return fields;
}

// One part of each logbook entry in a family of entries, or in a run of such families.
template <class T>
Fields<T> Each(std::ranges::range auto&& entries, T LogEntry::*part) {
    Fields<T> fields;
    for (auto& member : entries) {
        if constexpr (std::ranges::range<decltype(member)>)
            for (LogEntry& entry : member) fields.Members.push_back(&(entry.*part));
        else
            fields.Members.push_back(&(member.*part));
    }
    return fields;
}

// The Min flags of `count` effects, then their Low, Med and Max flags.
inline Fields<bool> Tiers(QualityTier& first, int count = 1) {
    Fields<bool> fields;
    for (auto tier : {&QualityTier::Min, &QualityTier::Low, &QualityTier::Med, &QualityTier::Max})
        for (QualityTier& effect : std::span(&first, count)) fields.Members.push_back(&(effect.*tier));
    return fields;
}

}  // namespace orvak::document
