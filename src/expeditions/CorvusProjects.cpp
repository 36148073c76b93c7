/*
 * Holds the constant tables of Corvus's planets and projects and hands out their rows. The rows
 * carry texts, cost tiers and bonus kinds, while prices and bonus sizes come from the tuning. A
 * planet's row also points to a function that asks the perks for its boost, so that part follows
 * the game state while the tables stay fixed. Planets and projects count from 1 and the arrays
 * from 0, so the order of the rows is what ties a number to its data.
 */
#include "expeditions/CorvusProjects.h"

#include "core/MM.h"
#include "singularity/PerksSingularity.h"

namespace orvak {
namespace {

using enum ProjectBonusKind;
using enum Planet;

// These three wrappers give the perk boosts the plain signature that PlanetRow::BoostPercent can
// hold. They ask on each call, so a change in the perks shows at the next read and nothing is
// cached here. Each serves two planets: this one Alpha-Prime and Son-Egetuar.
double AlphaSon(const MM& mm) {
    return mm.PS->ProjectBoostAlphaSon();
}
// Shared by Wasta and Shiva-Ten.
double WastaShiva(const MM& mm) {
    return mm.PS->ProjectBoostWastaShiva();
}
// Shared by Ga-Ma Six and Terra; of the two, only Ga-Ma Six has the further boost flagged in the
// last column of its row.
double GamaTerra(const MM& mm) {
    return mm.PS->ProjectBoostGamaTerra();
}

// The rows must stand in the order of the Planet enum, because PlanetRowOf finds them by position.
// The fourth column is each planet's own infinity row, here the planet's number plus one: Wasta is
// planet 2 and uses row 3. Only Alpha-Prime has the free stage.
constexpr PlanetRow PlanetTable[] = {
    {"Alpha-Prime", "Alpha", "alpha-prime", 2, true, AlphaSon, false},
    {"Wasta", "Wasta", "wasta", 3, false, WastaShiva, false},
    {"Ga-Ma Six", "Ga-Ma", "ga-ma-six", 4, false, GamaTerra, true},
    {"Son-Egetuar", "Son-E", "son-egetuar", 5, false, AlphaSon, false},
    {"Shiva-Ten", "Shiva", "shiva-ten", 6, false, WastaShiva, false},
    {"Terra", "Terra", "terra", 7, false, GamaTerra, false},
};

// Shorthand for a percent bonus in the table below. The label ends in its sign, since the menu
// puts the value straight after it: "Alpha Output +" and then the number. `decimals` applies to
// the result text alone, not to the values per extraction.
constexpr ProjectBonusRow P(std::string_view label, int decimals = 0) {
    return {Percent, label, decimals};
}
// The same for a divider, whose label ends in "/". The rarer kinds, in projects 8, 9 and 18, are
// written out in full, because the flat ones need a unit as well. A bonus is addressed as 1 or 2
// by its place in the row, so swapping the two in a row also swaps which base bonus from the
// tuning each one gets.
constexpr ProjectBonusRow D(std::string_view label, int decimals = 0) {
    return {Divider, label, decimals};
}

// clang-format off
constexpr ProjectRow ProjectTable[] = {
    {AlphaPrime, "PROJECT ARCHIS",
     "Project Archis is the code name of a special analysis effort into the Alpha Particle. This is to be done by an "
     "expert unit of varied educational backgrounds, on the planet of Alpha-Prime.",
     4, false, {{P("Alpha Output +"), D("Alpha Velocity Cost /")}}},
    {AlphaPrime, "PROJECT BRINCKS",
     "Project Brincks is a direct response to optimizing revenue streams and preparing for a large-scale expansion of "
     "Fenix capabilities. Our Seers have predicted something interesting: The Fenix shall rise again.",
     3, false, {{P("Energy Price +"), D("Fenix Cost /")}}},
    {AlphaPrime, "PROJECT VENTURE",
     "Project Venture is a experimental method of increasing our revenue. The Alpha-Prime economists are quite "
     "possibly the best in the Galaxy, and their expertise will be invaluable for our plans.",
     5, false, {{P("Buyers +"), D("Energy Price Cost /")}}},
    {Wasta, "PROJECT DUNE",
     "Project Dune is considered the best possible route for a massive expansion effort into the Wastarian deserts. "
     "If all goes well, we will be able to increase our yearly surface excavation efforts to 25% of the planet's "
     "surface.",
     1, false, {{P("Ceti Output +"), D("Arch-Bots Cost /")}}},
    {Wasta, "PROJECT SEEKER",
     "Project Seeker is the necessary second step in our Wastarian Efforts. A combined team of locals and hired "
     "experts will find prime locations for our outposts and help improve our Trinket Scanner efficiency.",
     2, false, {{P("Trinket Efficiency +"), D("Outposts Cost /")}}},
    {Wasta, "PROJECT SUNLOCK",
     "Project Sunlock is a special corrolation effort, that if done correct, will increase our Ceti Production by "
     "combining Singularity Data with our own findings, as well as make it more attractive for the Gamma Corp to do "
     "business with us.",
     3, false, {{P("Ceti Output +"), D("Wasta Companions Costs /", 1)}}},
    {GamaSix, "PROJECT GANIMEDE",
     "Project Ganimede focuses entirely on optimizing our Gamma Particle Division as much as possible. The Gamma "
     "Corporation has proved incredibly useful, so expanding in this direction is an utmost priority.",
     2, false, {{P("Gamma Output +"), D("Gamma Costs /")}}},
    {GamaSix, "PROJECT GOLIATH",
     "Project Goliath concerns itself with getting special access to higher Conversion techonology, whilst also "
     "hiring a negotiation team to acquire more lucrative deals and results with the Gamma Corporation.",
     4, false, {{P("G-Points Output +"), {Flat, "Conversion Max Level +", 0, " ML"}}}},
    {GamaSix, "PROJECT GANJABO",
     "Project Ganjabo, named after the City on Ga-Ma Six where the Gamma Corporation originated, is a collaborative "
     "project with the Gamma Corporation to expand both our company, and their company results.",
     5, false, {{D("Common Companions Costs /", 1), {PercentFloorOne, "G-Points Output +", 2}}}},
    {SonEgetuar, "PROJECT MELA",
     "Project Mela is the code name of a Secret Laboratory construction effort in collaboration with the Egetuarian "
     "Empire. We fund the project, they help increase our Delta Particle insights, as well as lower costs for "
     "artifact trading.",
     1, true, {{P("Delta Output +"), D("Artifact Costs /")}}},
    {SonEgetuar, "PROJECT LEROS",
     "Project Leros, named after a tropical hidden island, concerns itself with the construction of a special outpost "
     "for our Company, on the home planet of the Egetuarian Empire, Son-Egetuar.",
     3, true, {{P("Future Artifacts Acquired +", 1), D("Delta Costs /")}}},
    {SonEgetuar, "PROJECT COSTAS",
     "Project Costas, named after the galaxy's best pizza chef, concerns itself with hiring said pizza chef. Prime "
     "gourmet food is sure to boost our results in our egetuarian efforts.",
     5, true, {{P("Delta Output +"), D("Son-Egetuar Companions Costs /", 1)}}},
    {ShivaTen, "PROJECT TITAN",
     "Project Titan is the code name of a special division in our Beta Lab on Shiva-ten. The aim of this division is "
     "to increase efficiency of our Beta Particle generators, whilst also looking into stable expansion of the Beta "
     "Particle itself.",
     2, false, {{P("Beta Output +"), D("Beta Sphere Size Cost /")}}},
    {ShivaTen, "PROJECT NOVUS",
     "Project Novus is an elaborate plan to upgrade and effectivise all of our Beta Lab Equipment. A happy scientists "
     "is a scientists with state of the art tools! This will most certainly result in improved Output of our "
     "laboratory.",
     3, false, {{P("Equipment Efficiency + "), D("Lab Equipment Cost /")}}},
    {ShivaTen, "PROJECT BELMONT",
     "Project Belmont is named after the 8 time winner of the prestigious \"Best Boss in the Galaxy\" award. He sure "
     "knows how to make his employees happy. If done right, scientists might never want to leave their workstations!",
     4, false, {{P("Morale Bonus +"), D("Lab Morale Cost /")}}},
    {Terra, "PROJECT PEGASUS",
     "Project Pegasus is a carefully constructed effort on planet Terra, in collaboration with the Yondulan "
     "Scientists to greatly increase our Epsilon and Solution efficiency. This should provide great benefits for both "
     "empires.",
     2, false, {{P("Epsilon Output +"), D("Solutions Costs /")}}},
    {Terra, "PROJECT UTOPIA",
     "Project Utopia is a second layer of the Pegasus Project. We estimate that this will help shoot the Yondulan and "
     "Terran empires to the top of the galactic order. Our influence will be greater than ever before.",
     5, false, {{D("Epsilon Costs /"), P("Future Solutions Acquired + ")}}},
    {Terra, "PROJECT QUINN",
     "Project Quinn is a science venture centered on revolutionizing Solutions through advanced technological "
     "interventions. This project aims to fundamentally change the core architecture, enabling unprecedented "
     "adaptability and problem solving capabilities.",
     6, false, {{{Flat, "Future Solutions Base +", 0, " Base"}, {PerTenThousand, "Terra Companions Costs /"}}}},
};
// clang-format on

}  // namespace

// The span's fixed extent ties the table to PlanetCount: an array with more or fewer rows wouldn't
// compile here. It views the table itself, so a row's distance from data() gives its planet, which
// the notification dots rely on.
std::span<const PlanetRow, PlanetCount> Planets() {
    return PlanetTable;
}

// Needs a real planet, 1 .. 6, and checks nothing: the funding menu's map tab, 7, would read past
// the end. The reference stays valid for the whole run.
const PlanetRow& PlanetRowOf(Planet planet) {
    return PlanetTable[static_cast<int>(planet) - 1];
}

// Row i is project i + 1, and three rows in a run belong to one planet. PlanetOf and
// FirstProjectOf count on that: project 7 gives (7 + 2) / 3 = 3, GamaSix, whose first project is 3
// × 3 - 2 = 7. A row's own planet has to agree. The funded stages, start costs, unlock
// requirements and base bonuses go by the same number, so moving a row would join its texts to
// another project's stages and prices.
std::span<const ProjectRow, ProjectCount> Projects() {
    return ProjectTable;
}

// Takes project 1 .. 18 without a check; 18 reads index 17, the last row, and 0 would fall before
// the table. Loops over projects therefore start at 1 or at FirstProjectOf.
const ProjectRow& ProjectRowOf(int project) {
    return ProjectTable[project - 1];
}

}  // namespace orvak
