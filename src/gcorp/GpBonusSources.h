#pragma once

#include <span>
#include <string_view>

#include "core/Factors.h"

namespace orvak {

struct MM;

// The sources of the bonus on every conversion's G-Points, in the order they are multiplied. Most have a row of the
// conversion bonus panel: its place (1 to 32), its label, when it shows and how it writes its value. The nine without
// a row have place 0.
struct GpBonusSource {
    enum Shows {
        Percent,          // "+25%": a percent as it stands
        FactorAsPercent,  // a factor of 1.35 as "35%"
        Times,            // "x4": a factor, whole
        TimesTwoPlaces,   // "x2.25"
    };

    Factor (*Term)(const MM&);
    int Place = 0;
    std::string_view Label = {};
    bool (*IsShown)(const MM&) = nullptr;
    Shows Style = Percent;
};

inline constexpr int GpBonusRows = 32;

std::span<const GpBonusSource> GpBonusSources();

// The terms, read from their owners now.
Factors GpBonusFactors(const MM& mm);

}  // namespace orvak
