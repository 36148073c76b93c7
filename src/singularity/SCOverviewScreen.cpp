/*
 * Lays out the menu that lists the cube multiplier's factors under their headings, and records
 * each line's source row and widgets so that Singularity can later refresh its value and hide it.
 */
#include "core/FactorRow.h"
#include "kit/Kit.h"
#include "singularity/Singularity.h"
#include "singularity/SingularityScreens.h"

namespace orvak {
namespace {

// Slot 0 is blank because FactorRow::Header counts from 1; the order here must match those
// numbers.
constexpr std::string_view Headings[SCOverviewHeadings + 1] = {
    "",      "LEVEL REWARDS",     "RESEARCHES",  "DATA CUBE MILESTONES", "TASK REWARDS",
    "PERKS", "SINGULARITY ITEMS", "THE STATION", "LOOP TECHS",
};

}  // namespace

// Each heading's lines follow it, in the order of the product.
View SCOverviewScreen(SCOverviewWidgets& widgets) {
    Views sections;
    for (int heading = 1; heading <= SCOverviewHeadings; ++heading) {
        Views facts;
        for (const FactorRow& row : SCFactorRows()) {
            if (row.Title.empty() || row.Header != heading) continue;
            // The entry keeps a pointer to the factor row, so the table behind SCFactorRows must
            // outlive the widgets.
            SCOverviewWidgets::Row& shown = widgets.Rows.emplace_back(SCOverviewWidgets::Row{.Source = &row});
            facts.push_back(Fact(NodeName(row.Title), row.Title, shown.Value).Bind(shown.Line));
        }
        sections.push_back(Column({Heading(Headings[heading], theme::SingularityCubes.Accent), FactList(facts)})
                               .Gap(theme::SmallGap)
                               .Bind(widgets.Headings[heading]));
    }
    const View total = FactList({Fact("total", "Every factor together", widgets.TotalSCMultiplierText)});
    return FullMenu("cube-multipliers", {.Title = "CUBE MULTIPLIERS", .Body = {total, List(sections).Grow()}},
                    widgets.Panel);
}

}  // namespace orvak
