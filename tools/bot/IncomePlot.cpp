/*
 * Draws a run as one standalone SVG text: player level and income against time, with a dashed
 * vertical line for each event. A first pass over the samples finds the ranges, and the three
 * scale lambdas built from them place everything drawn later. Level has a linear scale on the
 * left, income a logarithmic one on the right, and both share the time axis. Samples must come in
 * clock order, since the last one sets the width in days.
 */
#include "IncomePlot.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace orvak {
namespace {

// The plot area lies inside the picture; the margins around it hold the axis labels and, above
// Top, the legend.
constexpr double Width = 760, Height = 400, Left = 60, Right = 700, Top = 30, Bottom = 350;
constexpr const char* Ink = "#9aa0b4";
constexpr const char* LevelInk = "#b59cff";
constexpr const char* IncomeInk = "#ffc857";
constexpr const char* EventInk = "#5ad1c8";

// A tidy step for an axis that spans this much, of 1, 2 or 5 times a power of ten.
double StepFor(double span, int ticks) {
    // The floor keeps log10 finite when the span is zero.
    const double raw = std::max(span / ticks, 1e-9);
    const double power = std::pow(10, std::floor(std::log10(raw)));
    // The first candidate not below the raw step wins, so the marks never outnumber the ticks
    // asked for by more than the one at the start: 23 days over 10 ticks give 2.3, hence a step of
    // 5.
    for (const double nice : {1.0, 2.0, 5.0})
        if (nice * power >= raw) return nice * power;
    return 10 * power;
}

}  // namespace

std::string IncomePlot(const std::vector<IncomeSample>& samples, const std::vector<Seconds>& events) {
    std::string svg = fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" viewBox=\"0 0 {0} {1}\" "
        "font-family=\"sans-serif\" font-size=\"12\">\n<rect width=\"{0}\" height=\"{1}\" fill=\"#14161f\"/>\n",
        Width, Height);
    if (samples.empty()) return svg + "</svg>\n";

    // At least one day, so that x never divides by zero on a run that has just begun.
    const double days = std::max(samples.back().Clock / 24h, 1.0);
    int topLevel = 1;
    double lowIncome = 1e300, highIncome = 1;
    for (const IncomeSample& sample : samples) {
        topLevel = std::max(topLevel, sample.Level);
        if (sample.Income > 0)
            lowIncome = std::min(lowIncome, sample.Income), highIncome = std::max(highIncome, sample.Income);
    }
    // With no positive income, lowIncome is still 1e300 and the min brings it down to 1, for an
    // axis from 1e0 to 1e1.
    const double lowPower = std::floor(std::log10(std::min(lowIncome, highIncome)));
    // At least one power of ten above the low end, or yIncome would divide by zero: incomes all at
    // 1000 give 3 to 4.
    const double highPower = std::max(std::ceil(std::log10(highIncome)), lowPower + 1);
    const auto x = [&](Seconds clock) { return Left + (Right - Left) * (clock / 24h) / days; };
    // SVG's y grows downwards, so heights are taken off Bottom.
    const auto yLevel = [&](double level) { return Bottom - (Bottom - Top) * level / topLevel; };
    const auto yIncome = [&](double income) {
        return Bottom - (Bottom - Top) * (std::log10(income) - lowPower) / (highPower - lowPower);
    };

    const double dayStep = StepFor(days, 10);
    // The small slack keeps the last mark when the summed steps overshoot by rounding.
    for (double day = 0; day <= days + 1e-9; day += dayStep) {
        const double at = Left + (Right - Left) * day / days;
        svg += fmt::format("<line x1=\"{0:.1f}\" y1=\"{1}\" x2=\"{0:.1f}\" y2=\"{2}\" stroke=\"#2a2e3d\"/>\n", at, Top,
                           Bottom);
        svg += fmt::format("<text x=\"{:.1f}\" y=\"{}\" fill=\"{}\" text-anchor=\"middle\">day {:g}</text>\n", at,
                           Bottom + 18, Ink, day + 1);
    }
    const double levelStep = StepFor(topLevel, 5);
    for (double level = 0; level <= topLevel + 1e-9; level += levelStep)
        svg += fmt::format("<text x=\"{}\" y=\"{:.1f}\" fill=\"{}\" text-anchor=\"end\">{:g}</text>\n", Left - 8,
                           yLevel(level) + 4, LevelInk, level);
    const double powerStep = StepFor(highPower - lowPower, 8);
    for (double power = lowPower; power <= highPower + 1e-9; power += powerStep)
        svg += fmt::format("<text x=\"{}\" y=\"{:.1f}\" fill=\"{}\" text-anchor=\"start\">1e{:g}</text>\n", Right + 8,
                           yIncome(std::pow(10, power)) + 4, IncomeInk, power);
    for (const Seconds event : events)
        svg += fmt::format(
            "<line x1=\"{0:.1f}\" y1=\"{1}\" x2=\"{0:.1f}\" y2=\"{2}\" stroke=\"{3}\" stroke-dasharray=\"3 3\"/>\n",
            x(event), Top, Bottom, EventInk);

    std::string level, income;
    int lastLevel = samples.front().Level;
    for (const IncomeSample& sample : samples) {
        // The level is a staircase: it holds until the sample where it rose.
        level += fmt::format("{:.1f},{:.1f} {:.1f},{:.1f} ", x(sample.Clock), yLevel(lastLevel), x(sample.Clock),
                             yLevel(sample.Level));
        lastLevel = sample.Level;
        // Zero has no logarithm, so such samples are left out and the line runs straight between
        // their neighbours.
        if (sample.Income > 0) income += fmt::format("{:.1f},{:.1f} ", x(sample.Clock), yIncome(sample.Income));
    }
    svg += fmt::format("<polyline points=\"{}\" fill=\"none\" stroke=\"{}\" stroke-width=\"2.5\"/>\n", level, LevelInk);
    svg +=
        fmt::format("<polyline points=\"{}\" fill=\"none\" stroke=\"{}\" stroke-width=\"1.5\"/>\n", income, IncomeInk);
    svg += fmt::format("<text x=\"{}\" y=\"18\" fill=\"{}\">player level</text>\n", Left, LevelInk);
    svg += fmt::format("<text x=\"{}\" y=\"18\" fill=\"{}\">Cash a second</text>\n", Left + 100, IncomeInk);
    svg += fmt::format("<text x=\"{}\" y=\"18\" fill=\"{}\">Singularity Events</text>\n", Left + 220, EventInk);
    return svg + "</svg>\n";
}

}  // namespace orvak
