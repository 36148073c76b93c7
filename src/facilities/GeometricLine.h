#pragma once

#include "core/BD.h"
#include "core/CostFormulas.h"
#include "core/Family.h"
#include "core/LevelUpLines.h"
#include "core/Particle.h"

namespace orvak {

struct MM;

// The ten lines whose price is one geometric series: the Egetuarium's four artifact lines, paid in Alpha to Delta, and
// the City of Tomorrow's six investments, paid in Alpha to Fenix.
enum class GeometricLineName {
    AlphaArtifacts,
    BetaArtifacts,
    CetiArtifacts,
    DeltaArtifacts,
    AlphaSolutions,
    BetaSolutions,
    CetiSolutions,
    DeltaSolutions,
    EpsilonSolutions,
    FenixSolutions,
};

template <class T>
using PerGeometricLine = Numbered<T, GeometricLineName::AlphaArtifacts, GeometricLineName::FenixSolutions>;

// A line's numbers: the price of its first level before its divider, how much the price grows a level (the multiplier
// is Growth + 1), and what a level gives before its bonuses (artifacts or Solutions).
struct GeometricTuning {
    int StartCost = 1;
    double Growth = 1;
    int Base = 1;
};

// One line: what pays for it, where its level is kept, what divides its start cost and steepens its growth, and what
// its level-up box says.
struct GeometricLine {
    Particle Pays;
    int& (*Level)(MM&);
    int (*LevelOf)(const MM&);
    GeometricTuning Tuning;
    BD (*Divider)(const MM&);
    double (*GrowthFactor)(const MM&);  // multiplies Growth; 1 for most lines
    LevelUpLine LevelUp;
};

PerGeometricLine<GeometricLine> GeometricLines(const PerGeometricLine<GeometricTuning>& tuning);

// The multiplier of a level's price: Growth × its factor + 1.
double Multiplier(const MM& mm, const GeometricLine& line);

// What the next `count` levels cost, 0 below SmallestPrice.
BD Price(const MM& mm, const GeometricLine& line, int count);

// The curve that the price follows from level 0.
GeometricCurve CurveOf(const MM& mm, const GeometricLine& line);

}  // namespace orvak
