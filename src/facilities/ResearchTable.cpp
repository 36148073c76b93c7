/*
 * Holds the fixed part of every research as one row: its title, the rule its bonus follows, the
 * view and the particles a purchase refreshes, the words around its amount with their decimals,
 * and the label for its current bonus. The amounts and prices aren't here but in ResearchTuning,
 * under the same numbers. A row's position is the research's number, which also indexes the done
 * flags, so a row put in the middle would shift all those after it onto other flags, amounts and
 * prices. The rule column decides the arithmetic in Research::BoughtBonus, while the texts are
 * only shown.
 */
#include "facilities/ResearchTable.h"

namespace orvak {
namespace {

using enum Grows;
using enum Refreshes;
using enum Particle;

// clang-format off
constexpr Numbered<ResearchRow, 1, ResearchCount> Rows = {{
    // Tier 1
    {"Alpha output", Flat, NoView, Of(Alpha), "Alpha output is increased by ", "%", 0, {"+", "%", 0}},
    {"Alpha output per research", PerResearch, NoView, Of(Alpha), "Alpha output is increased by ", "% for each Research done", 0, {"+", "%", 0}},
    {"Longer Alpha lifetime", Flat, AlphaView, Of(Alpha), "Alpha Lifetime is increased by ", "%", 0, {"+", "%", 0}},
    {"Cheaper Alpha upgrades", FlatDivider, NoView, {}, "Reduces all Alpha Upgrade costs by /", "", 0, {"/", "", 0}},
    {"Cheaper Alpha velocity", FlatDivider, NoView, {}, "Reduces Alpha Velocity Upgrade cost by /", "", 0, {"/", "  ", 0}},
    // Tier 2
    {"Beta output", Flat, NoView, Of(Beta), "Beta output is increased by ", "%", 0, {"+", "%", 0}},
    {"Higher Energy price", Flat, NoView, Of(EnergyMarket), "Energy Price is increased by ", "%", 0, {"+", "%", 0}},
    {"Cheaper Beta sphere", FlatDivider, NoView, {}, "Reduces Beta Sphere Size Upgrade cost by /", "", 0, {"/", "", 0}},
    {"Beta attraction and sphere", Flat, BetaView, Of(Beta), "Increases Beta Attraction and Sphere Size by ", "%", 0, {"+", "%", 0}},
    {"Alpha output per research", PerResearch, NoView, Of(Alpha), "Alpha output is increased by ", "% for each Research done", 0, {"+", "%  ", 0}},
    // Tier 3
    {"Alpha & Beta per research", PerResearch, NoView, Of(Alpha, Beta), "Alpha & Beta outputs are increased by ", "% for each Research done", 0, {"+", "%", 0}},
    {"Alpha & Beta output", Flat, NoView, Of(Alpha, Beta), "Alpha & Beta outputs are increased by ", "%", 0, {"+", "%", 0}},
    {"Cheaper Ceti upgrades", FlatDivider, NoView, {}, "Reduces all Ceti Upgrade costs by /", "", 0, {"/", "", 0}},
    {"Ceti output per research", PerResearch, NoView, Of(Ceti), "Ceti output is increased by ", "% for each Research done", 0, {"+", "%", 0}},
    {"Ceti intensity and trails", Flat, CetiView, Of(Ceti), "Ceti Intensity & Trail Lifetime are increased by ", "%", 0, {"+", "%  ", 0}},
    // Tier 4
    {"Beta attraction", Flat, BetaView, Of(Beta), "Beta Attraction is increased by ", "%", 0, {"+", "%", 0}},
    {"Beta & Ceti spawn rates", Flat, BorC, Of(Beta, Ceti), "Beta & Ceti Spawn Rates are increased by ", "%", 0, {"+", "%", 0}},
    {"Cheaper Delta per research", DividerPerResearch, NoView, {}, "Divides Delta upgrade costs by ", " for each Research done", 0, {"/", "", 0}},
    {"Alpha to Delta lifetimes", Flat, ABCD, Of(Alpha, Beta, Ceti, Delta), "Alpha, Beta, Ceti & Delta Lifetimes are increased by ", "%", 0, {"+", "%", 0}},
    {"Delta output per research", PerResearch, NoView, Of(Delta), "Delta output is increased by ", "% for each Research done", 0, {"+", "%  ", 0}},
    // Tier 5
    {"Cheaper Delta upgrades", FlatDivider, NoView, {}, "Reduces all Delta Upgrade costs by /", "", 0, {"/", "", 0}},
    {"Epsilon output", Flat, NoView, Of(Epsilon), "Epsilon output is increased by ", "%", 0, {"+", "%", 0}},
    {"Delta output", Flat, NoView, Of(Delta), "Delta output is increased by ", "%", 0, {"+", "%", 0}},
    {"Cheaper Epsilon per research", DividerPerResearch, NoView, {}, "Divides all Epsilon Upgrade costs by ", " for each Research done", 0, {"/", "", 0}},
    {"Epsilon output per research", PerResearch, NoView, Of(Epsilon), "Epsilon output is increased by ", "% for each Research done", 0, {"+", "%  ", 0}},
    // Tier 6
    {"Cheaper Artifacts", FlatDivider, NoView, {}, "Reduces Egetuarium Artifact costs by /", "", 0, {"/", "", 0}},
    {"Energy price per research", PerResearch, NoView, Of(EnergyMarket), "Energy Price is increased by ", "% for each Research done", 0, {"+", "%", 0}},
    {"Ceti & Delta per research", PerResearch, NoView, Of(Ceti, Delta), "Ceti & Delta outputs are increased by ", "% for each Research done", 0, {" +", "%", 0}},
    {"Alpha by spawn rate", AlphaSpawnRate, NoView, Of(Alpha), "Every level in Alpha Spawn Rate increases total Alpha output by ", "%", 1, {"+", "%", 1}},
    {"Price by sphere size", BetaSphereSize, NoView, Of(EnergyMarket), "Every level in Beta Sphere Size increases total Energy Price by ", "%", 0, {"+", "%  ", 0}},
    // Tier 7
    {"Beta output", Flat, NoView, Of(Beta), "Beta output is increased by ", "%", 0, {"+", "%", 0}},
    {"More Buyers", Flat, NoView, Of(EnergyMarket), "Buyers amount is increased by ", "%", 0, {"+", "%", 0}},
    {"Stronger Equipment", Flat, NoView, {}, "Laboratory Equipment is ", "% more effective", 0, {"+", "%", 0}},
    {"Stronger Trinkets", Flat, NoView, {}, "Archive Trinkets are ", "% more effective", 0, {"+", "%", 0}},
    {"All output per research", PerResearch, NoView, {}, "All Particles outputs are increased by ", "% for each Research done", 0, {"+", "%  ", 0}},
    // Tier 8
    {"Beta output per research", PerResearch, NoView, Of(Beta), "Beta output is increased by ", "% for each Research done", 0, {"+", "%", 0}},
    {"Ceti output per research", PerResearch, NoView, Of(Ceti), "Ceti output is increased by ", "% for each Research done", 0, {"+", "%", 0}},
    {"Delta output per research", PerResearch, NoView, Of(Delta), "Delta output is increased by ", "% for each Research done", 0, {"+", "%", 0}},
    {"Epsilon output per research", PerResearch, NoView, Of(Epsilon), "Epsilon output is increased by ", "% for each Research done", 0, {"+", "%", 0}},
    {"Fenix output per research", PerResearch, NoView, Of(Fenix), "Fenix output is increased by ", "% for each Research done", 0, {"+", "%  ", 0}},
    // Tier 9
    {"Stronger DNA Infusion", Flat, NoView, {}, "Institute DNA Infusion is ", "% more effective", 0, {"+", "%", 0}},
    {"Cheaper Equipment and hires", DividerPerResearch, NoView, {}, "Divides Equipment, Arch-Bot, & Rebirthologist costs by ", " for each Research done", 0, {"/", "", 0}},
    {"Cheaper Morale and Trinkets", DividerPerResearch, NoView, {}, "Divides Morale, Trinket, & DNA Infusion costs by ", " for each Research done", 0, {"/", "", 0}},
    {"Cheaper Outposts & Foundations", DividerPerResearch, NoView, {}, "Divides Outpost & Foundation costs by ", " for each Research done", 0, {"/", "", 0}},
    {"More Buyers", Flat, NoView, Of(EnergyMarket), "Buyers amount is increased by ", "%", 0, {"+", "%  ", 0}},
    // Tier 10
    {"Gamma per active expert", PerUnit, NoView, Of(Gamma), "Gamma output is increased by ", "% for each active Cool Scientist, Archive Expert, and Regenesist <size=35>(unlocked by Perks B2, Y1, & O1)</size>", 0, {"+", "%", 0}},
    {"Gamma output per research", PerResearch, NoView, Of(Gamma), "Gamma output is increased by ", "% for each Research done", 0, {"+", "%", 0}},
    {"G-Points per active expert", PerUnit, NoView, {}, "Gamma Corp G-Points output is increased by ", "% for each active Cool Scientist, Archive Expert, and Regenesist <size=35>(unlocked by Perks B2, Y1, & O1)</size>", 0, {"+", "%", 0}},
    {"G-Points per research", PerResearch, NoView, {}, "Gamma Corp G-Points output is increased by ", "% for each Research done", 0, {"+", "%", 0}},
    {"Cheaper Gamma per research", DividerPerResearch, NoView, {}, "Divides Gamma upgrade costs by ", " for each Research done", 0, {"/", "  ", 0}},
    // Tier 11
    {"Stronger base trades", Flat, NoView, {}, "Egetuarium AP/DC-Trades base output Bonus increased by ", "%", 0, {"+", "%", 0}},
    {"Cheaper Delta to Fenix", DividerPerResearch, NoView, {}, "Divides Delta, Epsilon, & Fenix upgrade costs by ", " for each Research done", 0, {"/", "", 0}},
    {"Cheaper Artifacts per research", DividerPerResearch, NoView, {}, "Divides Egetuarium Artifact costs by ", " for each Research done", 0, {"/", "", 0}},
    {"Cheaper Beta & Fenix", DividerPerResearch, NoView, {}, "Divides Beta & Fenix upgrade costs by ", " for each Research done", 0, {"/", "", 0}},
    {"Delta output per research", PerResearch, NoView, Of(Delta), "Delta output is increased by ", "% for each Research done", 0, {"+", "%  ", 0}},
    // Tier 12
    {"Beta & Fenix per research", PerResearch, NoView, Of(Beta, Fenix), "Beta & Fenix outputs are increased by ", "% for each Research done", 0, {"+", "%", 0}},
    {"Trades and City output", Flat, NoView, {}, "Egetuarium AP/DC Trades bonuses & City of Tomorrow outputs are increased by ", "%", 0, {"+", "%", 0}},
    {"Stronger Equipment and DNA", Flat, NoView, {}, "Laboratory Equipment & Institute DNA Infusion are ", "% more effective", 0, {"+", "%", 0}},
    {"Beta & Fenix spawn rates", Flat, BorF, Of(Beta, Fenix), "Beta & Fenix Spawn Rates are increased by ", "%", 0, {"+", "%", 0}},
    {"Stronger Morale and Foundations", Flat, NoView, {}, "Laboratory Morale & Fenix Institute Foundations are ", "% more effective", 0, {"+", "%  ", 0}},
    // Tier 13
    {"Cheaper Ceti & Epsilon", DividerPerResearch, NoView, {}, "Divides all Ceti & Epsilon Upgrade costs by ", " for each Research done", 0, {"/", "", 0}},
    {"Ceti & Epsilon output", Flat, NoView, Of(Ceti, Epsilon), "Ceti & Epsilon outputs are increased by ", "%", 0, {"+", "%", 0}},
    {"Stronger Trinkets and Outposts", Flat, NoView, {}, "Archive Trinkets & Outposts are ", "% more effective", 0, {"+", "%", 0}},
    {"Cheaper City Solutions", DividerPerResearch, NoView, {}, "Divides City of Tomorrow Solutions costs by ", " for each Research done", 0, {"/", "", 0}},
    {"Three outputs per research", PerResearch, NoView, Of(Ceti, Delta, Epsilon), "Ceti, Delta, & Epsilon outputs are increased by ", "% for each Research done", 0, {"+", "%  ", 0}},
    // Tier 14
    {"Helion output per research", PerResearch, NoView, Of(Helion), "Helion output is increased by ", "% for each Research done", 0, {"+", "%", 0}},
    {"Trades and City output", Flat, NoView, {}, "Egetuarium AP/DC Trades bonuses & City of Tomorrow outputs are increased by ", "%", 0, {"+", "%", 0}},
    {"Cheaper Corvus Extraction", DividerPerResearch, NoView, {}, "Divides Corvus Extraction costs by ", " for each Research done", 0, {"/", "", 0}},
    {"Helion & Delta output", Flat, NoView, Of(Delta, Helion), "Helion & Delta outputs are increased by ", "%", 0, {"+", "%", 0}},
    {"More Corvus Extractions", Flat, NoView, {}, "Corvus Extractions are increased by ", "%", 0, {"+", "%  ", 0}},
    // Tier 15
    {"Ceti output per research", PerResearch, NoView, Of(Ceti), "Ceti output is increased by ", "% for each Research done", 0, {"+", "%", 0}},
    {"Ixion output", Flat, NoView, Of(Ixion), "Ixion output is increased by ", "%", 0, {"+", "%", 0}},
    {"Stronger Tiberius bonuses", Flat, NoView, {}, "Tiberius Particle output bonuses are increased by ", "%", 0, {"+", "%", 0}},
    {"Ixion & Ceti per research", PerResearch, NoView, Of(Ceti, Ixion), "Ixion & Ceti outputs are increased by ", "% for each Research done", 0, {"+", "%", 0}},
    {"All output per level", PerLevel, NoView, {}, "All Particle outputs are increased by ", "% for each Player Level", 0, {"+", "%  ", 0}},
    // Tier 16
    {"All output per research", PerResearch, NoView, {}, "All Particle outputs are increased by ", "% for each Research done", 0, {"+", "%", 0}},
    {"Trades and City again", FlatBig, NoView, {}, "Egetuarium AP/DC Trades outputs & City of Tomorrow outputs are increased by ", "%", 0, {"+", "%", 0}},
    {"Facilities per research", PerResearch, NoView, {}, "Beta Laboratory, Archive & Fenix Institute total outputs are increased by ", "% for each Research done", 0, {"+", "%", 0}},
    {"Singularity Cubes per research", PerResearch, NoView, {}, "Increases Singularity Cubes gained by ", "% for each Research done", 0, {"+", "%", 0}},
    {"More researches counted", Flat, NoView, {}, "Increases the total amount of Researches done by ", "%", 0, {"+", "%  ", 0}},
    // Tier 17
    {"More researches counted", Flat, NoView, {}, "Increases the total amount of Researches done by ", "%", 0, {"+", "%", 0}},
    {"More Corvus Extractions", Flat, NoView, {}, "Corvus Extractions are increased by ", "%", 0, {"+", "%", 0}},
    {"More researches counted", Flat, NoView, {}, "Increases the total amount of Researches done by ", "%", 0, {"+", "%", 0}},
    {"More researches counted", Flat, NoView, {}, "Increases the total amount of Researches done by ", "%", 0, {"+", "%", 0}},
    {"More Singularity Cubes", Flat, NoView, {}, "Increases Singularity Cubes gained by ", "%", 0, {"+", "%  ", 0}},
    // Tier 18
    {"Data Cubes per expert", PerUnit, NoView, {}, "Data Cube output is increased by ", "% for each active Cool Scientist, Archive Expert, and Regenesist", 0, {"+", "%", 0}},
    {"More researches counted", Flat, NoView, {}, "Increases the total amount of Researches done by ", "%", 0, {"+", "%", 0}},
    {"More researches counted", Flat, NoView, {}, "Increases the total amount of Researches done by ", "%", 0, {"+", "%", 0}},
    {"More researches counted", Flat, NoView, {}, "Increases the total amount of Researches done by ", "%", 0, {"+", "%", 0}},
    {"More Singularity Cubes", Flat, NoView, {}, "Increases Singularity Cubes gained by ", "%", 0, {"+", "%  ", 0}},
    // Tier 19
    {"More researches counted", Flat, NoView, {}, "Increases the total amount of Researches done by ", "%", 0, {"+", "%", 0}},
    {"More researches counted", Flat, NoView, {}, "Increases the total amount of Researches done by ", "%", 0, {"+", "%", 0}},
    {"More researches counted", Flat, NoView, {}, "Increases the total amount of Researches done by ", "%", 0, {"+", "%", 0}},
    {"More researches counted", Flat, NoView, {}, "Increases the total amount of Researches done by ", "%", 0, {"+", "%", 0}},
    {"More Singularity Cubes", Flat, NoView, {}, "Increases Singularity Cubes gained by ", "%", 0, {"+", "%  ", 0}},
    // Tier 20
    {"More Singularity Cubes", Flat, NoView, {}, "Increases Singularity Cubes gained by ", "%", 0, {"+", "%", 0}},
    {"More Singularity Cubes", Flat, NoView, {}, "Increases Singularity Cubes gained by ", "%", 0, {"+", "%", 0}},
    {"More Singularity Cubes", Flat, NoView, {}, "Increases Singularity Cubes gained by ", "%", 0, {"+", "%", 0}},
    {"More Singularity Cubes", Flat, NoView, {}, "Increases Singularity Cubes gained by ", "%", 0, {"+", "%", 0}},
    {"More Singularity Cubes", Flat, NoView, {}, "Increases Singularity Cubes gained by ", "%", 0, {"+", "%  ", 0}},
    // Tier 21
    {"Stronger base trades", Flat, NoView, {}, "Egetuarium AP & DC Base Trades outputs are increased by ", "%", 0, {"+", "%", 0}},
    {"Cheaper Helion & Ixion", Per1000, NoView, {}, "Divides all Helion & Ixion Upgrade costs by ", " per 1000 Researches done", 0, {"/", "", 0}},
    {"Cheaper Tiberius Emblems", Per1000, NoView, {}, "Divides Tiberius Emblem costs by ", " per 1000 Researches done", 0, {"/", "", 0}},
    {"More City Solutions", Per5000, NoView, {}, "Future City of Tomorrow Solutions bought are increased by ", "% per 5000 Researches done", 0, {"+", "%", 0}},
    {"Cheaper Corvus Beacon", Per5000AtLeast1, NoView, {}, "Divides Corvus Beacon cost by ", " per 5000 Researches done", 0, {"/", "  ", 0}},
    // Tier 22
    {"Epsilon attraction", Flat, EpsilonView, Of(Epsilon), "Epsilon Attraction is increased by ", "%", 0, {"+", "%", 0}},
    {"Longer Ceti trails", Flat, CetiView, Of(Ceti), "Ceti Trail Life is increased by ", "%", 0, {"+", "%", 0}},
    {"Four spawn rates", Flat, BCDFG, Of(Beta, Ceti, Delta, Fenix), "Beta, Ceti, Delta, and Fenix Spawn Rates are increased by ", "%", 0, {"+", "%", 0}},
    {"Four lifetimes", Flat, BCDF, Of(Beta, Ceti, Delta, Fenix), "Beta, Ceti, Delta, and Fenix Life Times are increased by ", "%", 0, {"+", "%", 0}},
    {"Gamma spawn rate", Flat, NoView, Of(Gamma), "Gamma Spawn Rate is increased by ", "%", 0, {"+", "%", 0}},
    // Tier 23
    {"Alpha and Data Cubes", FlatFactor, NoView, {}, "Alpha Output & DC Gained are increased by x", "", 2, {"x", "", 2}},
    {"AP output", FlatFactor, NoView, {}, "AP Output is increased by x", "", 2, {"x", "", 2}},
    {"Alpha and Data Cubes", FlatFactor, NoView, {}, "Alpha Output & DC Gained are increased by x", "", 2, {"x", "", 2}},
    {"AP output", FlatFactor, NoView, {}, "AP Output is increased by x", "", 2, {"x", "", 2}},
    {"Stronger Group Tech 0", FlatAddend, NoView, {}, "Provides a +", " increase to the bonus of OG0 (Ouroboros Group Tech 0)", 2, {"+", "", 2}},
    // Tier 24
    {"Solutions and Singularity Cubes", FlatFactor, NoView, {}, "CoT Solutions Output & SC Gained are increased by x", "", 2, {"x", "", 2}},
    {"AP output", FlatFactor, NoView, {}, "AP Output is increased by x", "", 2, {"x", "", 2}},
    {"Solutions and Singularity Cubes", FlatFactor, NoView, {}, "CoT Solutions Output & SC Gained are increased by x", "", 2, {"x", "", 2}},
    {"AP output", FlatFactor, NoView, {}, "AP Output is increased by x", "", 2, {"x", "", 2}},
    {"Stronger Group Tech 0", FlatAddend, NoView, {}, "Provides a +", " increase to the bonus of OG0 (Ouroboros Group Tech 0)", 2, {"+", "", 2}},
    // Tier 25
    {"Trades by perks", PowerOfPerks, NoView, {}, "Egetuarium AP & DC Trades bonuses are multiplied by x", " for each unique Perk owned", 2, {"X", "", 2}},
    {"Cheaper Gamma to Juno", PowerOfPerks, NoView, {}, "Divides Gamma, Helion, Ixion & Juno upgrade costs by ", " for each unique Perk owned", 2, {"/", "", 0}},
    {"Cheaper Emblems by perks", PowerOfPerks, NoView, {}, "Divides Tiberius Emblem costs by ", " for each unique Perk owned", 2, {"/", "", 0}},
    {"Cheaper Solutions by perks", PowerOfPerks, NoView, {}, "Divides City of Tomorrow Solutions costs by ", " for each unique Perk owned", 2, {"/", "", 0}},
    {"Stronger Group Tech 0", FlatAddend, NoView, {}, "Provides a +", " increase to the bonus of OG0 (Ouroboros Group Tech 0)", 2, {"+", "", 2}},
    // Tier 26
    {"All output by perks", PowerOfPerks, NoView, {}, "All Particle outputs are multiplied by x", " for each unique Perk owned", 2, {"x", "", 2}},
    {"Singularity Cubes by perks", PowerOfPerks, NoView, {}, "Singularity Cubes gained are multiplied by x", " for each unique Perk owned", 2, {"x", "", 2}},
    {"G-Points by perks", PowerOfPerks, NoView, {}, "Gamma Corp G-Points output is multiplied by x", " for each unique Perk owned", 2, {"x", "", 2}},
    {"City output by perks", PowerOfPerks, NoView, {}, "City of Tomorrow outputs are multiplied by x", " for each unique Perk owned", 2, {"x", "", 2}},
    {"Stronger Group Tech 0", FlatAddend, NoView, {}, "Provides a +", "increase to the bonus of OG0 (Ouroboros Group Tech 0)", 2, {"+", "", 2}},
    // Tier 27
    {"Reserved", Reserved, NoView, {}, "Increases the total amount of Researches done by ", "%", 0, {"+", "%", 0}},
    {"Reserved", Reserved, NoView, {}, "Increases the total amount of Researches done by ", "%", 0, {"+", "%", 0}},
    {"Reserved", Reserved, NoView, {}, "Increases the total amount of Researches done by ", "%", 0, {"+", "%", 0}},
    {"Reserved", Reserved, NoView, {}, "Increases the total amount of Researches done by ", "%", 0, {"+", "%", 0}},
    {"Reserved", Reserved, NoView, {}, "Increases Singularity Cubes gained by ", "%", 0, {"+", "%  ", 0}},
    // Tier 28
    {"Reserved", Reserved, NoView, {}, "Increases the total amount of Researches done by ", "%", 0, {"+", "%", 0}},
    {"Reserved", Reserved, NoView, {}, "Increases the total amount of Researches done by ", "%", 0, {"+", "%", 0}},
    {"Reserved", Reserved, NoView, {}, "Increases the total amount of Researches done by ", "%", 0, {"+", "%", 0}},
    {"Reserved", Reserved, NoView, {}, "Increases the total amount of Researches done by ", "%", 0, {"+", "%", 0}},
    {"Reserved", Reserved, NoView, {}, "Increases Singularity Cubes gained by ", "%", 0, {"+", "%  ", 0}},
    // Tier 29
    {"Reserved", Reserved, NoView, {}, "Increases the total amount of Researches done by ", "%", 0, {"+", "%", 0}},
    {"Reserved", Reserved, NoView, {}, "Increases the total amount of Researches done by ", "%", 0, {"+", "%", 0}},
    {"Reserved", Reserved, NoView, {}, "Increases the total amount of Researches done by ", "%", 0, {"+", "%", 0}},
    {"Reserved", Reserved, NoView, {}, "Increases the total amount of Researches done by ", "%", 0, {"+", "%", 0}},
    {"Reserved", Reserved, NoView, {}, "Increases Singularity Cubes gained by ", "%", 0, {"+", "%  ", 0}},
    // Tier 30
    {"Reserved", Reserved, NoView, {}, "Increases the total amount of Researches done by ", "%", 0, {"+", "%", 0}},
    {"Reserved", Reserved, NoView, {}, "Increases the total amount of Researches done by ", "%", 0, {"+", "%", 0}},
    {"Reserved", Reserved, NoView, {}, "Increases the total amount of Researches done by ", "%", 0, {"+", "%", 0}},
    {"Reserved", Reserved, NoView, {}, "Increases the total amount of Researches done by ", "%", 0, {"+", "%", 0}},
    {"Reserved", Reserved, NoView, {}, "Increases Singularity Cubes gained by ", "%", 0, {"+", "%  ", 0}},
}};
// clang-format on

}  // namespace

// Gives the row of research n at index n, counted from 1. The table is a compile-time constant, so
// the reference stays valid for the whole run and can be used in constructors, as Research does.
// Other code relies on fixed positions: the list of multipliers names researches 80 to 94 by
// number, the setters for 29 and 30 expect the two rules based on upgrade levels, and
// T10BonusSetter, T15BonusSetter and T18BonusSetter expect the rules for active units and player
// level in their tiers. Research 86, first in tier 18, is one of these. Moving a row means
// changing them too.
const Numbered<ResearchRow, 1, ResearchCount>& ResearchTable() {
    return Rows;
}

}  // namespace orvak
