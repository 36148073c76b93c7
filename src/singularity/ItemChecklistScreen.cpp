/*
 * Builds the checklist dialog from ItemTable, keeping the rows that ItemChecklist::Listed accepts,
 * 29 of the 37. Each kept row adds an entry to widgets.Lines, which ItemChecklist later walks to
 * connect the claims and to show their state.
 */
#include <fmt/format.h>

#include "kit/Kit.h"
#include "singularity/ItemChecklist.h"
#include "singularity/ItemTable.h"
#include "singularity/SingularityScreens.h"

namespace orvak {
namespace {

constexpr Color Accent = theme::SingularityCubes.Accent;

View Line(const ItemRow& item, ItemChecklistWidgets::Line& line) {
    // The event count is the key that the claim button hands to ItemChecklist::Claim.
    line.Item = item.Requirement;
    const View claimed = Icon("check_circle", theme::Good, theme::SmallIcon).Named("claimed").Bind(line.Claimed);
    // Button and check mark share one place; CheckPItemClaims never turns both on.
    return Row({Small(fmt::format("{}", item.Requirement)).Width(72), Body(item.Name).Grow(),
                Stack({SmallButton("claim", "Claim", Accent).Bind(line.Claim), claimed})})
        .Gap(theme::Gap)
        .Height(theme::Touch)
        .Named(fmt::format("item-{}", item.Requirement));
}

}  // namespace

View ItemChecklistScreen(ItemChecklistWidgets& widgets) {
    Views lines;
    for (const ItemRow& item : ItemTable()) {
        if (ItemChecklist::Listed(item.Requirement)) lines.push_back(Line(item, widgets.Lines.emplace_back()));
    }
    Views body{FactList({Fact("events", "Singularity Events", widgets.CurrentPerksText)})};
    body.insert(body.end(), lines.begin(), lines.end());
    // Starts hidden, in step with SiMenuIsOpen being false.
    return Dialog("item-checklist", {.Title = "ITEM CHECKLIST",
                                     .Accent = Accent,
                                     .Body = body,
                                     .Buttons = {CancelButton("Close").Bind(widgets.Panel.Close)}})
        .Hidden()
        .Bind(widgets.Panel.Panel);
}

}  // namespace orvak
