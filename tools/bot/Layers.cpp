#include "Layers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "gcorp/GCorp.h"
#include "particles/Market.h"
#include "particles/Producer.h"
#include "progression/OpeningLevels.h"
#include "singularity/Singularity.h"

namespace orvak {
namespace {

// What the player watches move as a layer's first purchase is made: the Cash a second for what raises the income, a
// particle's output for a particle's own levels and for the facilities that raise a particle other than Alpha, the one
// of those that moved most for a layer whose purchases each raise a figure of their own, and nothing for what by its
// rules moves no figure at once.
struct Figure {
    enum class Kind { Cash, Output, GPoints, SingularityCubes, MovedMost, Nothing } Is = Kind::Cash;
    Particle Of = Particle::Alpha;
};

constexpr Figure CashASecond{};
constexpr Figure OutputOf(Particle particle) {
    return {Figure::Kind::Output, particle};
}
constexpr Figure GPointsASecond{Figure::Kind::GPoints};
constexpr Figure CubesOfTheEvent{Figure::Kind::SingularityCubes};
constexpr Figure MovedMost{Figure::Kind::MovedMost};
constexpr Figure Nothing{Figure::Kind::Nothing};

// What a layer waits for, in the game's order: a particle (its own, or the one that pays for it) and a player level.
// One layer's gate comes before another's if it is no later in either.
struct Gate {
    Particle After = Particle::Alpha;
    int Level = 0;
};

struct Layer {
    std::string_view Name;
    bool (*Opens)(const MM&);
    // The screens of its purchases: the first part of their buttons' paths, or the first two for a particle's lines.
    std::array<std::string_view, 3> Screens;
    Gate Gated;
    Figure Watched = CashASecond;
    // For a use that takes away what was bought before it, which the count of purchases can't show: whether it is made.
    bool (*UsedOnce)(const MM&) = nullptr;
};

template <Particle P>
bool Has(const MM& mm) {
    return mm.Unlocked[P];
}

bool EventDone(const MM& mm) {
    return mm.TotalSEsDone > 0;
}

using enum Particle;
constexpr int GrowthTabLevel = 5000;  // the token shop's growth tab, the hauler mine's way in

// The Egetuarium's artifacts move nothing until they are traded, so its first purchase shows what a player sees on
// opening it. The Archive's and the Institute's lines raise Beta's and Ceti's output, as the Laboratory's raise
// Alpha's, which is sold for Cash. An automation buys what the player would have bought, and saves taps rather than
// moving a figure. The event takes the run and pays in prisms, which the perk tree spends as the new universe begins,
// with no income yet to raise: the new universe's pace is their measure. An item is claimed, not bought, and the first
// ones open features (the first the automations' switches, the third the vortex vault). The G-Point shop's first card,
// the cheapest of three that add no income, raises Ceti's output. Corvus's first extractions raise the Singularity
// Cubes that the next event pays (and the G-Points, by less), not the income; the colony's first emblems raise
// Epsilon's output the most of the four particles they raise. The other layers past the first days are weighed by the
// Cash a second until a run that reaches them says better. Each talent names the outputs it raises, and a new one is
// weighed by whichever of them, or the Cash a second, it moved most.
// clang-format off
constexpr Layer Table[] = {
    {"the crystal shop", [](const MM& mm) { return mm.L2UpgAdsPremP; }, {"crystals", "premium"}, {Alpha, OpensAt.Upgrades}},
    {"the token shop", [](const MM& mm) { return mm.L2UpgAdsPremP; }, {"tokens", "bot-hub"}, {Alpha, OpensAt.Upgrades}},
    {"the research", [](const MM& mm) { return mm.PlayerLevel >= OpensAt.Upgrades; }, {"research"}, {Alpha, OpensAt.Upgrades}},
    {"automation", [](const MM& mm) { return mm.L3AutoExCenChestsP; }, {"automation"}, {Alpha, OpensAt.Automations},
     Nothing},
    {"Beta", Has<Beta>, {"main/beta"}, {Beta}, OutputOf(Beta)},
    {"the Laboratory", [](const MM& mm) { return mm.LabP; }, {"lab"}, {Beta}},
    {"Data Cube milestones", [](const MM& mm) { return mm.ResetSimP; }, {"data-cubes", "reset-simulation"},
     {Alpha, OpensAt.ResetSim}},
    {"the Egetuarium", [](const MM& mm) { return mm.EgeP; }, {"egetuarium"}, {Alpha, OpensAt.Egetuarium}},
    {"Ceti", Has<Ceti>, {"main/ceti"}, {Ceti}, OutputOf(Ceti)},
    {"the Archive", [](const MM& mm) { return mm.ArchiveP; }, {"archive"}, {Ceti}, OutputOf(Beta)},
    {"Delta", Has<Delta>, {"main/delta"}, {Delta}, OutputOf(Delta)},
    {"the infinity upgrades", [](const MM& mm) { return mm.IUDCInfP; }, {"data-cubes/infinity"},
     {Beta, OpensAt.ResetSim}},
    {"the Singularity", [](const MM& mm) { return mm.SingularityP; }, {"perform-singularity"},
     {Alpha, OpensAt.Singularity}, Nothing, EventDone},
    {"the perk tree", EventDone, {"perks", "perk"}, {Alpha, OpensAt.Singularity}, Nothing},
    {"the vortex vault", [](const MM& mm) { return mm.Sing->vortexVaultUnlocked(); }, {"vortex-vault"},
     {Alpha, OpensAt.Singularity}},
    {"the Singularity items", EventDone, {"singularity-items"}, {Alpha, OpensAt.Singularity}, Nothing},
    {"Epsilon", Has<Epsilon>, {"main/epsilon"}, {Epsilon}, OutputOf(Epsilon)},
    {"the City of Tomorrow", [](const MM& mm) { return mm.CoTP; }, {"city"}, {Epsilon}},
    {"Fenix", Has<Fenix>, {"main/fenix"}, {Fenix}, OutputOf(Fenix)},
    {"the Fenix Institute", [](const MM& mm) { return mm.InstP; }, {"institute"}, {Fenix}, OutputOf(Ceti)},
    {"Gamma", Has<Gamma>, {"main/gamma"}, {Gamma}, OutputOf(Gamma)},
    {"the Gamma Corporation", [](const MM& mm) { return mm.GCorpP; }, {"gcorp"}, {Gamma}, GPointsASecond},
    {"the companions", [](const MM& mm) { return mm.GCorpP; }, {"companions", "gp-shop"}, {Gamma},
     OutputOf(Ceti)},
    {"the modules", [](const MM& mm) { return mm.GCorpP && mm.GammaRank >= 1; }, {"modules"}, {Gamma}},
    {"Helion", Has<Helion>, {"main/helion"}, {Helion}, OutputOf(Helion)},
    {"Corvus", [](const MM& mm) { return mm.CorvusP; }, {"corvus", "corvus-projects"}, {Helion},
     CubesOfTheEvent},
    {"Ixion", Has<Ixion>, {"main/ixion"}, {Ixion}, OutputOf(Ixion)},
    {"Tiberius", [](const MM& mm) { return mm.TiberiusP; }, {"tiberius", "tiberius-division"}, {Ixion},
     OutputOf(Epsilon)},
    {"Juno", Has<Juno>, {"main/juno"}, {Juno}, OutputOf(Juno)},
    {"the Ouroboros", [](const MM& mm) { return mm.OuroborosP; }, {"ouroboros"}, {Juno}},
    {"the talents", [](const MM& mm) { return mm.TalentsP; }, {"talents", "talent"}, {Alpha, OpensAt.Talents},
     MovedMost},
    {"the hauler mine", [](const MM& mm) { return mm.haulerMineUnlocked; }, {"hauler-mine"}, {Alpha, GrowthTabLevel}},
};
// clang-format on

double Read(Figure figure, const MM& mm) {
    double value = 0;
    switch (figure.Is) {
        case Figure::Kind::Cash: value = mm.MarketMan->CashPerSecCalculation().ToDouble(); break;
        case Figure::Kind::Output: value = mm.Producers[figure.Of]->OutputPerSec.ToDouble(); break;
        case Figure::Kind::GPoints: value = (mm.GC->TotalGpsOutput() / mm.GC->GpIntervalCurrent()).ToDouble(); break;
        case Figure::Kind::SingularityCubes: value = mm.Sing->SCToGain().ToDouble(); break;
        case Figure::Kind::MovedMost:
        case Figure::Kind::Nothing: break;
    }
    return std::isfinite(value) ? value : 0;
}

// The figures that one of the kind stands for, in the order the reading gives them.
std::vector<Figure> FiguresOf(Figure figure) {
    if (figure.Is != Figure::Kind::MovedMost) return {figure};
    std::vector<Figure> figures{CashASecond};
    for (const Particle particle : EveryParticle) figures.push_back(OutputOf(particle));
    return figures;
}

// How many times the figure grew: a figure that the purchase starts from nothing has grown beyond any ratio.
double Growth(double before, double after) {
    return before > 0 ? after / before : after > 0 ? std::numeric_limits<double>::infinity() : 0;
}

std::string NameOf(Figure figure) {
    switch (figure.Is) {
        case Figure::Kind::Cash: return "Cash a second";
        case Figure::Kind::Output: return fmt::format("{} a second", ResourceName[figure.Of]);
        case Figure::Kind::GPoints: return "G-Points a second";
        case Figure::Kind::SingularityCubes: return "Singularity Cubes of the next event";
        case Figure::Kind::MovedMost:
        case Figure::Kind::Nothing: break;
    }
    return "nothing";
}

std::string GateText(Gate gate) {
    if (gate.Level == 0) return std::string(ParticleName[gate.After]);
    if (gate.After == Alpha) return fmt::format("level {}", gate.Level);
    return fmt::format("{} and level {}", ParticleName[gate.After], gate.Level);
}

// Whether the path starts with the screen, at a step of the path.
bool OnScreen(std::string_view path, std::string_view screen) {
    return !screen.empty() && path.starts_with(screen) && (path.size() == screen.size() || path[screen.size()] == '/');
}

double Days(Seconds clock) {
    return clock / 24h;
}

}  // namespace

Layers::Layers(std::FILE* out) : out(out), seen(std::size(Table)) {}

void Layers::Notice(const MM& mm, Seconds clock, Seconds played) {
    for (std::size_t layer = 0; layer < seen.size(); ++layer) {
        const bool open = Table[layer].Opens(mm);
        if (!seen[layer].Opened && open) {
            seen[layer].Opened = clock;
            seen[layer].OpenedAtPlay = played;
            fmt::print(out, "{:.0f}\topens {}\n", clock.count(), Table[layer].Name);
        }
        // An event that takes a layer away before it was used, within a visit's play of its opening (the time away
        // between two visits not counted), left the player nothing to use: it opens when it is next open. One left
        // unused for a visit's play or more stays open from its first day.
        if (seen[layer].Opened && !seen[layer].Used && !open && played - seen[layer].OpenedAtPlay <= VisitLength) {
            seen[layer].Opened.reset();
            fmt::print(out, "{:.0f}\tcloses {}\n", clock.count(), Table[layer].Name);
        }
        if (!seen[layer].Used && Table[layer].UsedOnce && Table[layer].UsedOnce(mm)) Used(layer, clock);
    }
}

std::optional<std::size_t> Layers::FirstUse(std::string_view path) const {
    for (std::size_t layer = 0; layer < seen.size(); ++layer) {
        if (seen[layer].Used) continue;
        for (const std::string_view screen : Table[layer].Screens)
            if (OnScreen(path, screen)) return layer;
    }
    return {};
}

std::optional<Layers::Reading> Layers::Watched(std::size_t layer, const MM& mm) const {
    if (Table[layer].Watched.Is == Figure::Kind::Nothing) return {};
    Reading reading;
    for (const Figure figure : FiguresOf(Table[layer].Watched)) reading.push_back(Read(figure, mm));
    return reading;
}

void Layers::Used(std::size_t layer, Seconds clock, const Reading& before, const Reading& after) {
    const std::vector<Figure> figures = FiguresOf(Table[layer].Watched);
    Seen& it = seen[layer];
    it.Used = clock, it.Moved = NameOf(figures.front());
    for (std::size_t i = 0; i < figures.size() && i < before.size() && i < after.size(); ++i) {
        const double gain = Growth(before[i], after[i]);
        if (i == 0 || gain > it.Gain) it.Gain = gain, it.Moved = NameOf(figures[i]);
    }
    fmt::print(out, "{:.0f}\tuses {}\n", clock.count(), Table[layer].Name);
}

void Layers::Summary() const {
    fmt::print(out, "layer\topens after\topens on day\tfirst used on day\twhat its first purchase did\n");
    for (std::size_t layer = 0; layer < seen.size(); ++layer) {
        const Seen& it = seen[layer];
        const auto day = [](const std::optional<Seconds>& at) {
            return at ? fmt::format("{:.2f}", Days(*at) + 1) : std::string("-");
        };
        const std::string gain = std::isinf(it.Gain) ? it.Moved + " from 0"
                                 : it.Gain > 0       ? fmt::format("{} x{:.3g}", it.Moved, it.Gain)
                                                     : "-";
        fmt::print(out, "{}\t{}\t{}\t{}\t{}\n", Table[layer].Name, GateText(Table[layer].Gated), day(it.Opened),
                   day(it.Used), gain);
    }
}

}  // namespace orvak
