#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/Factors.h"

namespace orvak {

struct MM;

// A long product whose terms a panel also lists, one row a bonus or a few shown together: the product and the panel
// read the same rows, in the same order.
struct FactorRow {
    // How the panel writes the row's value.
    enum class Shows {
        Percentage,  // the percent itself: "25%"
        Gain,        // what the factor adds: x1.5 as "50%"
        Times,       // the factor: "x1.50"
        Bought,      // no number: a one-time purchase
    };

    std::string_view Title;       // in the panel; a row without one isn't shown there
    Factors (*Terms)(const MM&);  // what it multiplies by, left to right; null for a row that only shows
    bool (*IsShown)(const MM&);   // in the panel; null: always
    Shows Form = Shows::Percentage;
    int Decimals = 0;
    bool Live = false;                        // its value moves during play, so the panel refreshes it while it is open
    Bonus (*Displayed)(const MM&) = nullptr;  // what the panel shows in place of the terms
    int Header = 0;                           // the heading it is listed under in a panel that has them
};

// The product of all the rows' terms.
BD ProductOfRows(const MM& mm, std::span<const FactorRow> rows);
// A row's value as the panel writes it.
std::string FactorText(const MM& mm, const FactorRow& row);

}  // namespace orvak
