/*
 * Builds the table of the ten lines and prices their levels. A row holds function pointers that
 * take the MM, so level, divider and growth factor are read afresh whenever a price is asked for.
 * Price() gets the divided start cost and the multiplier from CurveOf(), then leaves the sum to
 * GeneralFinalCost(). The managers behind mm.Ege, mm.CoT and mm.PS must exist by then, but not yet
 * when the table is built.
 */
#include "facilities/GeometricLine.h"

#include <algorithm>

#include "core/MM.h"
#include "facilities/CoT.h"
#include "facilities/Egetuarium.h"
#include "singularity/PerksSingularity.h"

namespace orvak {
namespace {

// A line's level, to read and to raise.
template <Particle P>
struct ArtifactLevel {
    // A reference into the MM itself, so raising it changes the stored level at once; Read()
    // serves callers that hold a const MM.
    static int& Of(MM& mm) { return mm.ArtL[P]; }
    static int Read(const MM& mm) { return mm.ArtL[P]; }
};

template <Particle P>
struct SolutionLevel {
    static int& Of(MM& mm) { return mm.SolL[P]; }
    static int Read(const MM& mm) { return mm.SolL[P]; }
};

// Fills the rows whose growth nothing changes, so Multiplier() can call GrowthFactor without a
// null test.
double Steady(const MM&) {
    return 1;
}

}  // namespace

// The rows must keep the order of GeometricLineName, since a line is found by its place in the
// table. The tuning is copied into each row, so the argument need not outlive the call.
PerGeometricLine<GeometricLine> GeometricLines(const PerGeometricLine<GeometricTuning>& tuning) {
    using enum GeometricLineName;
    using enum Particle;
    // clang-format off
    return {{
        {Alpha,   ArtifactLevel<Alpha>::Of, ArtifactLevel<Alpha>::Read,   tuning[AlphaArtifacts],   [](const MM& mm) { return mm.Ege->ArtifactCostRedux(Alpha); }, Steady,                                                     EGELevelFX[1]},
        {Beta,    ArtifactLevel<Beta>::Of, ArtifactLevel<Beta>::Read,    tuning[BetaArtifacts],    [](const MM& mm) { return mm.Ege->ArtifactCostRedux(Beta); },  Steady,                                                     EGELevelFX[2]},
        {Ceti,    ArtifactLevel<Ceti>::Of, ArtifactLevel<Ceti>::Read,    tuning[CetiArtifacts],    [](const MM& mm) { return mm.Ege->ArtifactCostRedux(Ceti); },  [](const MM& mm) { return mm.PS->C_CostGrowthArt(); },      EGELevelFX[3]},
        {Delta,   ArtifactLevel<Delta>::Of, ArtifactLevel<Delta>::Read,   tuning[DeltaArtifacts],   [](const MM& mm) { return mm.Ege->ArtifactCostRedux(Delta); }, [](const MM& mm) { return mm.PS->D_CostGrowthArt(); },      EGELevelFX[4]},
        {Alpha,   SolutionLevel<Alpha>::Of, SolutionLevel<Alpha>::Read,   tuning[AlphaSolutions],   [](const MM& mm) { return mm.CoT->SolutionCostRedux(Alpha); },   Steady,                                                   COTLevelFX[1]},
        {Beta,    SolutionLevel<Beta>::Of, SolutionLevel<Beta>::Read,    tuning[BetaSolutions],    [](const MM& mm) { return mm.CoT->SolutionCostRedux(Beta); },    Steady,                                                   COTLevelFX[2]},
        {Ceti,    SolutionLevel<Ceti>::Of, SolutionLevel<Ceti>::Read,    tuning[CetiSolutions],    [](const MM& mm) { return mm.CoT->SolutionCostRedux(Ceti); },    [](const MM& mm) { return mm.PS->C_CostGrowthSol(); },    COTLevelFX[3]},
        {Delta,   SolutionLevel<Delta>::Of, SolutionLevel<Delta>::Read,   tuning[DeltaSolutions],   [](const MM& mm) { return mm.CoT->SolutionCostRedux(Delta); },   [](const MM& mm) { return mm.PS->D_CostGrowthSol(); },    COTLevelFX[4]},
        {Epsilon, SolutionLevel<Epsilon>::Of, SolutionLevel<Epsilon>::Read, tuning[EpsilonSolutions], [](const MM& mm) { return mm.CoT->SolutionCostRedux(Epsilon); }, Steady,                                                   COTLevelFX[5]},
        {Fenix,   SolutionLevel<Fenix>::Of, SolutionLevel<Fenix>::Read,   tuning[FenixSolutions],   [](const MM& mm) { return mm.CoT->SolutionCostRedux(Fenix); },   Steady,                                                   COTLevelFX[6]},
    }};
    // clang-format on
}

// The factor scales only the growth above 1: Growth 0.5 with factor 0.5 gives 1.25, not 0.75.
double Multiplier(const MM& mm, const GeometricLine& line) {
    return line.Tuning.Growth * line.GrowthFactor(mm) + 1;
}

// The divider lowers the start cost and leaves the growth alone: start cost 100, divider 4 and
// multiplier 1.5 make the levels cost 25, 37.5, 56.25 and so on.
GeometricCurve CurveOf(const MM& mm, const GeometricLine& line) {
    return {BD(line.Tuning.StartCost) / line.Divider(mm), Multiplier(mm, line)};
}

BD Price(const MM& mm, const GeometricLine& line, int count) {
    // A level below 0 is priced as level 0, so the series never starts before its first term.
    const int level = std::max(line.LevelOf(mm), 0);
    return GeneralFinalCost(CurveOf(mm, line), count, level);
}

}  // namespace orvak
