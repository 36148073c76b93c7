// BD beside plain doubles. A product should stay within 5 times a double's, and a cost's power within 10 times
// std::pow.

#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "Case.h"
#include "core/Converter.h"
#include "core/CostFormulas.h"

namespace orvak {
namespace {

constexpr int Factors = 256;

// An output: a long row of bonus factors, multiplied left to right.
template <typename Number>
void Multiply(benchmark::State& state) {
    std::mt19937 random(1);
    std::uniform_real_distribution<double> exponent(0, 1);
    std::vector<Number> factors;
    for (int i = 0; i < Factors; ++i) factors.push_back(std::pow(10.0, exponent(random)));

    while (state.KeepRunningBatch(Factors)) {
        Number product = 1;
        for (const Number factor : factors) product *= factor;
        const Number result = product;
        benchmark::DoNotOptimize(result);
    }
}
const Registered multiplyDouble = Case("Multiply<double>", Multiply<double>);
const Registered multiplyBD = Case("Multiply<BD>", Multiply<BD>);

// A line's multiplier to the power of its level. From level 6,264 on, 1.12 to that power outgrows a double.
template <class Number>
void Power(benchmark::State& state, Number multiplier, Number (*power)(Number, double)) {
    const auto firstLevel = static_cast<double>(state.range(0));
    int step = 0;
    for (auto _ : state) benchmark::DoNotOptimize(power(multiplier, firstLevel + ++step % 1024));
}
const Registered powerDouble = Case("Power/double", Power<double>, 1.12, [](double base, double level) {
                                   return std::pow(base, level);
                               })->Arg(100);
const Registered powerBD = Case("Power/BD", Power<BD>, BD(1.12), [](BD base, double level) { return Pow(base, level); })
                               ->Arg(100)
                               ->Arg(10'000);

void PriceOfAHundredLevels(benchmark::State& state) {
    const SteppedCurve curve{.StartCost = 4, .Multiplier = 1.12, .Exponent = 1.02};
    for (auto _ : state) benchmark::DoNotOptimize(ParticleCostCalculationNew(curve, 100, 750));
}
const Registered priceOfAHundredLevels = Case("PriceOfAHundredLevels", PriceOfAHundredLevels);

void NumberToString(benchmark::State& state) {
    const bool scientific = false;
    const Converter converter(scientific);
    const BD value(1.2345678, state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(converter.NumberToString(value, TwoDecimals));
}
const Registered numberToString = Case("NumberToString", NumberToString)->Arg(3)->Arg(20)->Arg(2000);

}  // namespace
}  // namespace orvak
