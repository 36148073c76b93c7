#include <algorithm>
#include <cmath>
#include <numeric>

#include <fmt/format.h>

#include "Bot.h"
#include "gcorp/Companions.h"
#include "gcorp/GCorp.h"
#include "gcorp/Modules.h"
#include "particles/BulkBuy.h"

namespace orvak {
namespace {

// A purchase is weighed against the others while the G-Points held and those that come in this long cover it.
constexpr Seconds GPointReach = 60s;
// A card's keep level is saved for once the rest of the way there costs no more than the G-Points held and those that
// come in this long.
constexpr Seconds KeepReach = 600s;
// The purchases' gains are tried again at least this often, as the rest of the game moves them.
constexpr Seconds GPointsWeighedEvery = 60s;

// The level from which the next reset that clears the card leaves it be: past the Simulation Reset's, then past the
// Singularity Event's. None once no reset clears it.
std::optional<int> KeepLevel(int card, int level) {
    const CompanionCard& info = CompanionCardAt(card);
    for (const int cleared : {info.ClearedBySimulation, info.ClearedBySingularity})
        if (cleared != NeverCleared && level <= cleared) return cleared + 1;
    return {};
}

std::string CardPath(int card, std::string_view button) {
    return fmt::format("companions/card-{}/{}", card, button);
}

}  // namespace

// The first card and module, the first card at a keep level, and the rank as it doubles.
void Bot::NoticeGPoints() {
    const MM& state = mm();
    if (!companions && std::ranges::any_of(state.CL, [](int level) { return level > 0; }))
        Print("first companion"), companions = true;
    if (!modules && std::ranges::any_of(state.ModL, [](int level) { return level > 0; }))
        Print("first module"), modules = true;
    for (int card = 1; card <= CompanionCount && !kept; ++card) {
        if (state.CL[card] < 1 || KeepLevel(card, 0) == KeepLevel(card, state.CL[card])) continue;
        Print(fmt::format("companion {} kept, at level {}", card, state.CL[card]));
        kept = true;
    }
    if (state.GammaRank >= nextRankPrint) {
        Print(fmt::format("Gamma Rank {}", state.GammaRank));
        nextRankPrint = state.GammaRank * 2;
    }
}

double Bot::GPointsPerSecond() const {
    const double interval = mm().GC->GpIntervalCurrent();
    return interval > 0 ? mm().GC->TotalGpsOutput().ToDouble() / interval : 0;
}

// G-Points buy the companion cards and, from Gamma Rank 1, the modules; every one spent raises the rank, and a
// Simulation Reset takes those held. So the bot spends them all within the run:
// - A card whose keep level (the level that the next reset leaves it, 25 or 50) is within ten minutes' G-Points is
//   levelled alone until it is there: its levels below it would be lost at the reset.
// - Otherwise each card's unlock or next level, and each module's, that the G-Points held and a minute's more cover is
//   tried in the hidden game, and the one that adds the most income for its price is bought, waited for if need be.
// - What adds no income, as the cards that raise later particles or cut prices, is bought cheapest first once nothing
//   that adds any is within the minute: it still raises the rank, which opens the next cards and modules.
std::optional<Bot::Goal> Bot::GPointGoal() {
    const MM& state = mm();
    if (!state.GCorpP || !(state.GPnts > 0)) return {};
    const Companions& cards = *state.CU;
    const Modules& modules = *state.Mods;
    const int bulk = state.BB->BBval;
    const BD held = state.GPnts;
    const double perSecond = GPointsPerSecond();
    const auto offer = [this](const std::string& target) -> std::optional<Goal> {
        if (GivenUp(target)) return {};
        return GoalOf(target);
    };

    std::optional<int> saving;
    BD restToKeep;
    for (int card = 1; card <= CompanionCount; ++card) {
        const int level = state.CL[card];
        const std::optional<int> keep = level >= 1 ? KeepLevel(card, level) : std::nullopt;
        if (!keep || *keep > cards.MaxLevel(card) || GivenUp(CardPath(card, "buy"))) continue;
        const BD rest = cards.FinalCCost(card, *keep - level);
        if (rest <= held + BD(perSecond * KeepReach.count()) && (!saving || rest < restToKeep))
            saving = card, restToKeep = rest;
    }
    if (saving) {
        if (trace && savingFor != saving)
            fmt::print(stderr, "\t\tG-Points saved for card {}'s level {}, {:.3g} away\n", *saving,
                       *KeepLevel(*saving, state.CL[*saving]), restToKeep.ToDouble());
        savingFor = saving;
        if (held >= cards.FinalCCost(*saving, bulk)) return offer(CardPath(*saving, "buy"));
        return {};
    }
    savingFor.reset();

    struct Buy {
        std::string Target;
        BD Price;
        GameState After;
    };
    std::vector<Buy> buys;
    const BD reach = held + BD(perSecond * GPointReach.count());
    for (int card = 1; card <= CompanionCount; ++card) {
        const int level = state.CL[card];
        if (level == 0 && state.GammaRank < cards.Tuning().Cards[card].GPRankReq) continue;
        if (cards.Delta(card) < 1) continue;
        const std::string target = CardPath(card, level == 0 ? "lock/unlock" : "buy");
        const BD price = cards.FinalCCost(card, bulk);
        if (price > reach || GivenUp(target)) continue;
        GameState after(mm().State());
        after.CL[card] += level == 0 ? 1 : std::min(bulk, cards.Delta(card));
        buys.push_back({target, price, std::move(after)});
    }
    for (int module = FirstModule; module <= LastModule && state.GammaRank >= 1; ++module) {
        const std::string target = fmt::format("modules/module-{:02}/buy", module);
        const BD price = modules.ModuleCost(module);
        if (modules.ModDelta(module) < 1 || price > reach || GivenUp(target)) continue;
        GameState after(mm().State());
        ++after.ModL[module];
        buys.push_back({target, price, std::move(after)});
    }
    if (buys.empty()) return {};

    // Tried again when the purchases on offer change, and now and then.
    std::vector<std::string> targets;
    for (const Buy& buy : buys) targets.push_back(buy.Target);
    const auto sum = [](const auto& levels) { return std::accumulate(levels.begin(), levels.end(), 0); };
    const std::pair<int, int> levels{sum(state.CL), sum(state.ModL)};
    if (targets != gPointTargets || levels != gPointLevels
        || session.Played() >= gPointsWeighedAt + GPointsWeighedEvery) {
        gPointTargets = std::move(targets), gPointLevels = levels, gPointsWeighedAt = session.Played();
        std::vector<GameState> states{mm().State()};
        for (const Buy& buy : buys) states.push_back(buy.After);
        const std::vector<double> incomes = appraiser.Incomes(states);
        gPointGains.clear();
        for (std::size_t i = 0; i < buys.size(); ++i) {
            const double gain =
                incomes[0] > 0 && incomes[i + 1] > incomes[0] * (1 + 1e-9) ? std::log(incomes[i + 1] / incomes[0]) : 0;
            gPointGains[buys[i].Target] = gain;
            if (trace && gain > 0)
                fmt::print(stderr, "\t\t{} adds {:.3g} % for {:.3g} G-Points\n", buys[i].Target, std::expm1(gain) * 100,
                           buys[i].Price.ToDouble());
        }
    }
    const Buy* best = nullptr;
    double most = 0;
    for (const Buy& buy : buys) {
        const auto gain = gPointGains.find(buy.Target);
        if (gain == gPointGains.end() || gain->second <= 0) continue;
        const double perPoint = gain->second / std::max(buy.Price.ToDouble(), 1e-9);
        if (!best || perPoint > most) best = &buy, most = perPoint;
    }
    if (best) return held >= best->Price ? offer(best->Target) : std::nullopt;
    const auto cheapest = std::ranges::min_element(buys, {}, [](const Buy& buy) { return buy.Price.ToDouble(); });
    return held >= cheapest->Price ? offer(cheapest->Target) : std::nullopt;
}

}  // namespace orvak
