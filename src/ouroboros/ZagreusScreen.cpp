/*
 * Builds the views of the Zagreus project: a page with the loop dial, a second page with the node
 * tree, and one dialog that serves whichever node is tapped. Each builder binds what it makes into
 * ZagreusWidgets, and OuroborosZagreus later writes texts, fills and visibility through those
 * pointers, so no game state is read here. The tuning only decides how many pips a node carries.
 * The links between nodes come from ZagreusNodeAt, while CentreOf gives the places that both the
 * strokes and the faces use.
 */
#include <fmt/format.h>

#include "kit/Kit.h"
#include "kit/TreeCanvas.h"
#include "ouroboros/ZagreusTree.h"
#include "ouroboros/ZagreusWidgets.h"

namespace orvak {
namespace {

constexpr Motif Penrose{theme::Ouroboros.Accent, "hexagon"};

// The centre at the top, its four branches hanging below it side by side, each ending in its hub.
constexpr float Side = 960, ColumnStep = 240, RowStep = 240;
// The last hub's centre lies at 98 + SmallGap + 4 x 240 = 1058 + SmallGap, so its lower edge is at
// 1156 + SmallGap. The height of 1180 has to grow with RowStep or NodeHeight.
constexpr TreeCanvas Canvas({Side, 1180});
// Against steps of 240 this leaves 24 between neighbouring columns and 44 between rows, the
// stretch where the strokes can be seen.
constexpr float NodeWidth = 216, NodeHeight = 196;
constexpr float Thick = 2 * TreeCanvas::Stroke;

// Nodes 1 to 16 run down one branch before the next begins. Node 6 gives branch 5 / 4 = 1 and step
// 5 % 4 = 1, so it sits at x = 120 + 240 = 360, two rows below the centre. Node 0 needs its own
// case: the division would put it in the first column instead of the middle.
Point CentreOf(int node) {
    if (node == 0) return {Side / 2, NodeHeight / 2 + theme::SmallGap};
    const int branch = (node - 1) / 4, step = (node - 1) % 4;
    return {ColumnStep / 2 + ColumnStep * static_cast<float>(branch),
            NodeHeight / 2 + theme::SmallGap + RowStep * static_cast<float>(step + 1)};
}

View NodeOf(int node, const ZagreusNodeTuning& tuning, ZagreusNodeWidgets& widgets) {
    // True for node 0 and for the four hubs, which share the formula that counts shares, so the
    // raised surface marks them all.
    const bool centre = ZagreusNodeAt(node).Formula == ZagreusFormula::Centre;
    Views pips;
    // Sized before the loop, so that each pip has a slot to bind to and the vector doesn't grow
    // while they are bound.
    widgets.Pips.assign(tuning.MaxLevel, nullptr);
    for (int pip = 0; pip < tuning.MaxLevel; ++pip)
        pips.push_back(Box({.Base = theme::Line, .Corner = theme::Round})
                           .Width(theme::Gap)
                           .Height(theme::Gap)
                           .Bind(widgets.Pips[pip]));
    const Surface surface{.Base = centre ? theme::Raised : theme::Card,
                          .Line = theme::Line,
                          .LineWidth = theme::Hairline,
                          .Corner = theme::Corner};
    // An owned node says what it gives now where an unowned one says its price, in the same room.
    const View price = Small().Named("price").Ink(theme::QuietText).Bind(widgets.Price);
    // One label fills two slots: SetZATTexts writes it as Bonus, and SetAllFills shows or hides it
    // as Description. It starts hidden with the price in view, as for an unowned node, whose bonus
    // is 1.
    const View bonus = Small("x1.00").Named("bonus").Bind(widgets.Bonus).Hidden().Bind(widgets.Description);
    const View face = Tappable(fmt::format("ZAT{}", node), surface,
                               {Small(fmt::format("ZAT{}", node)).Ink(theme::QuietText).Centered(),
                                Body(ZagreusNodeAt(node).Short).Centered(), Stack({price, bonus}).Centered(),
                                Row(pips).Gap(theme::SmallGap / 2).Centered()})
                          .Justify(Align::Center)
                          .Gap(theme::SmallGap / 2)
                          .Padding(theme::SmallGap)
                          .Width(NodeWidth)
                          .Height(NodeHeight)
                          .Bind(widgets.Face);
    // The lock and the check mark share a corner. Quote allows a level only once the node before
    // is owned, and a respec clears all levels together, so in normal play they don't meet.
    const View needs = Icon("lock", theme::QuietText, theme::SmallIcon * 0.7f)
                           .Named(fmt::format("needs-{}", node))
                           .Floating()
                           .AlignX(Align::End)
                           .AlignY(Align::Start)
                           .Hidden()
                           .Bind(widgets.NeedsCover);
    const View maxed = Icon("check_circle", theme::Ouroboros.Accent, theme::SmallIcon * 0.7f)
                           .Named(fmt::format("maxed-{}", node))
                           .Floating()
                           .AlignX(Align::End)
                           .AlignY(Align::Start)
                           .Hidden()
                           .Bind(widgets.Maxed);
    return Stack({face, needs, maxed});
}

View Tree(ZagreusWidgets& widgets, const ZagreusTuning& tuning) {
    Views lines, lit, nodes;
    // Starts at 1 because the centre needs no node, and its empty Needs must not be dereferenced.
    // Nodes 1, 5, 9 and 13 get slanted strokes from the centre; the others hang straight below the
    // node they need.
    for (int node = 1; node < ZagreusNodes; ++node) {
        const Point from = CentreOf(*ZagreusNodeAt(node).Needs), to = CentreOf(node);
        lines.push_back(Canvas.SlantedStroke(from, to, theme::Line, Thick));
        ZagreusLineWidgets& line = widgets.Lines.emplace_back(ZagreusLineWidgets{.To = node});
        lit.push_back(Canvas.SlantedStroke(from, to, theme::Ouroboros.Accent, Thick)
                          .Named(fmt::format("lit-{}", node))
                          .Hidden()
                          .Bind(line.Lit));
    }
    for (int node = 0; node < ZagreusNodes; ++node)
        nodes.push_back(Canvas.Placed(NodeOf(node, tuning.Nodes[node], widgets.Nodes[node]), CentreOf(node)));
    // Strokes run from centre to centre, so the nodes are added last to cover their ends. The lit
    // strokes follow the plain ones at the same places.
    return Free(lines).With(lit).With(nodes).Named("tree").Width(Side).Height(Canvas.Size().Y);
}

// The ring fills as all-time Juno's Stones near the next loop.
View Dial(ZagreusWidgets& widgets) {
    constexpr float Size = 520;
    const Surface track{.Line = theme::Line, .LineWidth = theme::Gap, .Corner = theme::Round};
    // Shares the track's line width and corner so that it covers the track. Juno's total isn't
    // spent, so after a loop SetLoopFill weighs the same total against the next requirement and
    // the ring need not restart empty.
    const Surface ring{
        .Line = theme::Ouroboros.Accent, .LineWidth = theme::Gap, .Corner = theme::Round, .Filling = FillMode::Radial};
    const View inside =
        Column({Small("ALL-TIME JUNO'S STONES").Ink(theme::QuietText),
                InRoomOf(Value("0 / 0").Named("progress").Bind(widgets.LoopProgress), {"9.99e9999 / 9.99e9999"}),
                Strong("Cycles Done: 0").Named("cycles").Bind(widgets.Cycles)})
            .Gap(theme::SmallGap)
            .Padding(theme::Touch / 2)
            .Centered();
    return Stack({Box(track), Box(ring).Named("fill").Bind(widgets.Dial), inside})
        .Named("dial")
        .Width(Size)
        .Height(Size);
}

View Unlock(ZagreusWidgets& widgets) {
    // The share count is written out in this text, while the code that offers the button asks
    // ZagreusSharesReq; the two have to be kept in step.
    return Card({Paragraph("The loops count from the hundredth share, whether the project is open or not. Open it "
                           "to spend their Penrose points on the tree.")
                     .Wrapping(),
                 ActionButton("go", "UNLOCK THE PROJECT", theme::Ouroboros.Accent).Bind(widgets.Unlock)})
        .Named("unlock")
        .Gap(theme::Gap)
        .Padding(theme::Inset)
        .Bind(widgets.UnlockBox);
}

View TreeDoor(ZagreusWidgets& widgets) {
    // The dot is stacked on the button. CheckNotificationDots shows it only when the project is
    // unlocked too.
    const View open = Stack({ActionButton("open", "OPEN THE TREE", theme::Ouroboros.Accent).Bind(widgets.OpenTree),
                             Dot().Bind(widgets.TreeDot)});
    return Column({open}).Named("tree").Bind(widgets.TreeBox);
}

View Project(ZagreusWidgets& widgets) {
    const View about = Note(
                           "Each loop asks more all-time Juno's Stones than the last, and pays a Penrose point. None "
                           "is spent.")
                           .Wrapping()
                           .TextAlign(Align::Center);
    // The unlock card and the tree door are both built, and Initialize shows one or the other by
    // ZagreusUnlocked.
    const View body = Column({Dial(widgets).Centered(), Fact("advancements", "Advancements", widgets.Advancements),
                              Unlock(widgets), TreeDoor(widgets), about})
                          .Gap(theme::Gap)
                          .Padding(theme::Margin);
    return FullMenu("zagreus",
                    {.Title = "ZAGREUS PROJECT",
                     .Header = {AmountChip("Penrose points", Penrose, widgets.Penrose)},
                     .Body = {List({body}).Grow()}},
                    widgets.Panel);
}

View TreePage(ZagreusWidgets& widgets, const ZagreusTuning& tuning) {
    // The switch only stores the wish: points come back when RespecZAT runs, which also turns it
    // off.
    const View tools = Row({Fact("advancements", "Advancements", widgets.TreeAdvancements).Grow(),
                            SmallSwitch("respec", "Respec at the next event").Bind(widgets.Respec)})
                           .Gap(theme::Gap)
                           .Padding(theme::Margin, 0);
    return FullMenu("zagreus-tree",
                    {.Title = "ZAGREUS TREE",
                     .Header = {AmountChip("Penrose points", Penrose, widgets.TreePenrose)},
                     .Body = {tools, List({Tree(widgets, tuning).Centered()}).Grow()}},
                    widgets.Tree);
}

View TooltipOf(ZagreusTooltipWidgets& widgets) {
    const View description = Box(OutlinedSurface(theme::Card),
                                 {Small("NOW").Ink(theme::QuietText), Value().Named("bonus").Bind(widgets.Bonus)})
                                 .Named("description")
                                 .Padding(theme::Gap)
                                 .Hidden()
                                 .Bind(widgets.Description);
    const View buy = SolidButton::Make("buy", theme::Text, theme::Corner,
                                       {Icon(Penrose.Icon, theme::Backdrop, theme::SmallIcon),
                                        Strong().Named("cost").Ink(theme::Backdrop).Bind(widgets.Cost)})
                         .Arranged(Flow::Row)
                         .Justify(Align::Center)
                         .Gap(theme::SmallGap)
                         .Height(theme::Touch)
                         .Bind(widgets.Buy);
    // Both covers lie over the buy button. SetTooltipTexts lets the maxed one win and shows this
    // one only for a node that is blocked and not maxed.
    const View needs = PriceCover({Icon("lock", theme::QuietText, theme::SmallIcon), Note().Bind(widgets.Needs)})
                           .Named("needs")
                           .Hidden()
                           .Bind(widgets.NeedsCover);
    const View maxed = PriceCover({Icon("check_circle", theme::Ouroboros.Accent), Strong("Maxed")})
                           .Named("maxed")
                           .Hidden()
                           .Bind(widgets.MaxedCover);
    const View level =
        Row({Small("LEVEL").Ink(theme::QuietText), Strong().Bind(widgets.Level)}).Gap(theme::SmallGap).Named("level");
    const View dialog = Dialog(
        "zagreus-node", {.Accent = theme::Ouroboros.Accent,
                         .Body = {Paragraph().Named("boosts").Bind(widgets.Boosts),
                                  Note().Named("grows").Ink(theme::QuietText).Bind(widgets.Grows), level, description,
                                  Note().Named("next").Bind(widgets.Next), Stack({buy, needs, maxed})},
                         .Buttons = {CancelButton("Close").Bind(widgets.Close)}});
    // The dialog makes its own title, so the label is looked up by name once the dialog exists.
    // The cast checks nothing, so that name must belong to a Label.
    widgets.Title = static_cast<Label*>(dialog.As().Find("title"));
    return dialog.Bind(widgets.Panel);
}

}  // namespace

// Has to fill the widgets before OuroborosZagreus is constructed, since its constructor hooks the
// buttons through them. Lines are appended, so it expects widgets that haven't been filled before.
View ZagreusScreen(ZagreusWidgets& widgets, const ZagreusTuning& tuning) {
    return Stack({Project(widgets), TreePage(widgets, tuning), TooltipOf(widgets.Tooltip)});
}

}  // namespace orvak
