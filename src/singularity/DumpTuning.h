#pragma once

#include <array>

#include "singularity/VaultWidgets.h"

namespace orvak {

// How a pot's cubes become its bonus in percent: the energy price's is the content to its exponent; a particle's is
// (content to its exponent, times its multiplier, plus its addend) times 100, and never below 0, so that a negative
// addend is a threshold that the pot must pass first.
struct DumpPotTuning {
    double Exponent = 0.1;
    double Multiplier = 1;
    double Addend = 0;
};

struct DumpTuning {
    std::array<DumpPotTuning, DumpPots> Pots;  // the energy price's first, then Alpha to Juno
};

}  // namespace orvak
