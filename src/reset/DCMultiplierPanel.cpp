/*
 * Builds the list of factors behind the total Data Cube multiplier and keeps its texts current.
 * DCMultiplierPanel has to run first, since it fills widgets.Rows with one entry per titled
 * factor, and the updater walks those entries. A partial refresh rewrites only the values of live
 * factors, while a full one also settles which rows are visible and rewrites the total.
 */
#include "core/MM.h"
#include "kit/Kit.h"
#include "reset/DataCubeMultiplier.h"
#include "reset/ResetSimulation.h"

namespace orvak {

View DCMultiplierPanel(DCMultiplierWidgets& widgets) {
    Views facts;
    for (const DCFactorRow& row : DCFactorRows()) {
        if (row.Title.empty()) continue;
        DCMultiplierWidgets::Row& shown = widgets.Rows.emplace_back(DCMultiplierWidgets::Row{.Source = &row});
        facts.push_back(Fact(NodeName(row.Title), row.Title, shown.Value).Bind(shown.Line));
    }
    facts.push_back(Divider());
    facts.push_back(Fact("total", "Total multiplier", widgets.Total));
    return FactList(facts).Named("dc-multiplier");
}

void UpdateDCPerMinDetailsTexts(const MM& mm, const DCMultiplierWidgets& widgets, PanelRefresh refresh) {
    for (const DCMultiplierWidgets::Row& row : widgets.Rows) {
        const DCFactorRow& source = *row.Source;
        if (refresh == PanelRefresh::Partial && !source.Live) continue;
        // A factor without an IsShown test is shown at every full refresh.
        if (refresh == PanelRefresh::Full) row.Line->SetActive(!source.IsShown || source.IsShown(mm));
        row.Value->SetText(DCFactorText(mm, source));
    }
    // Written as the reset menu writes the same total, "x 7.22", where each factor reads "x1.40".
    if (refresh == PanelRefresh::Full)
        widgets.Total->SetText("x " + mm.Numbers.NumberToString(mm.RS->TotalDCMultiplier, TwoDecimals));
}

}  // namespace orvak
