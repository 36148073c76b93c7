#include "ouroboros/ZagreusTree.h"

#include <cstdint>

namespace orvak {
namespace {

using enum ZagreusFormula;

// Up the centre: Data Cubes, Beta, Fenix and the G-Corp's hub; then Gamma, Ceti, Epsilon and the City's; Alpha,
// Helion, Juno and the artifacts'; Delta, Ixion, every particle and the colony's emblems.
constexpr ZagreusNode Tree[ZagreusNodes] = {
    {std::nullopt, Centre, false, "All particles' output", "All particles"},
    {0, Branch, false, "Data Cubes gained", "Data Cubes"},
    {1, Branch, false, "Beta output", "Beta"},
    {2, Branch, false, "Fenix output", "Fenix"},
    {3, Centre, true, "G-Points gained", "G-Points"},
    {0, Branch, false, "Gamma output", "Gamma"},
    {5, Branch, false, "Ceti output", "Ceti"},
    {6, Branch, false, "Epsilon output", "Epsilon"},
    {7, Centre, true, "The City's solutions", "Solutions"},
    {0, Branch, false, "Alpha output", "Alpha"},
    {9, Branch, false, "Helion output", "Helion"},
    {10, Branch, false, "Juno output", "Juno"},
    {11, Centre, true, "The artifact bonus", "Artifacts"},
    {0, Branch, false, "Delta output", "Delta"},
    {13, Branch, false, "Ixion output", "Ixion"},
    {14, Branch, false, "All particles' output", "All particles"},
    {15, Centre, true, "Common emblems a purchase", "Emblems"},
};

}  // namespace

const ZagreusNode& ZagreusNodeAt(int node) {
    return Tree[node];
}

BD LoopRequirement(const ZagreusTuning& tuning, int cycles) {
    if (cycles == 1) return BD(1, 10);
    if (cycles < 2) return BD(1, 5);
    return tuning.BaseLoopRequirement * Pow(tuning.LoopRequirementExponent, std::int64_t{cycles - 1});
}

// A branch gives nothing until the loop techs have a level; the centre and the hubs give their share factor as soon as
// they are owned.
BD ZagreusBonus(int node, const ZagreusNodeTuning& tuning, int level, int techLevels, int shares) {
    if (level <= 0) return 1;
    const BD levels = Pow(BD(1 + tuning.Bonus1Exponent * level), std::int64_t{techLevels});
    if (Tree[node].Formula == Branch) return levels;
    return levels * Pow(BD(1 + tuning.Bonus2Exponent), std::int64_t{shares});
}

int ZagreusPrice(int node, const ZagreusNodeTuning& tuning) {
    return Tree[node].Hub ? tuning.Cost : 1;
}

}  // namespace orvak
