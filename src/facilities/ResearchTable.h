#pragma once

#include <cstdint>
#include <string_view>

#include "core/Batches.h"
#include "core/Family.h"
#include "core/Particle.h"

namespace orvak {

inline constexpr int ResearchCount = 150;
inline constexpr int ResearchTierCount = 30;
inline constexpr int ResearchesPerTier = 5;
inline constexpr int ResearchTiersPerGroup = 10;

constexpr int TierOfResearch(int research) {
    return (research + ResearchesPerTier - 1) / ResearchesPerTier;
}
constexpr int GroupOfTier(int tier) {
    return (tier + ResearchTiersPerGroup - 1) / ResearchTiersPerGroup;
}
constexpr int FirstResearchOfTier(int tier) {
    return ResearchesPerTier * (tier - 1) + 1;
}

// How a research's bonus b follows from its amount A once it is done. The comments give the value while it isn't.
enum class Grows : std::uint8_t {
    Flat,                // A; 0
    FlatDivider,         // A; 1
    PerResearch,         // A times the researches done; 0
    DividerPerResearch,  // the same; 1
    PerUnit,             // A times the active cool scientists, archive experts and ReGenesists; 0
    PerLevel,            // A times the player level; 0
    AlphaSpawnRate,      // 0.5 a level of Alpha spawn rate; 0
    BetaSphereSize,      // 20 a level of Beta sphere size; 0
    FlatBig,             // A; 0
    Per1000,             // A for each 1000 researches done, at least 1; 1
    Per5000,             // A for each 5000 researches done; 0
    Per5000AtLeast1,     // the same, at least 1; 1
    FlatFactor,          // A; 1
    FlatAddend,          // A; 0
    PowerOfPerks,        // A to the power of the unique perks owned; 1
    Reserved,            // never worked out: 0
};

// Whose view a purchase refreshes: a particle's if it is the one shown, or the shown one if it is among several.
enum class Refreshes : std::uint8_t {
    NoView,
    AlphaView,
    BetaView,
    CetiView,
    EpsilonView,
    ABCD,
    BorC,
    BorF,
    BCDF,
    BCDFG
};

// How the bonus of a done research is written: Pre, the bonus with its decimals, Post.
struct BonusLabel {
    std::string_view Pre, Post;
    int Decimals = 0;
};

struct ResearchRow {
    std::string_view Title;  // what it does, in a few words
    Grows Rule;
    Refreshes Shows;
    Batches Updates;
    std::string_view Before, After;  // the description, around the amount
    int AmountDecimals;
    BonusLabel Now;
};

// Research n is row n.
const Numbered<ResearchRow, 1, ResearchCount>& ResearchTable();

}  // namespace orvak
