#include "tuning/Production.h"

#include "tuning/Unlocks.h"

namespace orvak::tuning {
namespace {

// Every hundredth level raises a line's price to this power.
constexpr double Steepening = 1.02;

// How a line grows: the share of its base that a level adds, and its prices.
struct Pace {
    double Gain;
    double StartCost;
    double Multiplier;
};

// A particle's stats, from the cheap one, which is meant to reach hundreds of levels, to the dearest.
constexpr Pace Cheap{.Gain = 0.25, .StartCost = 5, .Multiplier = 1.1};
constexpr Pace Steady{.Gain = 0.1, .StartCost = 10, .Multiplier = 1.4};
constexpr Pace Dear{.Gain = 0.25, .StartCost = 50, .Multiplier = 2};
constexpr Pace Dearest{.Gain = 0.5, .StartCost = 200, .Multiplier = 3};

LineTuning Line(double base, const Pace& pace, BD priceScale = 1) {
    return {base, base * pace.Gain, pace.StartCost * priceScale, pace.Multiplier, Steepening};
}

// A stat of nothing at level 0, which keeps a locked particle from producing.
LineTuning FromZero(double step, const Pace& pace, BD priceScale) {
    LineTuning line = Line(0, pace, priceScale);
    line.UpgradeBase = step;
    return line;
}

// A later particle's prices are Alpha's, scaled so that its first levels cost a few percent of its unlock.
BD PriceScale(Particle particle) {
    return ParticleUnlockCosts()[particle] / 200;
}

}  // namespace

// With the game's built-in bonuses Alpha starts at 30 a second, and the others at about 1 once they have a level.
ProducerTuning ProducerOf(Particle particle) {
    using enum Particle;
    if (particle == Alpha) return {{Line(10, Cheap), Line(2, Steady), Line(1, Dear)}, 1};

    const BD scale = PriceScale(particle);
    const auto line = [&](double base, const Pace& pace) { return Line(base, pace, scale); };
    const auto second = [&](double step) { return FromZero(step, Steady, scale); };
    switch (particle) {
        case Beta: return {{line(8, Cheap), second(0.5), line(1, Dear), line(1, Dearest)}, 6};
        case Ceti: return {{line(12, Cheap), second(0.25), line(1, Dear), line(1, Dearest)}, 3};
        case Delta: return {{line(4, Cheap), second(0.25)}, 1};
        case Epsilon: return {{line(1, Cheap), second(1), line(20, Dear), line(1, Dearest)}, 20};
        case Fenix: return {{line(20, Cheap), second(0.2), line(1, Dear)}, 8};
        case Gamma: return {{line(16, Cheap), second(0.25)}, 8};
        case Helion: return {{line(2, Cheap), second(0.5)}, 1};
        case Ixion: return {{line(24, Cheap), second(0.5), line(4, Dear)}, 48};
        default: return {{line(1, Cheap), line(1, Steady), line(1, Dear), line(1, Dearest)}, 1};
    }
}

// With the built-in bonuses, one Energy starts at 0.012 Cash.
MarketTuning EnergyMarket() {
    return {
        .EnergyPrice = Line(0.0019, {.Gain = 0.15, .StartCost = 30, .Multiplier = 4}),
        .Buyers = Line(1, {.Gain = 0.6, .StartCost = 100, .Multiplier = 5}),
    };
}

// The effect reaches its limits after two or three hundred levels.
JunoVisualTuning JunoVisuals() {
    return {.Base = {500, 0.3, 0.1, 0.1},
            .UpgradeBase = {100, 0.006, 0.004, 0.004},
            .LaterSpawnRateSteps = {200, 400, 500}};
}

}  // namespace orvak::tuning
