#include <cmath>

#include <fmt/format.h>

#include "Bot.h"
#include "kit/Basics.h"
#include "reset/ResetSimulation.h"
#include "singularity/SCMilestones.h"
#include "singularity/Singularity.h"
#include "singularity/SingularityDump.h"

namespace orvak {
namespace {

// Cubes held under this share of the next milestone level's price are spare: doubled at the next event, they would
// still bring that level no more than a fifth of the way, and the event's own cubes, some ten times the last's, decide
// when it comes.
constexpr double SpareShare = 0.1;
// A share poured while it adds at least this much to the income, as the logarithm of its factor; then the rest at once.
constexpr double WorthAShare = 1e-3;
// The share the bot pours at a time once the shares are open: half, so that the pots are filled by turns.
constexpr double Half = 0.5;
constexpr std::string_view HalfChoice = "vortex-vault/first-buttons/tabs/share-50";

std::string PotPath(int pot) {
    std::string name = pot == EnergyPricePot ? "energy" : NodeName(ParticleName[static_cast<Particle>(pot - 1)]);
    return "vortex-vault/pot-" + name;
}

}  // namespace

// The dump, where cubes are poured into pots for a bonus for good. Cubes come only with the events, and the bot buys
// every milestone level they cover at once, so what is left waits for the next event: it is poured once it is spare,
// under a tenth of the next level's price, and not once the next event is due. It goes into the pot that adds the most
// income, tried in the hidden game; once a particle's pot is open, the shares are unlocked and half of what is held is
// poured at a time, each half where it adds the most, until a half adds under a thousandth, and then the rest. A perk
// respec gives every cube back, and the bot takes them back at the next event with its loadout (LoadoutGoal.cpp).
std::optional<Bot::Goal> Bot::DumpGoal() {
    const MM& state = mm();
    const SingularityDump& dump = *state.SD;
    if (!dump.DumpTabOpen() || !(state.SC_Amt > 0)) return {};
    // Once the event is due, the cubes held count again in what it pays.
    if (state.RS->DCToGain() >= state.Sing->DCGoalBattery1()) return {};
    const auto offer = [this](const std::string& target) -> std::optional<Goal> {
        if (GivenUp(target)) return {};
        return GoalOf(target);
    };
    std::optional<BD> next;
    for (int milestone = 1; milestone <= SCMilestoneCount; ++milestone) {
        const SCMilestones& milestones = *state.SCM;
        if (!milestones.Unlocked(milestone) || milestones.Maxed(milestone)) continue;
        if (!next || milestones.Cost(milestone) < *next) next = milestones.Cost(milestone);
    }
    if (next && !(state.SC_Amt < *next * SpareShare)) return {};

    constexpr const char* Shares = "vortex-vault/first-buttons/lock/unlock";
    if (dump.ExtraDumps() >= 1 && !state.allocateAllDumpUnlocked) return offer(Shares);
    const bool halves = state.allocateAllDumpUnlocked && dump.ExtraDumps() >= 1;
    if (halves && dump.Fraction() != Half) return offer(std::string(HalfChoice));

    const BD poured = halves ? state.SC_Amt * Half : state.SC_Amt;
    std::vector<int> pots;
    std::vector<GameState> states{mm().State()};
    for (int pot = 0; pot < DumpPots; ++pot) {
        if (!dump.PotOpen(pot) || GivenUp(PotPath(pot) + "/all")) continue;
        GameState after(mm().State());
        (pot == EnergyPricePot ? after.EP_SCDumped : after.SCDumped[static_cast<Particle>(pot - 1)]) += poured;
        pots.push_back(pot);
        states.push_back(std::move(after));
    }
    if (pots.empty()) return {};
    const std::vector<double> incomes = appraiser.Incomes(states);
    // The energy price's pot, which every universe sells by, where none adds income yet.
    int best = pots.front();
    double most = 0;
    for (std::size_t i = 0; i < pots.size(); ++i) {
        const double gain = incomes[0] > 0 && incomes[i + 1] > 0 ? std::log(incomes[i + 1] / incomes[0]) : 0;
        if (gain > most) best = pots[i], most = gain;
    }
    if (trace)
        fmt::print(stderr, "\t\tpours {:.3g} of {:.3g} cubes into {}, for {:.3g} %\n", poured.ToDouble(),
                   state.SC_Amt.ToDouble(), PotPath(best), std::expm1(most) * 100);
    return offer(PotPath(best) + (halves && most >= WorthAShare ? "/share" : "/all"));
}

}  // namespace orvak
