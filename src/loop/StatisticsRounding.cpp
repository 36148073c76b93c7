/*
 * Shortens the statistics' mantissas to a set number of decimal places, which depends on the
 * quantity and the period. A constant table has a row for each quantity, with its name, a function
 * that finds it in a given state, and five counts of places. RoundStatistics walks the table and
 * writes the rounded numbers back into the state, while StatisticRounding lends out the same table
 * for reading. A statistic without a row is left as it is.
 */
#include "loop/StatisticsRounding.h"

#include <array>

namespace orvak {
namespace {

using enum Particle;

// Each instance is a plain function, which is what a row's Of can point to, so the table is
// constant and tied to no one state. It returns a reference into the state, through which the
// rounding is written.
template <Particle P>
Statistic& GainedOf(GameState& state) {
    return state.Gained[P];
}
// The particle is fixed at compile time, so each pair of quantity and particle to be rounded needs
// its own row.
template <Particle P>
Statistic& ArtifactsWith(GameState& state) {
    return state.Art_GainedWith[P];
}
template <Particle P>
Statistic& SolutionsWith(GameState& state) {
    return state.Sol_GainedWith[P];
}
template <Particle P>
Statistic& EmblemsWith(GameState& state) {
    return state.Emb_GainedWith[P];
}

// For the quantities that are a single field rather than one a particle. A pointer to a member of
// StatisticsState works on a GameState because the one is a base of the other.
template <Statistic StatisticsState::*Field>
Statistic& Whole(GameState& state) {
    return state.*Field;
}

// The particles', Cash's, G-Points' and Data Cubes' all-time sums keep three places, the rest five, save the
// artifacts', solutions' and extractions' wholes, which keep seven where they grow the most.
constexpr StatisticPlaces Rounding[] = {
    // clang-format off
    {"Cash",  Whole<&StatisticsState::Cash_Gained>,  3, 5, 5, 5, 5},
    {"A",     GainedOf<Alpha>,                       3, 5, 5, 5, 5},
    {"B",     GainedOf<Beta>,                        3, 5, 5, 5, 5},
    {"C",     GainedOf<Ceti>,                        3, 5, 5, 5, 5},
    {"D",     GainedOf<Delta>,                       3, 5, 5, 5, 5},
    {"E",     GainedOf<Epsilon>,                     3, 5, 5, 5, 5},
    {"F",     GainedOf<Fenix>,                       3, 5, 5, 5, 5},
    {"G",     GainedOf<Gamma>,                       3, 5, 5, 5, 5},
    {"H",     GainedOf<Helion>,                      3, 5, 5, 5, 5},
    {"I",     GainedOf<Ixion>,                       3, 5, 5, 5, 5},
    {"J",     GainedOf<Juno>,                        3, 5, 5, 5, 5},
    {"GPnts", Whole<&StatisticsState::GPnts_Gained>, 3, 5, 5, 5, 5},
    {"DC",    Whole<&StatisticsState::DC_Gained>,    3, 5, 5, 5, 5},
    {"Art",   Whole<&StatisticsState::Art_Gained>,   7, 5, 5, 5, 7},
    {"Sol",   Whole<&StatisticsState::Sol_Gained>,   7, 5, 5, 5, 7},
    {"Ext",   Whole<&StatisticsState::Ext_Gained>,   7, 5, 5, 5, 7},
    {"Emb",   Whole<&StatisticsState::Emb_Gained>,   5, 5, 5, 5, 7},
    {"A_Art", ArtifactsWith<Alpha>,                  5, 5, 5, 5, 5},
    {"B_Art", ArtifactsWith<Beta>,                   5, 5, 5, 5, 5},
    {"C_Art", ArtifactsWith<Ceti>,                   5, 5, 5, 5, 5},
    {"D_Art", ArtifactsWith<Delta>,                  5, 5, 5, 5, 5},
    {"G_Art", ArtifactsWith<Gamma>,                  5, 5, 5, 5, 5},
    {"A_Sol", SolutionsWith<Alpha>,                  5, 5, 5, 5, 5},
    {"B_Sol", SolutionsWith<Beta>,                   5, 5, 5, 5, 5},
    {"C_Sol", SolutionsWith<Ceti>,                   5, 5, 5, 5, 5},
    {"D_Sol", SolutionsWith<Delta>,                  5, 5, 5, 5, 5},
    {"E_Sol", SolutionsWith<Epsilon>,                5, 5, 5, 5, 5},
    {"F_Sol", SolutionsWith<Fenix>,                  5, 5, 5, 5, 5},
    {"C_Emb", EmblemsWith<Ceti>,                     5, 5, 5, 5, 5},
    {"E_Emb", EmblemsWith<Epsilon>,                  5, 5, 5, 5, 5},
    {"F_Emb", EmblemsWith<Fenix>,                    5, 5, 5, 5, 5},
    {"H_Emb", EmblemsWith<Helion>,                   5, 5, 5, 5, 5},
    {"I_Emb", EmblemsWith<Ixion>,                    5, 5, 5, 5, 5},
    // clang-format on
};

}  // namespace

// The span points at the table itself, which lives as long as the program, so callers may keep it.
// Rows come in the table's order.
std::span<const StatisticPlaces> StatisticRounding() {
    return Rounding;
}

// Changes the state in place: the digits dropped can't be had back from it.
void RoundStatistics(GameState& state) {
    for (const StatisticPlaces& row : Rounding) {
        // A reference, as a copy would be rounded and then thrown away.
        Statistic& statistic = row.Of(state);
        // Ties each period's number to its own count of places. For "Art", with 7, 5, 5, 5, 7,
        // AllTime and ThisSR keep seven and the other three keep five. A period added to the
        // statistics needs a pair here and a count in each row.
        const std::array<std::pair<BD*, int>, 5> periods{{{&statistic.AllTime, row.AllTime},
                                                          {&statistic.LastSE, row.LastSE},
                                                          {&statistic.LastSR, row.LastSR},
                                                          {&statistic.ThisSE, row.ThisSE},
                                                          {&statistic.ThisSR, row.ThisSR}}};
        // Only the mantissa is rounded, so the loss is in proportion to the number: at three
        // places 1.23456e40 becomes 1.235e40. The pairs are const, but the numbers they point to
        // are not.
        for (const auto& [value, places] : periods) *value = RoundMantissa(*value, places);
    }
}

}  // namespace orvak
