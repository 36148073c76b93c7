#include "Appraiser.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "loop/StartGameSetter.h"
#include "particles/Market.h"
#include "particles/Producer.h"
#include "reset/ResetSimulation.h"
#include "save/SaveSystem.h"
#include "singularity/PerksSingularity.h"
#include "ui/ButtonRecoloring.h"
#include "ui/BuyLines.h"

namespace orvak {
namespace {

double CashPerSecond(const MM& mm) {
    const double income = mm.MarketMan->CashPerSecCalculation().ToDouble();
    return std::isfinite(income) ? income : 0;
}

// Whether a line's purchase went through. A price far below the cubes at hand takes nothing a big number shows, as
// the first milestones' few cubes do once a reset pays 1e17, so the cubes alone can't tell: what was bought is owned
// now, or its next level costs more.
bool Took(const BuyLine& line, const BD& currencyBefore, const BD& priceBefore) {
    return *line.Currency < currencyBefore || line.Owned() || !(line.Price(1) == priceBefore);
}

// A particle's output a second, its producer ticked on the state as it stands.
double OutputPerSecond(MM& mm, Particle particle) {
    Producer& producer = *mm.Producers[particle];
    producer.OutputTick();
    const double output = producer.OutputPerSec.ToDouble();
    return std::isfinite(output) ? output : 0;
}

// Every particle's output ticked on the state as it stands, as one step of the recomputation ticks them: what they
// all read is worked out once.
void TickOutputs(MM& mm) {
    mm.Step.Begin();
    for (const Particle particle : EveryParticle) mm.Producers[particle]->OutputTick();
    mm.Step.End();
}

// What a load works out of a state, without showing it: the perks counted, what the features keep beside the state,
// every output cleared, and the bonuses and outputs worked out again from the cleared ones.
void WorkOut(MM& mm) {
    mm.Hooks.Loaded.Run(LoadPhase::PerkCounts, LoadPhase::Derived);
    mm.Hooks.Loaded.Run(LoadPhase::ClearOutputs, LoadPhase::Outputs);
}

// A reset's plan stops buying infinity rows after this many, which is more than a reset's Data Cubes pay for.
constexpr int MostInfinityBuys = 400;

}  // namespace

Appraiser::Hidden::Hidden() {
    // Out of sight, so that what only a player would see is left undone.
    game.GetScene().Root().Hide();
    game.GetMM().State() = {};
    game.GetMM().SS->CheckEverythingOnLoad();
}

Appraiser::Appraiser() {
    loaded.emplace(Loaded{.AsLoaded = game.GetMM().State(), .Computed = game.GetMM().Computed.Take()});
}

void Appraiser::CheckEachPutBack() {
    checking = true;
    wholeLoads = std::make_unique<Hidden>();
    // Both games run the recomputation's every pass, and stop at one that moves a figure once they had settled.
    game.GetMM().SGS->EveryPass = wholeLoads->game.GetMM().SGS->EveryPass = true;
}

MM& Appraiser::Load(const GameState& state) {
    MM& mm = game.GetMM();
    // What the last load or purchase started waits for frames that never come.
    game.GetScene().StopAllRoutines();
    // The state that the game last loaded, with what was tried on it since put back: the features showed it then, and
    // the bonuses and outputs that a purchase changed are put back as the load left them.
    const bool ofBatch = batch == &state;
    if (loaded && ((ofBatch && loaded->Batch == &state) || loaded->Asked == state)) {
        if (ofBatch) loaded->Batch = &state;
        mm.State() = loaded->AsLoaded;
        if (!checking) {
            mm.Computed.PutBack(loaded->Computed);
            return mm;
        }
        // From any state the recomputation settles in its three passes, so it gives what the whole load gave.
        mm.SGS->UpdateVitalThings();
        const std::vector<std::size_t> differing = mm.Computed.Differing(loaded->Computed);
        if (!(mm.State() == loaded->AsLoaded) || !differing.empty())
            throw std::runtime_error(
                fmt::format("a state put back is not what its recomputation gives: the state {}, "
                            "the kept fields numbered {}",
                            mm.State() == loaded->AsLoaded ? "alike" : "different", fmt::join(differing, ", ")));
        return mm;
    }
    // A new state takes the load's work on figures alone: the screens that would show it are out of sight.
    mm.State() = state;
    WorkOut(mm);
    if (checking) CompareWithWholeLoad(state);
    // Made in its place: a state is large, and a temporary would copy it twice more.
    loaded.emplace(state, mm.State(), mm.Computed.Take(), ofBatch ? &state : nullptr);
    return mm;
}

void Appraiser::CompareWithWholeLoad(const GameState& state) {
    MM& kept = game.GetMM();
    MM& whole = wholeLoads->game.GetMM();
    whole.State() = state;
    whole.SS->CheckEverythingOnLoad();
    // A whole load also starts a session, which takes the device's time and the session's records, and does what the
    // hidden game's own clock and a start's one-time checks have fallen due, as the daily rollover or a gift: those
    // change the state, and may change the figures with it, so such a state is only counted.
    GameState asKept = kept.State();
    asKept.TimeFromDevice = whole.TimeFromDevice;
    asKept.MaxStg = whole.MaxStg;
    asKept.MaxC = whole.MaxC;
    asKept.MaxDtg = whole.MaxDtg;
    asKept.MaxSE = whole.MaxSE;
    if (!(whole.State() == asKept)) {
        ++compared.Apart;
        return;
    }
    ++compared.Alike;
    std::vector<std::size_t> prices;
    const std::deque<BuyLine>& lines = kept.Lines->All();
    for (std::size_t line = 0; line < lines.size(); ++line)
        if (!(lines[line].Price(1) == whole.Lines->All()[line].Price(1))) prices.push_back(line);
    const std::vector<std::size_t> differing = whole.Computed.Differing(kept.Computed.Take());
    if (!differing.empty() || !prices.empty())
        throw std::runtime_error(
            fmt::format("a new state worked out in the kept game is not what a whole load makes of it: the kept fields "
                        "numbered {}, the prices of the lines numbered {}",
                        fmt::join(differing, ", "), fmt::join(prices, ", ")));
}

Appraiser::Known& Appraiser::KnownOf(const GameState& state) {
    if (!known || !(known->State == state)) known.emplace(state);
    return *known;
}

double Appraiser::Income(const GameState& state) {
    Known& figures = KnownOf(state);
    if (!figures.Income) figures.Income = CashPerSecond(Load(state));
    return *figures.Income;
}

std::vector<double> Appraiser::IncomesAsLoaded(std::span<const GameState> states) {
    std::vector<double> incomes(states.size());
    for (std::size_t i = 0; i < states.size(); ++i) incomes[i] = Income(states[i]);
    return incomes;
}

std::vector<double> Appraiser::IncomesWith(const GameState& state, std::span<const Change> changes) {
    const Batch one(*this, state);
    std::vector<double> incomes;
    for (const Change& change : changes) {
        MM& mm = Load(state);
        change(mm.State());
        mm.SGS->UpdateVitalThings();
        incomes.push_back(CashPerSecond(mm));
    }
    return incomes;
}

double Appraiser::IncomeAfterBuying(const GameState& state, std::size_t line) {
    return AfterBuyingOne(state, line, {}).Income;
}

Appraiser::AfterBuying Appraiser::AfterBuyingOne(const GameState& state, std::size_t line,
                                                 std::optional<Particle> outputOf) {
    MM& mm = Load(state);
    const BuyLine& bought = mm.Lines->All()[line];
    const bool paidInCash = bought.Currency == &mm.Cash_Amt;
    if (paidInCash) mm.Cash_Amt = bought.Price(1);
    for (const Particle particle : EveryParticle)
        if (bought.Currency == &mm.Amt[particle]) mm.Amt[particle] = bought.Price(1);
    bought.Buy(1);
    const auto otherLoad = [&](double income) {
        return AfterBuying{.Income = income,
                           .Output = outputOf ? std::optional(Output(state, *outputOf, line)) : std::nullopt};
    };
    // The Ouroboros's shares raise bonuses that the game works out again at its recomputation, as a load does.
    if (bought.Group == Tints::Ouroboros) {
        MM& after = Load(GameState(mm.State()));
        TickOutputs(after);
        return otherLoad(CashPerSecond(after));
    }
    // A facility's bonus, and an infinity row's, reaches the particles' outputs at their next tick.
    if (bought.Group == Tints::Facilities || bought.Group == Tints::Infinity) {
        TickOutputs(mm);
        return otherLoad(CashPerSecond(mm));
    }
    const double income = CashPerSecond(mm);
    // Output buys the level the same way, with the Cash at its price and nothing else, and reading the income changes
    // nothing: the particle is read from this load. A line paid otherwise is bought there with what the state holds.
    if (!outputOf || !paidInCash) return otherLoad(income);
    return {.Income = income, .Output = OutputPerSecond(mm, *outputOf)};
}

double Appraiser::Output(const GameState& state, Particle particle, std::optional<std::size_t> line) {
    std::optional<double>* known = line ? nullptr : &KnownOf(state).Outputs[particle];
    if (known && *known) return **known;
    MM& mm = Load(state);
    if (line) {
        const BuyLine& bought = mm.Lines->All()[*line];
        if (bought.Currency == &mm.Cash_Amt) mm.Cash_Amt = bought.Price(1);
        bought.Buy(1);
    }
    const double output = OutputPerSecond(mm, particle);
    if (known) *known = output;
    return output;
}

std::vector<double> Appraiser::Outputs(const GameState& state, std::span<const OutputAsked> asked) {
    const Batch one(*this, state);
    std::vector<double> outputs(asked.size());
    for (std::size_t i = 0; i < asked.size(); ++i) outputs[i] = Output(state, asked[i].Of, asked[i].Line);
    return outputs;
}

std::vector<double> Appraiser::IncomesAfterBuying(const GameState& state, std::span<const std::size_t> lines) {
    const Batch one(*this, state);
    std::vector<double> incomes(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) incomes[i] = IncomeAfterBuying(state, lines[i]);
    return incomes;
}

std::vector<Appraiser::AfterBuying> Appraiser::AfterBuyingEach(const GameState& state,
                                                               std::span<const std::size_t> lines,
                                                               std::span<const std::optional<Particle>> outputsOf) {
    const Batch one(*this, state);
    std::vector<AfterBuying> after(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) after[i] = AfterBuyingOne(state, lines[i], outputsOf[i]);
    return after;
}

std::vector<double> Appraiser::Incomes(std::span<const GameState> states) {
    std::vector<double> incomes(states.size());
    for (std::size_t i = 0; i < states.size(); ++i) {
        MM& mm = Load(states[i]);
        TickOutputs(mm);
        incomes[i] = CashPerSecond(mm);
    }
    return incomes;
}

std::vector<double> Appraiser::IncomesWithPerks(const GameState& run, const MM& owner, std::span<const Perk> perks) {
    std::vector<double> incomes;
    for (std::size_t tried = 0; tried <= perks.size(); ++tried) {
        MM& mm = Load(run);
        for (const PerkRow& row : PerkRows())
            if (bool* flag = OwnedFlag(mm, row.Id)) *flag = Owns(owner, row.Id);
        mm.InfPLvl = owner.InfPLvl;
        // The perks' counters and what they feed are worked out as a load does.
        WorkOut(mm);
        loaded.reset();
        if (tried > 0) {
            mm.ChargedPrisms = 1;
            if (!mm.PS->Purchase(perks[tried - 1])) {
                incomes.push_back(0);
                continue;
            }
        }
        TickOutputs(mm);
        incomes.push_back(CashPerSecond(mm));
    }
    return incomes;
}

Appraiser::ResetPlan Appraiser::AfterReset(const GameState& state) {
    MM& mm = Load(state);
    mm.DC_Amt += mm.RS->DCToGain();
    ResetPlan plan;
    const std::deque<BuyLine>& lines = mm.Lines->All();
    for (;;) {
        std::optional<std::size_t> cheapest;
        for (std::size_t line = 0; line < lines.size(); ++line) {
            if (lines[line].Group != Tints::DCMilestones || !lines[line].CanAfford(1)) continue;
            if (!cheapest || lines[line].Price(1) < lines[*cheapest].Price(1)) cheapest = line;
        }
        if (!cheapest) break;
        const BD before = mm.DC_Amt, price = lines[*cheapest].Price(1);
        lines[*cheapest].Buy(1);
        if (!Took(lines[*cheapest], before, price)) break;
        plan.Buys.push_back(*cheapest);
    }
    // What is left buys infinity rows, the cheapest first, once the tab is open.
    std::vector<bool> refused(lines.size());
    for (int buys = 0; mm.IUDCInfP && buys < MostInfinityBuys; ++buys) {
        std::optional<std::size_t> cheapest;
        for (std::size_t line = 0; line < lines.size(); ++line) {
            if (lines[line].Group != Tints::Infinity || refused[line] || !lines[line].CanAfford(1)) continue;
            if (!cheapest || lines[line].Price(1) < lines[*cheapest].Price(1)) cheapest = line;
        }
        if (!cheapest) break;
        const BD before = mm.DC_Amt, price = lines[*cheapest].Price(1);
        lines[*cheapest].Buy(1);
        if (!Took(lines[*cheapest], before, price)) {
            refused[*cheapest] = true;  // covered, or not for sale
            continue;
        }
        plan.Buys.push_back(*cheapest);
    }
    // Most milestones reach the outputs at the clock's next recomputation, which a load does at once; the infinity
    // rows at the particles' next tick.
    MM& after = Load(GameState(mm.State()));
    TickOutputs(after);
    plan.Income = CashPerSecond(after);
    return plan;
}

}  // namespace orvak
