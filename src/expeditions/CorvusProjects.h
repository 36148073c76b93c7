#pragma once

#include <span>
#include <string_view>

#include "core/Family.h"
#include "kit/Theme.h"

namespace orvak {

struct MM;

// Corvus's six planets, three funding projects each; the seventh tab of the funding menu is the planets' map.
enum class Planet { AlphaPrime = 1, Wasta, GamaSix, SonEgetuar, ShivaTen, Terra };
inline constexpr int PlanetCount = 6;
inline constexpr int ProjectCount = 18;

// The planet of project n, and its first project.
constexpr Planet PlanetOf(int project) {
    return static_cast<Planet>((project + 2) / 3);
}
constexpr int FirstProjectOf(Planet planet) {
    return static_cast<int>(planet) * 3 - 2;
}

// The stages a save keeps of a project fit in a byte, so no planet offers more.
inline constexpr int MostStages = 255;

// What a planet adds to the stages every project may have, and to its projects' bonuses.
struct PlanetRow {
    std::string_view Name;
    std::string_view Short;  // on its tab
    std::string_view Node;   // of its tab and box
    int ExtraStages;         // the infinity row that adds stages: ES_CrvLvl[2] .. [7]
    bool FreeStage;          // perk R5's stage, counted in the bonuses and never bought
    double (*BoostPercent)(const MM&);
    bool TimesGamaSix;  // perk G6's boost, in single precision, on top
};
std::span<const PlanetRow, PlanetCount> Planets();
const PlanetRow& PlanetRowOf(Planet planet);

// How a bonus of a project reads: every kind but the flat grows with the stages and the extractions.
enum class ProjectBonusKind {
    Percent,
    Divider,          // at least 1, and divides a cost
    PercentFloorOne,  // a percent that is never below 1
    Flat,             // base × stages, added
    PerTenThousand,   // a divider that counts whole blocks of 10,000 extractions
};

struct ProjectBonusRow {
    ProjectBonusKind Kind;
    std::string_view Label;  // in the funding menu, before the value: "Alpha Output +"
    int ResultDecimals = 0;
    std::string_view Unit = {};  // after a flat result: " ML"
};

// A project: its planet, its texts, which of the six cost factors it grows by, whether the Son-Egetuar perk's divider
// applies, and its two bonuses, in their order (projects 9 and 17 have the divider first).
struct ProjectRow {
    Planet On;
    std::string_view Title;
    std::string_view Description;
    int CostTier;  // 1 .. 6
    bool SonEgetuarDivider;
    Numbered<ProjectBonusRow, 1, 2> Bonuses;
};
std::span<const ProjectRow, ProjectCount> Projects();
const ProjectRow& ProjectRowOf(int project);

}  // namespace orvak
