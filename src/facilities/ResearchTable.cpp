#include "facilities/ResearchTable.h"

namespace orvak {
namespace {

using enum Grows;
using enum Refreshes;
using enum Particle;

// clang-format off
constexpr Numbered<ResearchRow, 1, ResearchCount> Rows = {{
    // Tier 1
    {Flat, NoView, Of(Alpha), "Alpha output is increased by ", "%", 0, {"+", "%", 0}},
    {PerResearch, NoView, Of(Alpha), "Alpha output is increased by ", "% for each Research done", 0, {"+", "%", 0}},
    {Flat, AlphaView, Of(Alpha), "Alpha Lifetime is increased by ", "%", 0, {"+", "%", 0}},
    {FlatDivider, NoView, {}, "Reduces all Alpha Upgrade costs by /", "", 0, {"/", "", 0}},
    {FlatDivider, NoView, {}, "Reduces Alpha Velocity Upgrade cost by /", "", 0, {"/", "  ", 0}},
    // Tier 2
    {Flat, NoView, Of(Beta), "Beta output is increased by ", "%", 0, {"+", "%", 0}},
    {Flat, NoView, Of(EnergyMarket), "Energy Price is increased by ", "%", 0, {"+", "%", 0}},
    {FlatDivider, NoView, {}, "Reduces Beta Sphere Size Upgrade cost by /", "", 0, {"/", "", 0}},
    {Flat, BetaView, Of(Beta), "Increases Beta Attraction and Sphere Size by ", "%", 0, {"+", "%", 0}},
    {PerResearch, NoView, Of(Alpha), "Alpha output is increased by ", "% for each Research done", 0, {"+", "%  ", 0}},
    // Tier 3
    {PerResearch, NoView, Of(Alpha, Beta), "Alpha & Beta outputs are increased by ", "% for each Research done", 0, {"+", "%", 0}},
    {Flat, NoView, Of(Alpha, Beta), "Alpha & Beta outputs are increased by ", "%", 0, {"+", "%", 0}},
    {FlatDivider, NoView, {}, "Reduces all Ceti Upgrade costs by /", "", 0, {"/", "", 0}},
    {PerResearch, NoView, Of(Ceti), "Ceti output is increased by ", "% for each Research done", 0, {"+", "%", 0}},
    {Flat, CetiView, Of(Ceti), "Ceti Intensity & Trail Lifetime are increased by ", "%", 0, {"+", "%  ", 0}},
    // Tier 4
    {Flat, BetaView, Of(Beta), "Beta Attraction is increased by ", "%", 0, {"+", "%", 0}},
    {Flat, BorC, Of(Beta, Ceti), "Beta & Ceti Spawn Rates are increased by ", "%", 0, {"+", "%", 0}},
    {DividerPerResearch, NoView, {}, "Divides Delta upgrade costs by ", " for each Research done", 0, {"/", "", 0}},
    {Flat, ABCD, Of(Alpha, Beta, Ceti, Delta), "Alpha, Beta, Ceti & Delta Lifetimes are increased by ", "%", 0, {"+", "%", 0}},
    {PerResearch, NoView, Of(Delta), "Delta output is increased by ", "% for each Research done", 0, {"+", "%  ", 0}},
    // Tier 5
    {FlatDivider, NoView, {}, "Reduces all Delta Upgrade costs by /", "", 0, {"/", "", 0}},
    {Flat, NoView, Of(Epsilon), "Epsilon output is increased by ", "%", 0, {"+", "%", 0}},
    {Flat, NoView, Of(Delta), "Delta output is increased by ", "%", 0, {"+", "%", 0}},
    {DividerPerResearch, NoView, {}, "Divides all Epsilon Upgrade costs by ", " for each Research done", 0, {"/", "", 0}},
    {PerResearch, NoView, Of(Epsilon), "Epsilon output is increased by ", "% for each Research done", 0, {"+", "%  ", 0}},
    // Tier 6
    {FlatDivider, NoView, {}, "Reduces Egetuarium Artifact costs by /", "", 0, {"/", "", 0}},
    {PerResearch, NoView, Of(EnergyMarket), "Energy Price is increased by ", "% for each Research done", 0, {"+", "%", 0}},
    {PerResearch, NoView, Of(Ceti, Delta), "Ceti & Delta outputs are increased by ", "% for each Research done", 0, {" +", "%", 0}},
    {AlphaSpawnRate, NoView, Of(Alpha), "Every level in Alpha Spawn Rate increases total Alpha output by ", "%", 1, {"+", "%", 1}},
    {BetaSphereSize, NoView, Of(EnergyMarket), "Every level in Beta Sphere Size increases total Energy Price by ", "%", 0, {"+", "%  ", 0}},
    // Tier 7
    {Flat, NoView, Of(Beta), "Beta output is increased by ", "%", 0, {"+", "%", 0}},
    {Flat, NoView, Of(EnergyMarket), "Buyers amount is increased by ", "%", 0, {"+", "%", 0}},
    {Flat, NoView, {}, "Laboratory Equipment is ", "% more effective", 0, {"+", "%", 0}},
    {Flat, NoView, {}, "Archive Trinkets are ", "% more effective", 0, {"+", "%", 0}},
    {PerResearch, NoView, {}, "All Particles outputs are increased by ", "% for each Research done", 0, {"+", "%  ", 0}},
    // Tier 8
    {PerResearch, NoView, Of(Beta), "Beta output is increased by ", "% for each Research done", 0, {"+", "%", 0}},
    {PerResearch, NoView, Of(Ceti), "Ceti output is increased by ", "% for each Research done", 0, {"+", "%", 0}},
    {PerResearch, NoView, Of(Delta), "Delta output is increased by ", "% for each Research done", 0, {"+", "%", 0}},
    {PerResearch, NoView, Of(Epsilon), "Epsilon output is increased by ", "% for each Research done", 0, {"+", "%", 0}},
    {PerResearch, NoView, Of(Fenix), "Fenix output is increased by ", "% for each Research done", 0, {"+", "%  ", 0}},
    // Tier 9
    {Flat, NoView, {}, "Institute DNA Infusion is ", "% more effective", 0, {"+", "%", 0}},
    {DividerPerResearch, NoView, {}, "Divides Equipment, Arch-Bot, & Rebirthologist costs by ", " for each Research done", 0, {"/", "", 0}},
    {DividerPerResearch, NoView, {}, "Divides Morale, Trinket, & DNA Infusion costs by ", " for each Research done", 0, {"/", "", 0}},
    {DividerPerResearch, NoView, {}, "Divides Outpost & Foundation costs by ", " for each Research done", 0, {"/", "", 0}},
    {Flat, NoView, Of(EnergyMarket), "Buyers amount is increased by ", "%", 0, {"+", "%  ", 0}},
    // Tier 10
    {PerUnit, NoView, Of(Gamma), "Gamma output is increased by ", "% for each active Cool Scientist, Archive Expert, and Regenesist <size=35>(unlocked by Perks B2, Y1, & O1)</size>", 0, {"+", "%", 0}},
    {PerResearch, NoView, Of(Gamma), "Gamma output is increased by ", "% for each Research done", 0, {"+", "%", 0}},
    {PerUnit, NoView, {}, "Gamma Corp G-Points output is increased by ", "% for each active Cool Scientist, Archive Expert, and Regenesist <size=35>(unlocked by Perks B2, Y1, & O1)</size>", 0, {"+", "%", 0}},
    {PerResearch, NoView, {}, "Gamma Corp G-Points output is increased by ", "% for each Research done", 0, {"+", "%", 0}},
    {DividerPerResearch, NoView, {}, "Divides Gamma upgrade costs by ", " for each Research done", 0, {"/", "  ", 0}},
    // Tier 11
    {Flat, NoView, {}, "Egetuarium AP/DC-Trades base output Bonus increased by ", "%", 0, {"+", "%", 0}},
    {DividerPerResearch, NoView, {}, "Divides Delta, Epsilon, & Fenix upgrade costs by ", " for each Research done", 0, {"/", "", 0}},
    {DividerPerResearch, NoView, {}, "Divides Egetuarium Artifact costs by ", " for each Research done", 0, {"/", "", 0}},
    {DividerPerResearch, NoView, {}, "Divides Beta & Fenix upgrade costs by ", " for each Research done", 0, {"/", "", 0}},
    {PerResearch, NoView, Of(Delta), "Delta output is increased by ", "% for each Research done", 0, {"+", "%  ", 0}},
    // Tier 12
    {PerResearch, NoView, Of(Beta, Fenix), "Beta & Fenix outputs are increased by ", "% for each Research done", 0, {"+", "%", 0}},
    {Flat, NoView, {}, "Egetuarium AP/DC Trades bonuses & City of Tomorrow outputs are increased by ", "%", 0, {"+", "%", 0}},
    {Flat, NoView, {}, "Laboratory Equipment & Institute DNA Infusion are ", "% more effective", 0, {"+", "%", 0}},
    {Flat, BorF, Of(Beta, Fenix), "Beta & Fenix Spawn Rates are increased by ", "%", 0, {"+", "%", 0}},
    {Flat, NoView, {}, "Laboratory Morale & Fenix Institute Foundations are ", "% more effective", 0, {"+", "%  ", 0}},
    // Tier 13
    {DividerPerResearch, NoView, {}, "Divides all Ceti & Epsilon Upgrade costs by ", " for each Research done", 0, {"/", "", 0}},
    {Flat, NoView, Of(Ceti, Epsilon), "Ceti & Epsilon outputs are increased by ", "%", 0, {"+", "%", 0}},
    {Flat, NoView, {}, "Archive Trinkets & Outposts are ", "% more effective", 0, {"+", "%", 0}},
    {DividerPerResearch, NoView, {}, "Divides City of Tomorrow Solutions costs by ", " for each Research done", 0, {"/", "", 0}},
    {PerResearch, NoView, Of(Ceti, Delta, Epsilon), "Ceti, Delta, & Epsilon outputs are increased by ", "% for each Research done", 0, {"+", "%  ", 0}},
    // Tier 14
    {PerResearch, NoView, Of(Helion), "Helion output is increased by ", "% for each Research done", 0, {"+", "%", 0}},
    {Flat, NoView, {}, "Egetuarium AP/DC Trades bonuses & City of Tomorrow outputs are increased by ", "%", 0, {"+", "%", 0}},
    {DividerPerResearch, NoView, {}, "Divides Corvus Extraction costs by ", " for each Research done", 0, {"/", "", 0}},
    {Flat, NoView, Of(Delta, Helion), "Helion & Delta outputs are increased by ", "%", 0, {"+", "%", 0}},
    {Flat, NoView, {}, "Corvus Extractions are increased by ", "%", 0, {"+", "%  ", 0}},
    // Tier 15
    {PerResearch, NoView, Of(Ceti), "Ceti output is increased by ", "% for each Research done", 0, {"+", "%", 0}},
    {Flat, NoView, Of(Ixion), "Ixion output is increased by ", "%", 0, {"+", "%", 0}},
    {Flat, NoView, {}, "Tiberius Particle output bonuses are increased by ", "%", 0, {"+", "%", 0}},
    {PerResearch, NoView, Of(Ceti, Ixion), "Ixion & Ceti outputs are increased by ", "% for each Research done", 0, {"+", "%", 0}},
    {PerLevel, NoView, {}, "All Particle outputs are increased by ", "% for each Player Level", 0, {"+", "%  ", 0}},
    // Tier 16
    {PerResearch, NoView, {}, "All Particle outputs are increased by ", "% for each Research done", 0, {"+", "%", 0}},
    {FlatBig, NoView, {}, "Egetuarium AP/DC Trades outputs & City of Tomorrow outputs are increased by ", "%", 0, {"+", "%", 0}},
    {PerResearch, NoView, {}, "Beta Laboratory, Archive & Fenix Institute total outputs are increased by ", "% for each Research done", 0, {"+", "%", 0}},
    {PerResearch, NoView, {}, "Increases Singularity Cubes gained by ", "% for each Research done", 0, {"+", "%", 0}},
    {Flat, NoView, {}, "Increases the total amount of Researches done by ", "%", 0, {"+", "%  ", 0}},
    // Tier 17
    {Flat, NoView, {}, "Increases the total amount of Researches done by ", "%", 0, {"+", "%", 0}},
    {Flat, NoView, {}, "Corvus Extractions are increased by ", "%", 0, {"+", "%", 0}},
    {Flat, NoView, {}, "Increases the total amount of Researches done by ", "%", 0, {"+", "%", 0}},
    {Flat, NoView, {}, "Increases the total amount of Researches done by ", "%", 0, {"+", "%", 0}},
    {Flat, NoView, {}, "Increases Singularity Cubes gained by ", "%", 0, {"+", "%  ", 0}},
    // Tier 18
    {PerUnit, NoView, {}, "Data Cube output is increased by ", "% for each active Cool Scientist, Archive Expert, and Regenesist", 0, {"+", "%", 0}},
    {Flat, NoView, {}, "Increases the total amount of Researches done by ", "%", 0, {"+", "%", 0}},
    {Flat, NoView, {}, "Increases the total amount of Researches done by ", "%", 0, {"+", "%", 0}},
    {Flat, NoView, {}, "Increases the total amount of Researches done by ", "%", 0, {"+", "%", 0}},
    {Flat, NoView, {}, "Increases Singularity Cubes gained by ", "%", 0, {"+", "%  ", 0}},
    // Tier 19
    {Flat, NoView, {}, "Increases the total amount of Researches done by ", "%", 0, {"+", "%", 0}},
    {Flat, NoView, {}, "Increases the total amount of Researches done by ", "%", 0, {"+", "%", 0}},
    {Flat, NoView, {}, "Increases the total amount of Researches done by ", "%", 0, {"+", "%", 0}},
    {Flat, NoView, {}, "Increases the total amount of Researches done by ", "%", 0, {"+", "%", 0}},
    {Flat, NoView, {}, "Increases Singularity Cubes gained by ", "%", 0, {"+", "%  ", 0}},
    // Tier 20
    {Flat, NoView, {}, "Increases Singularity Cubes gained by ", "%", 0, {"+", "%", 0}},
    {Flat, NoView, {}, "Increases Singularity Cubes gained by ", "%", 0, {"+", "%", 0}},
    {Flat, NoView, {}, "Increases Singularity Cubes gained by ", "%", 0, {"+", "%", 0}},
    {Flat, NoView, {}, "Increases Singularity Cubes gained by ", "%", 0, {"+", "%", 0}},
    {Flat, NoView, {}, "Increases Singularity Cubes gained by ", "%", 0, {"+", "%  ", 0}},
    // Tier 21
    {Flat, NoView, {}, "Egetuarium AP & DC Base Trades outputs are increased by ", "%", 0, {"+", "%", 0}},
    {Per1000, NoView, {}, "Divides all Helion & Ixion Upgrade costs by ", " per 1000 Researches done", 0, {"/", "", 0}},
    {Per1000, NoView, {}, "Divides Tiberius Emblem costs by ", " per 1000 Researches done", 0, {"/", "", 0}},
    {Per5000, NoView, {}, "Future City of Tomorrow Solutions bought are increased by ", "% per 5000 Researches done", 0, {"+", "%", 0}},
    {Per5000AtLeast1, NoView, {}, "Divides Corvus Beacon cost by ", " per 5000 Researches done", 0, {"/", "  ", 0}},
    // Tier 22
    {Flat, EpsilonView, Of(Epsilon), "Epsilon Attraction is increased by ", "%", 0, {"+", "%", 0}},
    {Flat, CetiView, Of(Ceti), "Ceti Trail Life is increased by ", "%", 0, {"+", "%", 0}},
    {Flat, BCDFG, Of(Beta, Ceti, Delta, Fenix), "Beta, Ceti, Delta, and Fenix Spawn Rates are increased by ", "%", 0, {"+", "%", 0}},
    {Flat, BCDF, Of(Beta, Ceti, Delta, Fenix), "Beta, Ceti, Delta, and Fenix Life Times are increased by ", "%", 0, {"+", "%", 0}},
    {Flat, NoView, Of(Gamma), "Gamma Spawn Rate is increased by ", "%", 0, {"+", "%", 0}},
    // Tier 23
    {FlatFactor, NoView, {}, "Alpha Output & DC Gained are increased by x", "", 2, {"x", "", 2}},
    {FlatFactor, NoView, {}, "AP Output is increased by x", "", 2, {"x", "", 2}},
    {FlatFactor, NoView, {}, "Alpha Output & DC Gained are increased by x", "", 2, {"x", "", 2}},
    {FlatFactor, NoView, {}, "AP Output is increased by x", "", 2, {"x", "", 2}},
    {FlatAddend, NoView, {}, "Provides a +", " increase to the bonus of OG0 (Ouroboros Group Tech 0)", 2, {"+", "", 2}},
    // Tier 24
    {FlatFactor, NoView, {}, "CoT Solutions Output & SC Gained are increased by x", "", 2, {"x", "", 2}},
    {FlatFactor, NoView, {}, "AP Output is increased by x", "", 2, {"x", "", 2}},
    {FlatFactor, NoView, {}, "CoT Solutions Output & SC Gained are increased by x", "", 2, {"x", "", 2}},
    {FlatFactor, NoView, {}, "AP Output is increased by x", "", 2, {"x", "", 2}},
    {FlatAddend, NoView, {}, "Provides a +", " increase to the bonus of OG0 (Ouroboros Group Tech 0)", 2, {"+", "", 2}},
    // Tier 25
    {PowerOfPerks, NoView, {}, "Egetuarium AP & DC Trades bonuses are multiplied by x", " for each unique Perk owned", 2, {"X", "", 2}},
    {PowerOfPerks, NoView, {}, "Divides Gamma, Helion, Ixion & Juno upgrade costs by ", " for each unique Perk owned", 2, {"/", "", 0}},
    {PowerOfPerks, NoView, {}, "Divides Tiberius Emblem costs by ", " for each unique Perk owned", 2, {"/", "", 0}},
    {PowerOfPerks, NoView, {}, "Divides City of Tomorrow Solutions costs by ", " for each unique Perk owned", 2, {"/", "", 0}},
    {FlatAddend, NoView, {}, "Provides a +", " increase to the bonus of OG0 (Ouroboros Group Tech 0)", 2, {"+", "", 2}},
    // Tier 26
    {PowerOfPerks, NoView, {}, "All Particle outputs are multiplied by x", " for each unique Perk owned", 2, {"x", "", 2}},
    {PowerOfPerks, NoView, {}, "Singularity Cubes gained are multiplied by x", " for each unique Perk owned", 2, {"x", "", 2}},
    {PowerOfPerks, NoView, {}, "Gamma Corp G-Points output is multiplied by x", " for each unique Perk owned", 2, {"x", "", 2}},
    {PowerOfPerks, NoView, {}, "City of Tomorrow outputs are multiplied by x", " for each unique Perk owned", 2, {"x", "", 2}},
    {FlatAddend, NoView, {}, "Provides a +", "increase to the bonus of OG0 (Ouroboros Group Tech 0)", 2, {"+", "", 2}},
    // Tier 27
    {Reserved, NoView, {}, "Increases the total amount of Researches done by ", "%", 0, {"+", "%", 0}},
    {Reserved, NoView, {}, "Increases the total amount of Researches done by ", "%", 0, {"+", "%", 0}},
    {Reserved, NoView, {}, "Increases the total amount of Researches done by ", "%", 0, {"+", "%", 0}},
    {Reserved, NoView, {}, "Increases the total amount of Researches done by ", "%", 0, {"+", "%", 0}},
    {Reserved, NoView, {}, "Increases Singularity Cubes gained by ", "%", 0, {"+", "%  ", 0}},
    // Tier 28
    {Reserved, NoView, {}, "Increases the total amount of Researches done by ", "%", 0, {"+", "%", 0}},
    {Reserved, NoView, {}, "Increases the total amount of Researches done by ", "%", 0, {"+", "%", 0}},
    {Reserved, NoView, {}, "Increases the total amount of Researches done by ", "%", 0, {"+", "%", 0}},
    {Reserved, NoView, {}, "Increases the total amount of Researches done by ", "%", 0, {"+", "%", 0}},
    {Reserved, NoView, {}, "Increases Singularity Cubes gained by ", "%", 0, {"+", "%  ", 0}},
    // Tier 29
    {Reserved, NoView, {}, "Increases the total amount of Researches done by ", "%", 0, {"+", "%", 0}},
    {Reserved, NoView, {}, "Increases the total amount of Researches done by ", "%", 0, {"+", "%", 0}},
    {Reserved, NoView, {}, "Increases the total amount of Researches done by ", "%", 0, {"+", "%", 0}},
    {Reserved, NoView, {}, "Increases the total amount of Researches done by ", "%", 0, {"+", "%", 0}},
    {Reserved, NoView, {}, "Increases Singularity Cubes gained by ", "%", 0, {"+", "%  ", 0}},
    // Tier 30
    {Reserved, NoView, {}, "Increases the total amount of Researches done by ", "%", 0, {"+", "%", 0}},
    {Reserved, NoView, {}, "Increases the total amount of Researches done by ", "%", 0, {"+", "%", 0}},
    {Reserved, NoView, {}, "Increases the total amount of Researches done by ", "%", 0, {"+", "%", 0}},
    {Reserved, NoView, {}, "Increases the total amount of Researches done by ", "%", 0, {"+", "%", 0}},
    {Reserved, NoView, {}, "Increases Singularity Cubes gained by ", "%", 0, {"+", "%  ", 0}},
}};
// clang-format on

}  // namespace

const Numbered<ResearchRow, 1, ResearchCount>& ResearchTable() {
    return Rows;
}

}  // namespace orvak
