/*
 * Builds the research menu from the kit's views and fills ResearchWidgets with the parts that the
 * Research class later writes to. RowOf makes one research, TierOf folds the rows of a tier
 * together, and ResearchScreen puts ten tiers on each of three pages behind tabs. Nothing here
 * decides what is affordable or done: the tier buttons and the completion marks start hidden and
 * are shown from outside. The pointers must be bound before Research uses them.
 */
#include <fmt/format.h>

#include "facilities/ResearchWidgets.h"
#include "kit/Kit.h"

namespace orvak {
namespace {

constexpr Color Accent = theme::Research.Accent;

// The number goes into both the view's name and the title, and the card's parts are bound to the
// row of the same number, which Start then connects to its buy line.
View RowOf(int research, ResearchRowWidgets& row) {
    return PurchaseRow(fmt::format("research-{}", research), NumberedTitle(research, ResearchTable()[research].Title),
                       BuyButton("buy", theme::Cash, theme::Good), row.Card);
}

View TierOf(int tier, ResearchWidgets& widgets) {
    // The tier's button is bound twice below: BuyAllButton is what the buy line presses and
    // prices, BuyAll is what the offer shows and hides.
    ResearchTierWidgets& parts = widgets.Tiers[tier];
    // On the heading, where its coming and going moves no row.
    const View buyAll = BuyButton("buy-tier", theme::Cash, theme::Good)
                            .Width(theme::BuyWidth)
                            .Height(theme::Touch - theme::Gap)
                            .Hidden()
                            .Bind(parts.BuyAllButton)
                            .Bind(parts.BuyAll);
    Views rows;
    for (int research = FirstResearchOfTier(tier); research < FirstResearchOfTier(tier) + ResearchesPerTier; ++research)
        rows.push_back(RowOf(research, widgets.Rows[research]));
    const View maxed = Icon("done_all", theme::Good, theme::SmallIcon).Named("complete").Hidden().Bind(parts.Maxed);
    const View fold =
        FoldGroup(fmt::format("tier-{}", tier), fmt::format("TIER {}", tier), Accent, rows, {buyAll, maxed});
    // The folds of Research open and close tiers through this pointer, so it has to be set before
    // they are used, and the fold must live as long as they do.
    parts.Body = &fold.As<Fold>();
    return fold;
}

}  // namespace

View ResearchScreen(ResearchWidgets& widgets) {
    std::vector<Segments::Choice> tabs;
    Views pages;
    for (const int group : {1, 2, 3}) {
        Views tiers;
        // Ten tiers to a group: group 3 takes tiers 21 to 30.
        for (int tier = ResearchTiersPerGroup * (group - 1) + 1; tier <= ResearchTiersPerGroup * group; ++tier)
            tiers.push_back(TierOf(tier, widgets));
        // Binding the page fills GroupPage, which the tab on the next line is given, so the two
        // lines can't change places.
        pages.push_back(List(tiers).Gap(theme::SmallGap).Grow().Bind(widgets.GroupPage[group]));
        tabs.push_back({fmt::format("group-{}", group), fmt::format("Group {}", group), widgets.GroupPage[group]});
    }
    const View groups = Tabs(tabs, Accent).Bind(widgets.Groups);
    // The tabs must be bound to Groups before this loop, which reaches them through it to add a
    // mark to each. At counts from 0, hence group - 1.
    for (const int group : {1, 2, 3})
        widgets.Groups->At(group - 1).Add(
            Icon("check", theme::Good, theme::SmallIcon).Named("done").Hidden().Bind(widgets.GroupMaxed[group]));

    const View counter = Row({Quiet("Researches done").Grow(), Small().Named("breakdown").Bind(widgets.Breakdown),
                              Strong().Named("total").Bind(widgets.Total)})
                             .Gap(theme::SmallGap)
                             .Padding(theme::SmallGap);
    Views body{groups, counter, AutomationToggleBar(AutoRow::Research, widgets.Automation)};
    // All three pages go into the body one after another. Research::ShowCorrectRows leaves only
    // the page of the selected group active.
    body.insert(body.end(), pages.begin(), pages.end());
    body.push_back(QuickNavBar(widgets.Ring));
    return FullMenu("research",
                    {.Title = "RESEARCH", .Header = {AmountChip("Cash", theme::Cash, widgets.Cash)}, .Body = body},
                    widgets.Panel);
}

}  // namespace orvak
