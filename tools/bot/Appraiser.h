#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "app/Game.h"
#include "harness/FakePlatform.h"
#include "singularity/PerkTable.h"

namespace orvak {

// A second game, out of sight, in which the bot tries a purchase on a copy of its state to see what it would earn.
// Nothing done here reaches the game being played.
class Appraiser {
public:
    Appraiser();

    // Cash a second with the state as it is, and after one more level of the buy line numbered so in BuyLines.
    double Income(const GameState& state);
    double IncomeAfterBuying(const GameState& state, std::size_t line);

    // The same for each of the lines, in their order. The state is loaded once, and put back before each line.
    std::vector<double> IncomesAfterBuying(const GameState& state, std::span<const std::size_t> lines);

    // The same, and for a line with a particle named beside it, that particle's output a second after the level too,
    // as Output gives it: where the purchase leaves both to be read from one load, it is loaded once.
    struct AfterBuying {
        double Income = 0;
        std::optional<double> Output;
    };
    std::vector<AfterBuying> AfterBuyingEach(const GameState& state, std::span<const std::size_t> lines,
                                             std::span<const std::optional<Particle>> outputsOf);

    // Cash a second at a run's state with the perks that `owner` holds, and with each of the perks bought on top, in
    // their order: the first number is without any of them. The run may be an earlier one, as a new universe earns
    // next to nothing at first.
    std::vector<double> IncomesWithPerks(const GameState& run, const MM& owner, std::span<const Perk> perks);

    // The state as a load of it works out every bonus and output, with no tick to wait for.
    const MM& Settled(const GameState& state) { return Load(state); }
    // Cash a second in each of the states, in their order, each loaded as a save is and the particles' outputs worked
    // out once: for purchases that are tried as what they change in the state, rather than through their buy lines.
    std::vector<double> Incomes(std::span<const GameState> states);

    // Cash a second in each of the states, in their order, each loaded as a save is and read at once, as Income does.
    std::vector<double> IncomesAsLoaded(std::span<const GameState> states);

    // Cash a second with each change made to the state, in their order, read at once as Income does: for a purchase
    // that a load of the state only shows (a shop's level), so that the bonuses and outputs are all it changes. The
    // state is loaded once, and each change made to it as the load left it.
    using Change = std::function<void(GameState&)>;
    std::vector<double> IncomesWith(const GameState& state, std::span<const Change> changes);

    // A particle's output a second with the state as it is, or after one more level of that line.
    double Output(const GameState& state, Particle particle, std::optional<std::size_t> line = {});

    // The same for each pair of a particle and a line, in their order, the state put back as IncomesAfterBuying does.
    struct OutputAsked {
        Particle Of;
        std::optional<std::size_t> Line;
    };
    std::vector<double> Outputs(const GameState& state, std::span<const OutputAsked> asked);

    struct ResetPlan {
        double Income = 0;              // with the milestones and infinity rows, at this run's levels
        std::vector<std::size_t> Buys;  // their buy lines, in the order bought
    };

    // A reset now, and the cheapest milestones bought with what it pays, one after another while any is affordable;
    // then the cheapest infinity rows with the rest.
    ResetPlan AfterReset(const GameState& state);

    // From now on each state put back is also worked out again, and what that gives compared with what was put back,
    // the state and every field the recomputation writes; and each new state is loaded whole in a second game as well,
    // and compared with what the kept game made of it, those and every buy line's price: a difference throws. Both
    // games run every pass of each recomputation, past the one that settled it, and a pass that moves a figure after
    // that throws too.
    void CheckEachPutBack();
    // How many new states were compared so, and how many a whole load moved on by the hidden game's own clock.
    struct WholeLoadsCompared {
        int Alike = 0, Apart = 0;
    };
    WholeLoadsCompared Compared() const { return compared; }

private:
    MM& Load(const GameState& state);
    AfterBuying AfterBuyingOne(const GameState& state, std::size_t line, std::optional<Particle> outputOf);

    // What a load of the state last asked about gives at once, with nothing bought: a load is most of the work, and
    // the bot asks about the same state many times between two purchases. A load works out everything from the state
    // alone, so the same state gives the same figures.
    struct Known {
        GameState State;
        std::optional<double> Income;
        PerParticle<std::optional<double>> Outputs;
    };
    Known& KnownOf(const GameState& state);

    // A game of the appraiser's own, out of sight: a new game loaded whole once, which then takes each new state
    // through the load's work on figures alone.
    struct Hidden {
        Hidden();
        FakePlatform machine;
        Game game{machine};
    };
    Hidden hidden;
    Game& game = hidden.game;
    std::optional<Known> known;
    // The state last loaded, as asked and as the load left it, with what the load worked out of it beside the state.
    // Asked about it again, the game puts both back, and leaves what the features showed of it as it was.
    struct Loaded {
        GameState Asked, AsLoaded;
        Recomputed::Copy Computed;
        const GameState* Batch = nullptr;  // the batch's state, once it was found to be the one asked
    };
    std::optional<Loaded> loaded;
    bool checking = false;
    // While checking, a second game that loads each new state whole, as a save is loaded, to compare with the kept one.
    std::unique_ptr<Hidden> wholeLoads;
    WholeLoadsCompared compared;
    void CompareWithWholeLoad(const GameState& state);

    // A batch asks about one state, an object that nothing changes while the batch runs: it is compared with the
    // state last loaded at its first line alone.
    class Batch {
    public:
        Batch(Appraiser& appraiser, const GameState& state) : appraiser(appraiser) { appraiser.batch = &state; }
        ~Batch() {
            appraiser.batch = nullptr;
            if (appraiser.loaded) appraiser.loaded->Batch = nullptr;
        }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Appraiser& appraiser;
    };
    const GameState* batch = nullptr;
};

}  // namespace orvak
