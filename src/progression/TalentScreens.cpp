/*
 * Builds the views of the talents: the menu with its trees, the tooltip, the refund dialog and the
 * summary. While building, each function binds the controls to pointers in TalentWidgets, and the
 * methods of TalentTrees later write texts and hook up clicks through those pointers. So the
 * screens have to be built before anything is hooked up or refreshed. Many labels and captions
 * start out empty here, as their words depend on the state of the game. TalentScreens is the way
 * in and stacks the four views with the menu first.
 */
#include "core/SmallPieces.h"
#include "kit/Kit.h"
#include "progression/TalentWidgets.h"

namespace orvak {
namespace {

constexpr Color Accent = theme::LevelPoints.Accent;

// The loadouts button is handed back through the reference, as it is not one of the talent
// widgets.
View TreeMenu(TalentWidgets& widgets, Button*& loadouts) {
    const View pp = TalentTreeView(Tree::PP, widgets);
    const View ic = TalentTreeView(Tree::IC, widgets);
    // The tabs are given the same nodes that the list below holds, so pp and ic have to be built
    // before them. The third tab has no content of its own.
    const View tabs = Tabs({{"pp", "Particulator", &pp.As()}, {"ic", "Contractor", &ic.As()}, {"me", {}}}, Accent);
    tabs.Bind(widgets.Trees);
    // Has to follow the Bind above, which sets the pointer used here. Refresh turns this tab on
    // and off by ME_TalentsP.
    widgets.Trees->At(TalentWidgets::METab).Add(LockCover("Sealed"));

    const View totals = Row({
        Column({Strong().Bind(widgets.TreeNameText), Small().Named("totals").Bind(widgets.TotalsText)}).Grow(),
        Title().Named("progress").Ink(Accent).Bind(widgets.TreeProgressText),
    });
    // The refund button gets no caption here: CheckRespecToggle writes "Refund LP" or "Refund
    // pending" on it.
    const View actions = Row({
        TextButton("summary", "Summary", "summarize").Grow().Bind(widgets.OpenSummary),
        IconButton("loadouts", "bookmarks").Bind(loadouts),
        SmallButton("refund", {}, White).Grow().Bind(widgets.OpenRefund),
    });
    return FullMenu(
        "talents",
        {.Title = "TALENTS",
         .Header = {AmountChip("Level points", theme::LevelPoints, widgets.CurrentLPText)},
         .Body = {tabs, totals.Padding(theme::SmallGap, 0).Gap(theme::Gap),
                  List({pp, ic}).Padding(0, theme::Gap).Justify(Align::Center).Grow(), actions.Gap(theme::Gap)}},
        widgets.Panel);
}

// The prices on the buttons are left empty for ShowTooltip, which knows the talent and the number
// of levels.
View Tooltip(TalentTooltipWidgets& widgets) {
    const View locked = PriceCover({Icon("lock", theme::QuietText, theme::SmallIcon), Note().Bind(widgets.ReqText)});
    const View maxed = PriceCover({Icon("star", theme::Trophies.Accent), Strong("Fully learned")}).Named("maxed");
    // The two covers share the row with the buttons they are for, and ShowTooltip switches each by
    // its own condition: not unlocked, or maxed.
    const View buttons = Row({
        SmallButton("buy", {}, Accent).Grow().Bind(widgets.BuyOne),
        SmallButton("buy-many", {}, Accent).Grow().Bind(widgets.BuyMany),
        locked.Bind(widgets.CantBuyOverlay),
        maxed.Bind(widgets.MaxLevelOverlay),
    });
    // The first two facts have names that change too: the talent's code, and what the talent
    // scales with. The third keeps its name.
    const View facts = FactList({
        NamedFact("level", widgets.CodeText, widgets.LevelText),
        NamedFact("foundation", widgets.FoundationName, widgets.FoundationText),
        Fact("bonus", "Current bonus", widgets.BonusText),
    });
    const View dialog = Dialog("talent", {.Accent = Accent,
                                          .Body = {Paragraph().Named("description").Bind(widgets.ElaborationText),
                                                   facts, buttons.Gap(theme::Gap)},
                                          .Buttons = {CancelButton("Close").Bind(widgets.Close)}});
    // The dialog makes its title itself, so there is nothing to bind while building and the label
    // is looked up by name. The cast is unchecked: the node called "title" has to be a Label.
    widgets.TitleText = static_cast<Label*>(dialog.As().Find("title"));
    return dialog.Bind(widgets.Panel);
}

// One tile for each choice, bound under its Refund, so that the hooks and the amounts find it by
// the same key whatever the order of the tiles.
View RefundOptions(Tree tree, PerRefund<TalentRefundWidgets::Option>& options) {
    // The titles also serve as node names, through NodeName, so a new wording changes the name of
    // the tile as well.
    constexpr std::pair<Refund, std::string_view> Choices[] = {
        {Refund::All, "All rows"}, {Refund::R4to6, "Rows 4-6"}, {Refund::R6, "Row 6"}, {Refund::None, "Nothing"}};

    const View grid = Grid(2).Gap(theme::Gap).Padding(theme::SmallGap);
    for (const auto& [refund, title] : Choices) {
        const View tile = Tappable(NodeName(title), CardSurface(), {Strong(title)}).Bind(options[refund].Choose);
        // "Nothing" refunds no row and so shows no points. Its SpentText is left unbound, which
        // CalculateLPRefundAmount allows for.
        if (refund != Refund::None) tile.With({Small().Named("spent").Bind(options[refund].SpentText)});
        grid.With({tile.Justify(Align::Center).Padding(theme::Inset, 0).Height(theme::Touch)});
    }
    return Column({Quiet(TreeName[tree]), grid}).Named(NodeName(TreeCode[tree])).Gap(theme::SmallGap);
}

// The view of the level point boost is made by the caller and only placed here, at the end of the
// body.
View RefundPanel(TalentRefundWidgets& widgets, const View& levelPointBoost) {
    // Shown when RefundIsImpossible says so. It shares a column with the switch below, to cover
    // it.
    const View error = PriceCover({Icon("block", theme::Danger, theme::SmallIcon),
                                   Note("The talents you keep would need more LP spent than is left.").Grow()});
    // The second line holds because ClearTalents empties every level without looking at the chosen
    // rows.
    const View respec = SwitchRow("respec", "Refund at the next reset", "Every talent, whichever rows are chosen.");
    return Dialog("talent-refund",
                  {.Title = "REFUND",
                   .Accent = Accent,
                   .Body = {RefundOptions(Tree::PP, widgets.Options[Tree::PP]),
                            RefundOptions(Tree::IC, widgets.Options[Tree::IC]),
                            FactList({Fact("to-refund", "LP in these rows", widgets.LPToRefundText),
                                      Fact("still-spent", "In others", widgets.LPStillSpentText)}),
                            Column({respec.Bind(widgets.Respec), error.Named("error").Bind(widgets.ErrorMsg)}),
                            levelPointBoost},
                   .Buttons = {CancelButton("Close").Bind(widgets.Close)}})
        .Bind(widgets.Panel);
}

// The cells are bound by tree and talent number, the key by which OpenTalentSummaryPanel fills
// them, while their place in the grid comes from row and column.
View SummaryOf(Tree tree, TalentSummaryWidgets& widgets) {
    // Filled up with empty columns first, so that a place without a talent still takes its room
    // and the others keep their columns.
    Views cells;
    while (cells.size() < TalentRows * TalentColumns) cells.push_back(Column());
    for (const Talent& talent : TalentTable[tree]) {
        TalentSummaryWidgets::Cell& cell = widgets.Cells[tree][talent.Number];
        const View level = Small().Ink(theme::Text).TextAlign(Align::Center).Bind(cell.LevelText);
        // Rows count from 1 and columns from 0. In a grid of three columns, row 5 and column 2
        // give (5 - 1) * 3 + 2 = 14, the last cell of the fifth row.
        cells[(talent.Row() - 1) * TalentColumns + talent.Column] = Box({.Corner = theme::Gap}, {level})
                                                                        .Named(std::to_string(talent.Number))
                                                                        .Justify(Align::Center)
                                                                        .Height(theme::SmallTouch)
                                                                        .Bind(cell.BoxImage);
    }
    const View heading =
        Row({Heading(TreeCode[tree], Accent).Grow(), Quiet().Named("spent").Bind(widgets.LPSpentIn[tree])});
    // Both halves grow alike, so that the two trees share the width of the summary.
    return Column({heading.Padding(theme::SmallGap), Grid(TalentColumns, cells).Gap(theme::SmallGap)})
        .Named(NodeName(TreeCode[tree]))
        .Gap(theme::SmallGap)
        .Grow();
}

// The state is needed here for the avatar alone; the name and the figures are written each time
// the summary is opened.
View Summary(TalentSummaryWidgets& widgets, const MM& mm) {
    const View player = Row({AvatarBox(mm, theme::Touch), Value().Named("name").Plain().Grow().Bind(widgets.UserName)});
    const View facts = FactList({
        Fact("level", "Player level", widgets.PlayerLevel),
        Fact("events", "Singularity Events", widgets.SENumber),
        Fact("spent", "LP spent", widgets.LPSpent),
        Fact("data-cubes", "Data Cubes per day", widgets.DCperDay),
        Fact("g-points", "G-Points per day", widgets.GPntPerDay),
    });
    const View trees = Row({SummaryOf(Tree::PP, widgets), SummaryOf(Tree::IC, widgets)}).Gap(theme::Inset);
    return FullMenu("talent-summary",
                    {.Title = "SUMMARY", .Body = {List({player.Gap(theme::Margin), facts, trees}).Grow()}},
                    widgets.Panel);
}

}  // namespace

// The widgets have to outlive the views, as their pointers are bound in place.
View TalentScreens(TalentWidgets& widgets, const MM& mm, std::initializer_list<Node*> dots, Button*& loadouts,
                   const View& levelPointBoost) {
    // Dots that stand on other screens are added to those already in the list, not put in their
    // place, so building twice on the same widgets would list them twice.
    for (Node* dot : dots) widgets.LPNotificationDots.push_back(dot);
    return Stack({TreeMenu(widgets, loadouts), Tooltip(widgets.Tooltip), RefundPanel(widgets.Refunds, levelPointBoost),
                  Summary(widgets.Summary, mm)});
}

}  // namespace orvak
