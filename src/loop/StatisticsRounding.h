#pragma once

#include <span>
#include <string_view>

#include "core/state/GameState.h"

namespace orvak {

// The decimal places that a statistic's mantissa keeps, each period.
struct StatisticPlaces {
    std::string_view Name;  // the quantity: "Cash", "A", "Art", "G_Art"
    Statistic& (*Of)(GameState& state);
    int AllTime, LastSE, LastSR, ThisSE, ThisSR;
};

// Older versions kept the statistics with all the digits their sums left: one row a quantity, five numbers a row.
std::span<const StatisticPlaces> StatisticRounding();

void RoundStatistics(GameState& state);

}  // namespace orvak
