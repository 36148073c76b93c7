/*
 * Gives the crystal shop's screens the fixed look of each levelled line and one-time boost: a
 * name, a motif, the text of what opens it and, for some boosts, the text of what it gives. Two
 * constant tables hold the rows by position, in the order of CrystalLineName and OneTimer, so a
 * row moved in one place without the other puts the wrong look on everything between. The
 * accessors hand the tables out whole for the caller to index, and TierOf sorts a boost into its
 * tier from its place in the same enum.
 */
#include "shops/CrystalLooks.h"

namespace orvak {
namespace {

using theme::Particles;

// For rows that have no motif of their own in the theme: the common ink with an icon named by the
// caller. The view doesn't own its characters; the calls here all pass literals, which last as
// long as the program.
constexpr Motif Plain(std::string_view icon) {
    return {theme::IconInk, icon};
}

// Reads the theme's motif at the particle's index, so the output line, cost line and boost of one
// particle share a picture. A bundle passes its first particle: Delta-Epsilon-Fenix takes Delta's.
constexpr Motif Of(Particle particle) {
    return Particles[IndexOf(particle)];
}

// Shared by the output line, the cost line and the boost of the energy price, so the three can't
// drift apart. It borrows the accent of Cash but has its own icon, while the Tycoon boost takes
// the whole Cash motif.
constexpr Motif EnergyPrice{theme::Cash.Accent, "sell"};

// clang-format off
const PerCrystalLine<CrystalLook> LineLooks = {{
    {"All particles", theme::AllParticles, "Level 5"},
    {"Energy price", EnergyPrice, "Level 4"},
    {"Alpha", Of(Particle::Alpha), {}},
    {"Beta", Of(Particle::Beta), "Unlock Beta"},
    {"Ceti", Of(Particle::Ceti), "Unlock Ceti"},
    {"Delta", Of(Particle::Delta), "Unlock Delta"},
    {"Epsilon", Of(Particle::Epsilon), "Unlock Epsilon"},
    {"Fenix", Of(Particle::Fenix), "Unlock Fenix"},
    {"Gamma", Of(Particle::Gamma), "Unlock Gamma"},
    {"Helion", Of(Particle::Helion), "Unlock Helion"},
    {"Ixion", Of(Particle::Ixion), "Unlock Ixion"},
    {"Juno", Of(Particle::Juno), "Unlock Juno"},

    {"All particles", theme::AllParticles, "200 all-particles output levels"},
    {"Energy price", EnergyPrice, "100 energy-price output levels"},
    {"Alpha", Of(Particle::Alpha), "50 Alpha output levels"},
    {"Beta", Of(Particle::Beta), "50 Beta output levels"},
    {"Ceti", Of(Particle::Ceti), "50 Ceti output levels"},
    {"Delta", Of(Particle::Delta), "50 Delta output levels"},
    {"Epsilon", Of(Particle::Epsilon), "50 Epsilon output levels"},
    {"Fenix", Of(Particle::Fenix), "50 Fenix output levels"},
    {"Gamma", Of(Particle::Gamma), "50 Gamma output levels"},
    {"Helion", Of(Particle::Helion), "50 Helion output levels"},
    {"Ixion", Of(Particle::Ixion), "50 Ixion output levels"},
    {"Juno", Of(Particle::Juno), "50 Juno output levels"},

    {"Data Cube gain", theme::DataCubes, "The Data Cube boost"},
    {"Scientists a level", theme::Laboratory, "The Laboratory boost"},
    {"Artifacts", theme::Egetuarium, "The Egetuarium boost"},
    {"Arch-bots a level", theme::Archive, "The Archive boost"},
    {"Solutions", theme::CoT, "The City of Tomorrow boost"},
    {"Rebirthologists a level", theme::Institute, "The Fenix Institute boost"},
    {"G-Points", theme::GPoints, "The Gamma Corporation boost"},
    {"Extractions", theme::Corvus, "Level 120"},
    {"Research", theme::Research, "Level 130"},
    {"Data Cube milestones", theme::DataCubes, "Level 140"},
    {"Singularity Cubes", theme::SingularityCubes, "Level 150"},
    {"Buyers", Plain("groups"), "Level 160"},
    {"Emblems", theme::Tiberius, "Level 170"},
    {"Infinity amplifier", Plain("all_inclusive"), "Level 180"},
    {"Infinity multiplier levels", Plain("keyboard_double_arrow_up"), "Level 190"},
    {"Level points", theme::LevelPoints, "Level 200"},
    {"Emblem milestones", theme::Tiberius, "Level 225"},
    {"Tokens", theme::Tokens, "Level 300"},
}};

// The percentages here are plain text, tied to nothing that computes the bonus, so a change to a
// boost's Value, CostDivider or lock in its OneTimerRow needs its text changed too. Fourteen rows
// leave the last text out: buyers, all particles, Data Cubes, Singularity Cubes and the ten single
// particles. Their percentages come from CrystalShopTuning, and a text written here would go stale
// when the tuning changes.
const PerOneTimer<CrystalLook> BoostLooks = {{
    {"Energy price", EnergyPrice, "Level 8", "+150% energy price; its upgrade costs 20 times less"},
    {"Buyers", Plain("groups"), "Level 8"},
    {"All particles", theme::AllParticles, "Level 5"},
    {"Data Cubes", theme::DataCubes, "Level 10"},
    {"Laboratory", theme::Laboratory, "Buy the Laboratory", "+60% laboratory output"},
    {"Egetuarium", theme::Egetuarium, "Level 10", "+60% on the artifact market"},
    {"Archive", theme::Archive, "Buy the Archive", "+200% archive output"},
    {"City of Tomorrow", theme::CoT, "Buy the City of Tomorrow", "+60% City of Tomorrow output"},
    {"Fenix Institute", theme::Institute, "Buy the Fenix Institute", "+250% institute output"},
    {"Singularity Cubes", theme::SingularityCubes, "Level 22"},
    {"Gamma Corporation", theme::GCorp, "Buy the Gamma Corporation", "+50% G-Points, converted faster"},
    {"Corvus funding", theme::Corvus, "Buy Corvus", "+60% extractions per operation"},
    {"Tiberius outpost", theme::Tiberius, "Buy Tiberius", "+50% emblems"},
    {"Lessons", theme::Experience, "Level 150", "+50% experience a sale, and 4 level points"},
    {"Task master", Plain("task_alt"), "Level 160", "+20% on the tasks counted"},
    {"Infinity upgrades", Plain("all_inclusive"), "Level 180", "+20% on the infinity upgrades' multiplier"},
    {"Infinity multipliers", Plain("keyboard_double_arrow_up"), "Level 200", "2 more levels for each infinity multiplier"},
    {"Tycoon", theme::Cash, "Level 220", "+150% buyers and +150% energy price"},
    {"Cost Data Cubes", theme::DataCubes, "Level 250", "+1% Data Cubes for every cost level bought"},
    {"Cost Singularity Cubes", theme::SingularityCubes, "Level 300", "+0.1% Singularity Cubes for every cost level bought"},

    {"Alpha", Of(Particle::Alpha), {}},
    {"Beta", Of(Particle::Beta), "Unlock Beta"},
    {"Ceti", Of(Particle::Ceti), "Unlock Ceti"},
    {"Delta", Of(Particle::Delta), "Unlock Delta"},
    {"Epsilon", Of(Particle::Epsilon), "Unlock Epsilon"},
    {"Fenix", Of(Particle::Fenix), "Unlock Fenix"},
    {"Gamma", Of(Particle::Gamma), "Unlock Gamma"},
    {"Helion", Of(Particle::Helion), "Unlock Helion"},
    {"Ixion", Of(Particle::Ixion), "Unlock Ixion"},
    {"Juno", Of(Particle::Juno), "Unlock Juno"},

    {"Alpha-Beta", Of(Particle::Alpha), "The Alpha and Beta boosts", "+50% Alpha and Beta output"},
    {"Beta-Ceti", Of(Particle::Beta), "The Beta and Ceti boosts", "+250% Beta and Ceti output"},
    {"Ceti-Delta", Of(Particle::Ceti), "The Ceti and Delta boosts", "+75% Ceti and Delta output"},
    {"Delta-Epsilon", Of(Particle::Delta), "The Delta and Epsilon boosts", "+75% Delta and Epsilon output"},
    {"Epsilon-Fenix", Of(Particle::Epsilon), "The Epsilon and Fenix boosts", "+500% Epsilon and Fenix output"},
    {"Fenix-Gamma", Of(Particle::Fenix), "The Fenix and Gamma boosts", "+150% Fenix and Gamma output"},
    {"Gamma-Helion", Of(Particle::Gamma), "The Gamma and Helion boosts", "+75% Gamma and Helion output"},
    {"Helion-Ixion", Of(Particle::Helion), "The Helion and Ixion boosts", "+75% Helion and Ixion output"},
    {"Ixion-Juno", Of(Particle::Ixion), "The Ixion and Juno boosts", "+75% Ixion and Juno output"},

    {"Alpha-Beta-Ceti", Of(Particle::Alpha), "The Alpha-Beta and Beta-Ceti bundles", "+200% Alpha, Beta and Ceti output"},
    {"Delta-Epsilon-Fenix", Of(Particle::Delta), "The Delta-Epsilon and Epsilon-Fenix bundles",
     "+250% Delta, Epsilon and Fenix output"},
    {"Gamma-Helion-Ixion", Of(Particle::Gamma), "The Gamma-Helion and Helion-Ixion bundles",
     "+150% Gamma, Helion and Ixion output"},
}};
// clang-format on

}  // namespace

// Output and cost rows carry the same names, so a name alone doesn't identify a line: Out_C at
// index 4 and Cost_C at index 16 are both "Ceti", and differ in what opens them.
const PerCrystalLine<CrystalLook>& CrystalLineLooks() {
    return LineLooks;
}

// The reference is to a constant of static storage, so a caller may keep it or pointers to its
// rows.
const PerOneTimer<CrystalLook>& OneTimerLooks() {
    return BoostLooks;
}

// Gives the numbering of OneTimerRow::Tier, worked out from the enum's order: each tier is an
// unbroken run, and the first boost of the next run is its bound. OTB_FG, for example, has index
// 35, which is past OTB_A at 20 and OTB_AB at 30 but below OTB_ABC at 39, so its tier is 3.
int TierOf(OneTimer boost) {
    const int index = static_cast<int>(boost);
    // The bounds have to be tested in rising order, as each test relies on the one before to have
    // taken the lower runs. A station boost added just before OTB_A stays in tier 1 without a
    // change here.
    if (index < static_cast<int>(OneTimer::OTB_A)) return 1;
    if (index < static_cast<int>(OneTimer::OTB_AB)) return 2;
    if (index < static_cast<int>(OneTimer::OTB_ABC)) return 3;
    // What is left is the trios, 39 to 41; a boost added after them would count as one too.
    return 4;
}

}  // namespace orvak
