/*
 * Builds the perk screen as one tree of views and, as it goes, fills PerkWidgets with pointers to
 * the parts that change later. PerkTreeScreen joins the menu, the tooltip and the further panels.
 * Inside the menu, Tree lays out lines and nodes at the places PerkLayout gives. No perk state is
 * read here: parts start hidden or blank, and PerksSingularity sets them as the tree opens and
 * after purchases. Its click handlers go through the pointers bound here, so the screen has to be
 * built before they are hooked up.
 */
#include <fmt/format.h>

#include "kit/Kit.h"
#include "kit/TreeCanvas.h"
#include "singularity/PerkLayout.h"
#include "singularity/PerkWidgets.h"

namespace orvak {
namespace {

constexpr TreeCanvas Canvas({PerkLayout::Side, PerkLayout::Side}, PerkLayout::Shrink);
// NodeOf and Centre multiply their sizes by this themselves, whereas Thick goes to Canvas
// unshrunk.
constexpr float Shrink = PerkLayout::Shrink;
constexpr float Thick = 3 * TreeCanvas::Stroke;  // before the shrink

// Only an attachment gets a lock, so node.Unavailable is bound for that kind alone. CheckAllAccess
// keeps to the same split: it switches the lock on attachments and hides the whole Body of the
// other kinds. Code that touches Unavailable must check the kind first.
View NodeOf(const PerkRow& row, PerkNodeWidgets& node) {
    const Color ink = PerkLayout::InkOf(row.Path);
    const bool small = row.Kind == PerkKind::Attachment;
    const float side = (small ? PerkLayout::AttachmentSide : PerkLayout::NodeSide) * Shrink;
    const Surface surface{
        .Base = theme::Card, .Line = ink, .LineWidth = 3 * theme::Hairline * Shrink, .Corner = theme::Round};
    const View face = Tappable(std::string(row.Code), surface).Width(side).Height(side).Bind(node.Open);
    // A third of the face, in its upper end corner: a face 60 wide carries a mark 20 wide.
    // CheckAllPerkBools shows it for owned perks.
    const View owned = Box({.Base = ink, .Corner = theme::Round})
                           .Width(side / 3)
                           .Height(side / 3)
                           .Named("owned")
                           .Floating()
                           .AlignX(Align::End)
                           .AlignY(Align::Start)
                           .Hidden()
                           .Bind(node.Owned);
    Views parts{face, owned};
    if (row.Kind == PerkKind::Attachment) {
        parts.push_back(Box({.Base = theme::Scrim, .Corner = theme::Round},
                            {Icon("lock", theme::QuietText, theme::SmallIcon * Shrink).Centered()})
                            .Named("unavailable")
                            .Floating()
                            .Blocking(Blocks::Siblings)
                            .Bind(node.Unavailable));
    }
    // A covered node is neither seen nor tapped: the whole of it goes.
    return Stack(parts).Width(side).Height(side).Bind(node.Body);
}

View Centre() {
    const Surface surface{
        .Base = theme::Panel, .Line = theme::Prisms.Accent, .LineWidth = 2 * theme::Hairline, .Corner = theme::Round};
    return Box(surface, {Icon(theme::Prisms.Icon, theme::Prisms.Accent, theme::Touch * Shrink).Centered()})
        .Named("centre")
        .Width(PerkLayout::CentreSide * Shrink)
        .Height(PerkLayout::CentreSide * Shrink);
}

// Lines are appended to widgets.Lines without clearing it, so one PerkWidgets goes with one call.
View Tree(PerkWidgets& widgets) {
    Views lines, lit, nodes;
    for (const PerkLayout::Edge& edge : PerkLayout::Edges()) {
        const Point from = PerkLayout::CentreOf(edge.From), to = PerkLayout::CentreOf(edge.To);
        PerkLineWidgets& line = widgets.Lines.emplace_back(PerkLineWidgets{.From = edge.From, .To = edge.To});
        // Both strokes of an edge share this suffix: codes A and B give "line-A-B" and "lit-A-B".
        const std::string ends = fmt::format("{}-{}", RowOf(edge.From).Code, RowOf(edge.To).Code);
        // Each edge is drawn twice between the same points. CheckAllProgresslines switches this
        // quiet stroke, while LightLines shows the coloured one when a purchase is made.
        lines.push_back(
            Canvas.SlantedStroke(from, to, theme::QuietText, Thick).Named("line-" + ends).Hidden().Bind(line.Static));
        // The colour comes from the perk the line leads into, which matters where an edge joins
        // two paths.
        const Color ink = PerkLayout::InkOf(RowOf(edge.To).Path);
        lit.push_back(Canvas.SlantedStroke(from, to, ink, Thick).Named("lit-" + ends).Hidden().Bind(line.Lit));
    }
    // The spokes, faint, so that a path's place reads before any of it is owned.
    Views spokes;
    for (const PerkRow& row : PerkRows()) {
        // One spoke for each path, to its first coloured perk. Spokes are neither hidden nor
        // bound, so they stay visible whatever is owned.
        if (row.Kind != PerkKind::Coloured || row.Number != 1) continue;
        spokes.push_back(Canvas.SlantedStroke(PerkLayout::Centre(), PerkLayout::CentreOf(row.Id), theme::Line, Thick));
    }
    // Nodes are indexed by the perk's Id, not by its position in PerkRows. HookUpTree and
    // CheckAllAccess look them up the same way.
    for (const PerkRow& row : PerkRows())
        nodes.push_back(
            Canvas.Placed(NodeOf(row, widgets.Nodes[static_cast<int>(row.Id)]), PerkLayout::CentreOf(row.Id)));
    nodes.push_back(Canvas.Placed(Centre(), PerkLayout::Centre()));
    // The order matters: spokes lie lowest, then quiet lines, lit lines and nodes, so that line
    // ends run under the faces. Pan moves and scales this one canvas, and everything in it
    // follows. Its limit comes from ViewSide: with a side of 400 and a scale of 2, the tree can
    // shift (800 - 400) / 2 = 200 either way.
    return Free(spokes)
        .With(lines)
        .With(lit)
        .With(nodes)
        .Named("tree")
        .Width(PerkLayout::ViewSide)
        .Height(PerkLayout::ViewSide)
        .Bind(widgets.Canvas);
}

View TooltipOf(PerkTooltipWidgets& widgets) {
    Views bonuses;
    // Counted from 1 to match PerkTexts::Bonus in FillTooltip, which hides a line whose text is
    // empty.
    for (int line = 1; line <= 4; ++line)
        bonuses.push_back(Note().Named(fmt::format("bonus-{}", line)).Ink(theme::Text).Bind(widgets.BonusTexts[line]));
    // This cover and the owned one share a stack with the buy button and are not hidden here.
    // FillTooltip sets both each time, and TapNode calls it before showing the panel.
    const View cover = PriceCover({Icon("lock", theme::QuietText, theme::SmallIcon), Note().Bind(widgets.Requirement)})
                           .Named("unavailable")
                           .Bind(widgets.Unavailable);
    const View owned = PriceCover({Icon("check_circle", theme::Prisms.Accent), Strong("Owned")})
                           .Named("owned")
                           .Bind(widgets.Purchased);
    const View buy = SolidButton::Make("buy", theme::Text, theme::Corner,
                                       {Icon(theme::Prisms.Icon, theme::Backdrop, theme::SmallIcon),
                                        Strong().Named("cost").Ink(theme::Backdrop).Bind(widgets.CostText)})
                         .Arranged(Flow::Row)
                         .Justify(Align::Center)
                         .Gap(theme::SmallGap)
                         .Height(theme::Touch)
                         .Bind(widgets.Buy);
    const View dialog = Dialog("perk", {.Accent = theme::Prisms.Accent,
                                        .Body = {Paragraph().Named("main").Bind(widgets.MainText),
                                                 Column(bonuses).Gap(theme::SmallGap), Stack({buy, cover, owned})},
                                        .Buttons = {CancelButton("Close").Bind(widgets.Close)}});
    // Dialog makes the title itself, so there is no view here to bind and it is looked up by name.
    // The cast is unchecked: the node called "title" must be a Label, and FillTooltip writes
    // through this pointer.
    widgets.Title = static_cast<Label*>(dialog.As().Find("title"));
    return dialog.Bind(widgets.Panel);
}

// What is owned of each path, over the tree; hidden as the tree opens, and brought back on asking.
View OwnedBoxes(PerkWidgets& widgets) {
    Views boxes;
    // The path's enum value is the index into both OwnedBoxes and OwnedBoxTexts, so the values
    // must run from 0 to PathCount - 1.
    for (int path = 0; path < PathCount; ++path) {
        const PathRow& row = PathOf(static_cast<PerkPath>(path));
        boxes.push_back(Box({.Base = theme::Card,
                             .Line = PerkLayout::InkOf(row.Path),
                             .LineWidth = theme::Hairline,
                             .Corner = theme::Corner},
                            {Small().Named("count").Bind(widgets.OwnedBoxTexts[path]).Centered()})
                            .Named(fmt::format("owned-{}", row.Letter))
                            .Padding(theme::SmallGap, theme::SmallGap)
                            .Hidden()
                            .Bind(widgets.OwnedBoxes[path]));
    }
    // OpenSingularityTreeBatcher resets this row at each opening: boxes and hide button away,
    // expand button shown.
    return Row({Grid(5, boxes).Gap(theme::SmallGap).Grow(),
                IconButton("hide-owned", "expand_less").Bind(widgets.HideBoxes),
                IconButton("expand-owned", "expand_more").Hidden().Bind(widgets.ExpandBoxes)})
        .Named("owned")
        .Gap(theme::SmallGap);
}

}  // namespace

// The loadouts button is handed back through the reference to a pointer, as it is not kept in
// PerkWidgets.
View PerkTreeScreen(PerkWidgets& widgets, Button*& loadouts) {
    const View prisms =
        Column({Small("PRISM"), Strong().Named("state").Ink(theme::Prisms.Accent).Bind(widgets.PrismState)});
    const View bonus =
        Column({Small("TREE BONUS"), Strong().Named("bonus").Ink(theme::DataCubes.Accent).Bind(widgets.CentreBonus)});
    // The rapid-buy box starts hidden. CheckRespecAndRapidBuyButtons shows it from 2 prisms up, or
    // at exactly 1 while rapid buying is already on.
    const View tools = Row({
        prisms.Grow(),
        Row({SmallSwitch("rapid-buy", "Rapid buy").Bind(widgets.RapidBuy)})
            .Named("rapid")
            .Hidden()
            .Bind(widgets.RapidBuyBox),
        SmallButton("zoom", "ZOOM OUT").Bind(widgets.Zoom),
        IconButton("vortex", "cyclone").Hidden().Bind(widgets.Vortex),
        IconButton("help", "help").Bind(widgets.Help),
    });
    // The tree lies on the pad, so that a drag anywhere between its nodes moves it.
    const View area = View::Of<TouchPad>()
                          .Named("pad")
                          .Arranged(Flow::Free)
                          .With({Tree(widgets)})
                          .Width(PerkLayout::ViewSide)
                          .Height(PerkLayout::ViewSide)
                          .Bind(widgets.Pad);
    // The refund of every perk: shown while there is any to take back, and warning of prisms that would be wasted.
    const View respec =
        Column({IconButton("respec", "restart_alt").Hidden().Bind(widgets.Respec),
                Note("Spend your prisms first").Named("spend-first").Hidden().Bind(widgets.SpendFirst)});
    const View panels = Row({SmallButton("overview", "Overview").Bind(widgets.Panels.OpenOverview),
                             SmallButton("summary", "Summary").Bind(widgets.Panels.OpenSummary),
                             SmallButton("bonuses", "Bonuses").Bind(widgets.Panels.OpenBonuses)})
                            .Gap(theme::SmallGap);
    // Bound as one box so that opening the tree can hide the cubes, bonus, loadouts, respec and
    // panel buttons together while SE_inProgress is set.
    const View extras = Column({Row({AmountChip("Singularity Cubes", theme::SingularityCubes, widgets.Cubes),
                                     bonus.Grow(), IconButton("loadouts", "bookmarks").Bind(loadouts), respec})
                                    .Gap(theme::Gap),
                                panels})
                            .Named("extras")
                            .Gap(theme::SmallGap)
                            .Bind(widgets.SummaryExtrasBox);
    const View menu =
        FullMenu("perks",
                 {.Title = "PERKS",
                  .Header = {AmountChip("Charged prisms", theme::Prisms, widgets.Prisms)},
                  .Body = {tools.Gap(theme::Gap), OwnedBoxes(widgets), List({area.Centered()}).Grow(), extras}},
                 widgets.Panel);
    // The tooltip is a sibling of the menu, not a child, so hiding the menu's panel does not hide
    // it. ClosedTree therefore closes it explicitly.
    return Stack({menu, TooltipOf(widgets.Tooltip), PerkPanelsScreen(widgets.Panels)});
}

}  // namespace orvak
