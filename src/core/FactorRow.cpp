/*
 * Multiplies rows of bonuses into one total, and writes a single row's value in the form the row
 * asks for.
 */
#include "core/FactorRow.h"

#include "core/MM.h"

namespace orvak {

using enum FactorRow::Shows;

BD ProductOfRows(const MM& mm, std::span<const FactorRow> rows) {
    BD total = BD::One;
    for (const FactorRow& row : rows)
        if (row.Terms) total = Product(total, row.Terms(mm));
    return total;
}

std::string FactorText(const MM& mm, const FactorRow& row) {
    const NumberStyle style{.DecimalPlaces = row.Decimals};
    if (row.Form == Bought) return "Bought";

    const Factors terms = row.Terms ? row.Terms(mm) : Factors{};
    // Only the first term is read, as its raw percent, so such a row needs at least one.
    if (row.Form == Percentage) return mm.Numbers.NumberToString(terms.front().Source.ToBD(), style) + "%";

    // Displayed changes the text alone; ProductOfRows still multiplies the terms.
    const BD factor = row.Displayed ? row.Displayed(mm).ToBD() : Product(terms);
    if (row.Form == Times) return "x" + mm.Numbers.NumberToString(factor, style);
    return mm.Numbers.NumberToString((factor - 1) * 100, style) + "%";
}

}  // namespace orvak
