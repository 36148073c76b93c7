/*
 * Builds the Data Cube menu and the dialog of milestone 42 as trees of views, and fills the widget
 * structs with pointers into them as it goes. DCU later writes its texts and marks through those
 * pointers. The order matters, as the milestone tab first builds its tiers and then reaches back
 * into two finished rows to add to them.
 */
#include <fmt/format.h>

#include "kit/Kit.h"
#include "reset/DCIM.h"
#include "reset/DCUWidgets.h"

namespace orvak {
namespace {

constexpr Color Accent = theme::DataCubes.Accent;

View MilestoneRow(int number, DCMilestoneRowWidgets& row) {
    const View buy = BuyButton("buy", theme::DataCubes, theme::Good);
    return PurchaseRow(fmt::format("milestone-{}", number), {}, buy, row.Card);
}

View TierGroup(int tier, DCUWidgets& widgets) {
    DCMTierWidgets& shown = widgets.Tiers[tier];
    Views rows;
    // Tier 3, for example, starts at milestone 7 and takes in 7, 8 and 9.
    for (int milestone = FirstOfTier(tier); milestone < FirstOfTier(tier) + DCMsPerTier; ++milestone)
        rows.push_back(MilestoneRow(milestone, widgets.Rows[milestone]));

    const View buyAll = BuyButton("buy-all", theme::DataCubes, theme::Good)
                            .Width(theme::BuyWidth)
                            .Height(theme::Touch - theme::Gap)
                            .Hidden()
                            .Bind(shown.BuyAll);
    // Starts hidden, and SetPurchasedOverlaysAndMaxedTiers shows it once the whole tier is bought.
    const View maxed = Icon("done_all", theme::Good, theme::SmallIcon).Named("complete").Hidden().Bind(shown.Maxed);
    const View group =
        FoldGroup(fmt::format("tier-{}", tier), fmt::format("TIER {}", tier), Accent, rows, {buyAll, maxed});
    // Kept as a Fold because DCU writes the number owned, such as "2 / 3", into the heading.
    shown.Group = &group.As<Fold>();
    return group;
}

View MilestonesTab(DCUWidgets& widgets) {
    const View count = Row({Strong().Named("owned").Bind(widgets.CurrentTotalDCMsText),
                            Small().Named("breakdown").Bind(widgets.DCMsBreakdownText)})
                           .Gap(theme::SmallGap);
    const View owned = FoldAllRow(Column({Quiet("Milestones owned"), count}).Padding(theme::SmallGap, 0),
                                  widgets.OpenAllTiers, widgets.CloseAllTiers);
    Views tiers;
    // This has to come before the additions below: the card pointers of rows 11 and 42 are null
    // until their tiers are built.
    for (int tier = 1; tier <= DCMTierCount; ++tier) tiers.push_back(TierGroup(tier, widgets));

    // Milestone 11 gives a divider and a percentage, each in a bonus text of its own.
    Node& owned11 = *widgets.Rows[11].Card.Now->Parent();
    owned11.Add(Small().Named("now-2").Ink(theme::Good).TextAlign(Align::Center).Bind(widgets.Rows[11].SecondBonus));

    // The details of milestone 42 open from its row.
    const PurchaseWidgets& card = widgets.Rows[42].Card;
    Node& row = *card.Row;
    // Add puts the button into the row, and Move then gives it index 1 among the row's children.
    row.Move(row.Add(IconButton("details", "info_outline").Bind(widgets.DCM42.Open)), 1);

    return Column({owned, List(tiers).Gap(theme::SmallGap).Grow()}).Gap(theme::SmallGap).Bind(widgets.Milestones);
}

}  // namespace

View DataCubesScreen(DCUWidgets& widgets, DCIMWidgets& multiplierWidgets, const View& infinityTab) {
    const View milestones = MilestonesTab(widgets).Grow();
    const View infinity = infinityTab.Grow();
    const View multipliers = DCIMScreen(multiplierWidgets).Grow();
    // The order must match DataCubeTab, since DCUpgradeMenuIsOpen compares the selected index with
    // that enum: milestones 0, infinity 1, multipliers 2. Swapped tabs would stop the milestone
    // texts from being refreshed while they show.
    const View tabs = Tabs({{"milestones", "Milestones", &milestones.As()},
                            {"infinity", "Infinity", &infinity.As()},
                            {"multipliers", "Multipliers", &multipliers.As()}},
                           Accent)
                          .Bind(widgets.Tabs);
    return FullMenu("data-cubes",
                    {.Title = "DATA CUBES",
                     .Header = {AmountChip("Data Cubes", theme::DataCubes, widgets.DataCubesText)},
                     .Body = {tabs, milestones, infinity, multipliers}},
                    widgets.Panel);
}

// The texts get their values from OpenDCM42DetailsPanel, which sets all seven before it shows the
// panel. Each amount is followed by the part of it that carries over.
View DCM42Screen(DCM42Widgets& widgets) {
    return Dialog("carry-over",
                  {.Title = "MILESTONE 42",
                   .Accent = Accent,
                   .Body = {Paragraph().Named("header").Bind(widgets.HeaderText),
                            FactList({
                                Fact("artifacts", "Artifacts this simulation", widgets.ArtifactsThisSRText),
                                Fact("artifacts-kept", "Artifacts carried over", widgets.ArtifactsCarryoverText),
                                Fact("solutions", "Solutions this simulation", widgets.SolutionsThisSRText),
                                Fact("solutions-kept", "Solutions carried over", widgets.SolutionsCarryoverText),
                                Fact("g-points", "G-Points this simulation", widgets.GPThisSRText),
                                Fact("g-points-kept", "G-Points carried over", widgets.GPCarryoverText),
                            })},
                   .Buttons = {CancelButton("Close").Bind(widgets.Close)}})
        .Bind(widgets.Panel);
}

}  // namespace orvak
