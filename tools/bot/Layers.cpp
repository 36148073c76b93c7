#include "Layers.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "progression/OpeningLevels.h"

namespace orvak {
namespace {

struct Layer {
    std::string_view Name;
    bool (*Opens)(const MM&);
    // The screens of its purchases: the first part of their buttons' paths, or the first two for a particle's lines.
    std::array<std::string_view, 3> Screens;
};

template <Particle P>
bool Has(const MM& mm) {
    return mm.Unlocked[P];
}

// clang-format off
constexpr Layer Table[] = {
    {"Beta", Has<Particle::Beta>, {"main/beta"}},
    {"the Laboratory", [](const MM& mm) { return mm.LabP; }, {"lab"}},
    {"the crystal shop", [](const MM& mm) { return mm.L2UpgAdsPremP; }, {"crystals", "premium"}},
    {"the token shop", [](const MM& mm) { return mm.L2UpgAdsPremP; }, {"tokens", "bot-hub"}},
    {"automation", [](const MM& mm) { return mm.L3AutoExCenChestsP; }, {"automation"}},
    {"the research", [](const MM& mm) { return mm.PlayerLevel >= OpensAt.Upgrades; }, {"research"}},
    {"Data Cube milestones", [](const MM& mm) { return mm.ResetSimP; }, {"data-cubes", "reset-simulation"}},
    {"Ceti", Has<Particle::Ceti>, {"main/ceti"}},
    {"the Egetuarium", [](const MM& mm) { return mm.EgeP; }, {"egetuarium"}},
    {"the Archive", [](const MM& mm) { return mm.ArchiveP; }, {"archive"}},
    {"Delta", Has<Particle::Delta>, {"main/delta"}},
    {"the infinity upgrades", [](const MM& mm) { return mm.IUDCInfP; }, {"data-cubes/infinity"}},
    {"the Singularity", [](const MM& mm) { return mm.SingularityP; }, {"perform-singularity"}},
    {"the perk tree", [](const MM& mm) { return mm.TotalSEsDone > 0; }, {"perks", "perk"}},
    {"the vortex vault", [](const MM& mm) { return mm.TotalSEsDone > 0; }, {"vortex-vault"}},
    {"the Singularity items", [](const MM& mm) { return mm.TotalSEsDone > 0; }, {"singularity-items"}},
    {"Epsilon", Has<Particle::Epsilon>, {"main/epsilon"}},
    {"the City of Tomorrow", [](const MM& mm) { return mm.CoTP; }, {"city"}},
    {"Fenix", Has<Particle::Fenix>, {"main/fenix"}},
    {"the Fenix Institute", [](const MM& mm) { return mm.InstP; }, {"institute"}},
    {"Gamma", Has<Particle::Gamma>, {"main/gamma"}},
    {"the Gamma Corporation", [](const MM& mm) { return mm.GCorpP; }, {"gcorp"}},
    {"the companions", [](const MM& mm) { return mm.GCorpP; }, {"companions", "gp-shop"}},
    {"the modules", [](const MM& mm) { return mm.GCorpP && mm.GammaRank >= 1; }, {"modules"}},
    {"Helion", Has<Particle::Helion>, {"main/helion"}},
    {"Corvus", [](const MM& mm) { return mm.CorvusP; }, {"corvus", "corvus-projects"}},
    {"Ixion", Has<Particle::Ixion>, {"main/ixion"}},
    {"Tiberius", [](const MM& mm) { return mm.TiberiusP; }, {"tiberius", "tiberius-division"}},
    {"Juno", Has<Particle::Juno>, {"main/juno"}},
    {"the Ouroboros", [](const MM& mm) { return mm.OuroborosP; }, {"ouroboros"}},
    {"the talents", [](const MM& mm) { return mm.TalentsP; }, {"talents"}},
    {"the hauler mine", [](const MM& mm) { return mm.haulerMineUnlocked; }, {"hauler-mine"}},
};
// clang-format on

// Whether the path starts with the screen, at a step of the path.
bool OnScreen(std::string_view path, std::string_view screen) {
    return !screen.empty() && path.starts_with(screen) && (path.size() == screen.size() || path[screen.size()] == '/');
}

// Long enough for the outputs that a purchase raises to reach the market, too short for much else to happen.
constexpr Seconds WeighAfter = 5s;

double Days(Seconds clock) {
    return clock / 24h;
}

}  // namespace

Layers::Layers(std::FILE* out) : out(out), seen(std::size(Table)) {}

void Layers::Notice(const MM& mm, Seconds clock) {
    for (std::size_t layer = 0; layer < seen.size(); ++layer) {
        if (seen[layer].Opened || !Table[layer].Opens(mm)) continue;
        seen[layer].Opened = clock;
        fmt::print(out, "{:.0f}\topens {}\n", clock.count(), Table[layer].Name);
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

void Layers::Used(std::size_t layer, Seconds clock, double incomeBefore) {
    seen[layer].Used = clock, seen[layer].IncomeBefore = incomeBefore;
    fmt::print(out, "{:.0f}\tuses {}\n", clock.count(), Table[layer].Name);
}

bool Layers::Weighing(Seconds clock) const {
    return std::ranges::any_of(
        seen, [&](const Seen& it) { return it.Used && !it.Weighed && clock >= *it.Used + WeighAfter; });
}

void Layers::Weigh(Seconds clock, double income) {
    for (Seen& it : seen) {
        if (!it.Used || it.Weighed || clock < *it.Used + WeighAfter) continue;
        it.Weighed = true;
        it.Gain = it.IncomeBefore > 0 ? income / it.IncomeBefore : 0;
    }
}

void Layers::Summary() const {
    fmt::print(out, "layer\topens on day\tfirst used on day\tthe income five seconds after its first purchase\n");
    for (std::size_t layer = 0; layer < seen.size(); ++layer) {
        const Seen& it = seen[layer];
        const auto day = [](const std::optional<Seconds>& at) {
            return at ? fmt::format("{:.2f}", Days(*at) + 1) : std::string("-");
        };
        const std::string gain = it.Gain > 0 ? fmt::format("x{:.3g}", it.Gain) : "-";
        fmt::print(out, "{}\t{}\t{}\t{}\n", Table[layer].Name, day(it.Opened), day(it.Used), gain);
    }
}

}  // namespace orvak
