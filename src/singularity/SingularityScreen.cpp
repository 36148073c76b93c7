/*
 * Builds the two Singularity screens out of kit views and hands their moving parts to the rest of
 * the game through one SingularityWidgets. Each helper lays out a box and binds its labels,
 * buttons and overlays to pointers in that struct, which start null. Static wording is fixed here,
 * while labels bound without text wait for a value. SingularityScreen and PostSingularityScreen
 * fill different fields of the same struct, so code that writes to a field must run after the
 * screen that binds it has been built.
 */
#include "kit/Kit.h"
#include "singularity/SingularityScreens.h"

namespace orvak {
namespace {

constexpr Color Accent = theme::SingularityCubes.Accent;

// A battery: how far the run has charged it, and the Data Cubes that charge it. Batteries 2 and 3 wait for an item.
View BatteryCard(int number, SingularityWidgets::Battery& battery) {
    const View ready = Icon("bolt", theme::Good, theme::SmallIcon).Named("ready").Bind(battery.Ready);
    // The card holds no numbers of its own: the progress, the goal and the bar's fill are three
    // separate bindings, so all three must be set together to agree.
    const View body = Card({
        Row({Strong(fmt::format("Battery {}", number)).Grow(), ready}).Gap(theme::SmallGap),
        Value().Named("progress").Bind(battery.Progress),
        ProgressBar(Accent, battery.Fill),
        Row({Quiet("Goal").Grow(), Small().Named("goal").Bind(battery.Goal)}).Gap(theme::SmallGap),
    });
    // Battery 1 has no cover, so its LockedOverlay stays null and code that walks the three
    // batteries must allow for that. The name and the growth go on the card itself, as no stack
    // goes round it.
    if (number == 1) return body.Gap(theme::SmallGap).Named("battery-1").Grow();
    // Here the name and the growth belong to the stack, so that card and cover take one place in
    // the row. The cover alone is bound to LockedOverlay, and hiding it leaves the card.
    return Stack({body.Gap(theme::SmallGap),
                  LockCover(fmt::format("Battery {}: a Singularity item", number)).Bind(battery.LockedOverlay)})
        .Named(fmt::format("battery-{}", number))
        .Grow();
}

// The array counts from 0 and the shown numbers from 1, so battery 2 is Batteries[1].
View Batteries(SingularityWidgets& widgets) {
    return Row({BatteryCard(1, widgets.Batteries[0]), BatteryCard(2, widgets.Batteries[1]),
                BatteryCard(3, widgets.Batteries[2])})
        .Gap(theme::SmallGap);
}

// What an event pays now, and the way to it once battery 1 is charged.
View Payout(SingularityWidgets& widgets) {
    // The bind is on the whole row, so hiding SCAwardBox takes the caption away along with the
    // amount.
    const View cubes = Row({Quiet("Singularity Cubes").Grow(), Value().Named("cubes").Bind(widgets.SCText)})
                           .Gap(theme::SmallGap)
                           .Bind(widgets.SCAwardBox);
    // The button and its cover share one place but have a pointer each, so whatever changes the
    // button's state must set the cover to match.
    const View button = Stack({
        ActionButton("perform", "SINGULARITY EVENT", Accent).Bind(widgets.SingularityButton),
        LockCover("Charge battery 1 first").Named("perform-lock").Bind(widgets.SingularityButtonOverlay),
    });
    return Column({Row({Quiet("Prisms").Grow(), Value().Named("prisms").Bind(widgets.prismText)}).Gap(theme::SmallGap),
                   cubes, button})
        .Gap(theme::SmallGap);
}

View CatchUp(SingularityWidgets& widgets) {
    const View box = Card({Row({Strong("Catch-up").Grow(), Value().Named("catch-up").Bind(widgets.SCCatchUpBonusText)}),
                           Note("More Singularity Cubes the longer since the last event."),
                           ProgressBar(Accent, widgets.SCCatchUpBonusFill).Named("fill")})
                         .Gap(theme::SmallGap);
    // Two levels can be switched: SCCatchUpBox is the stack and takes everything with it, while
    // ReplicatorOverlay is only the cover over the card.
    return Stack({box, LockCover("The replicator: a Singularity item").Bind(widgets.ReplicatorOverlay)})
        .Named("catch-up-box")
        .Bind(widgets.SCCatchUpBox);
}

View TimeSinceEvent(SingularityWidgets& widgets) {
    // The facts and the note below are both built and neither is hidden here, so TimeElapsedPanel
    // and StatisticsOverlay have to be switched as a pair.
    const View facts = FactList({Fact("since", "Since the last event", widgets.TimeSinceLastSEText),
                                 Fact("played", "Of that, played", widgets.OnlineTimeSinceLastSEText)})
                           .Bind(widgets.TimeElapsedPanel);
    // Before the first event there is no time to show, and a note stands in its place.
    const View before = Card({Row({Icon("lock", theme::QuietText, theme::SmallIcon),
                                   Note("The time since your last event shows from your first.").Wrapping().Grow()})
                                  .Gap(theme::Gap)})
                            .Named("statistics-locked")
                            .Bind(widgets.StatisticsOverlay);
    return Column({facts, before});
}

View Doors(SingularityWidgets& widgets) {
    struct DoorRow {
        std::string_view Name, Title, Note, Icon, Lock;
    };
    // The order must be that of SingularityDoor, since a row's index here is also its index in
    // widgets.Doors. A new door needs a row, an enum value and a higher SingularityDoors, or the
    // loop below stops short or reads past the end.
    constexpr DoorRow rows[] = {
        {"perk-tree", "Perk tree", "Spend prisms on lasting perks.", "account_tree", "After your first event"},
        {"items", "Singularity items", "Earned by the events done.", "inventory", "After your first event"},
        {"active-bonuses", "Active bonuses", "What your perks give now.", "auto_awesome", "Own a perk first"},
        {"multipliers", "Cube multipliers", "Where the Singularity Cubes come from.", "trending_up", ""},
        {"vortex-vault", "Vortex vault", "Milestones and the dump, for Singularity Cubes.", "cyclone",
         "A Singularity item, and no prism held"},
    };
    Views views;
    for (int door = 0; door < SingularityDoors; ++door) {
        const DoorRow& row = rows[door];
        SingularityWidgets::Door& shown = widgets.Doors[door];
        const View link = LinkRow(std::string(row.Name), row.Title, row.Note, {Accent, row.Icon}).Bind(shown.Open);
        // Every door gets a cover and a dot, even the multipliers with no lock text, so no pointer
        // in a Door is left null and callers can treat all five alike.
        views.push_back(Stack({link, Dot().Bind(shown.Dot), LockCover(row.Lock).Bind(shown.Lock)}));
        // The dot starts hidden until something calls for it. This has to follow the Bind above,
        // because shown.Dot is null before it.
        shown.Dot->Hide();
    }
    return Column(views).Gap(theme::SmallGap);
}

View Bot(SingularityWidgets& widgets) {
    return Card({Row({Badge({Accent, "smart_toy"}), Body().Named("bot").Wrapping().Grow().Bind(widgets.botText)})
                     .Gap(theme::Gap)});
}

View MenuScreen(SingularityWidgets& widgets, const View& vortex) {
    // Bound as a whole card, so the warning can leave the list while no prism is held.
    const View discharge =
        Card({Row({Icon("battery_alert", theme::Notice),
                   Note("Spend your prisms in the perk tree: no event starts while one is held.").Wrapping().Grow()})
                  .Gap(theme::Gap)})
            .Named("discharge")
            .Bind(widgets.DischargePanel);
    const View run = FactList({Fact("run", "Data Cubes this run", widgets.CurrentSimDCText),
                               Fact("held", "Data Cubes held", widgets.totalDCGainedText)});
    // The vortex is made by the caller; here it only gets its height, its name and the pointer by
    // which it can be reached later.
    const View head = vortex.Height(360).Named("vortex").Bind(widgets.Vortex);
    // The list runs from top to bottom in the order given, and widgets.Menu takes the menu's own
    // parts.
    return FullMenu("singularity",
                    {.Title = "SINGULARITY",
                     .Header = {AmountChip("Singularity Cubes", theme::SingularityCubes, widgets.CurrentSCText)},
                     .Body = {List({head, Bot(widgets), discharge, run, Batteries(widgets), Payout(widgets),
                                    CatchUp(widgets), TimeSinceEvent(widgets), Doors(widgets)})
                                  .Grow()}},
                    widgets.Menu);
}

// Between the button and the pop-up: what the event pays, and what it costs the simulation.
View PerformPanel(SingularityWidgets& widgets) {
    // prismText2 and SCText2 are labels apart from the menu's prismText and SCText, so setting one
    // pair leaves the other as it was.
    const Views body{
        Paragraph("The simulation and everything Data Cubes bought start again. Perks, Singularity Cubes, milestones, "
                  "the dump and items stay. The cubes on hand count once more in what the event pays."),
        FactList({Fact("prisms", "Prisms", widgets.prismText2), Fact("cubes", "Singularity Cubes", widgets.SCText2),
                  Fact("needed", "Cubes the next battery 1 stands for", widgets.SCNeededText)}),
    };
    return Dialog("perform-singularity",
                  {.Title = "A SINGULARITY EVENT",
                   .Accent = Accent,
                   .Body = body,
                   .Buttons = {CancelButton().Bind(widgets.PerformCancel),
                               ActionButton("go", "CONTINUE", Accent).Bind(widgets.PerformButton)}})
        .Bind(widgets.PerformPanel);
}

// The effect comes from the caller and grows into the height that the title, the summary and the
// buttons leave. The summary's two columns both grow, which keeps prisms and cubes side by side
// across the width.
View AfterEvent(SingularityWidgets& widgets, const View& effect) {
    const View summary = Row({
        Column({Hero().Named("prisms").TextAlign(Align::Center).Bind(widgets.PostPrismText),
                Quiet("Charged prisms").TextAlign(Align::Center)})
            .Grow(),
        Column({Hero().Named("cubes").TextAlign(Align::Center).Bind(widgets.PostSCText),
                Quiet("Singularity Cubes").TextAlign(Align::Center)})
            .Grow(),
    });
    return FullPage("post-singularity",
                    {
                        Row({Title("SINGULARITY EVENT")})
                            .Padding({theme::SmallGap, 0, 0, theme::SmallGap})
                            .Height(theme::Touch),
                        effect.Grow(),
                        summary.Gap(theme::SmallGap),
                        TextButton("perks", "Spend prisms on perks", "account_tree")
                            .Bind(widgets.PostSingularityPerksButton),
                        ActionButton("continue", "NEW UNIVERSE", Accent).Bind(widgets.PostSingularityContinueButton),
                    })
        .Bind(widgets.PostSingularityMenu);
}

// The paragraph is built empty, so SCRefundedText needs its words before the panel is shown.
View RefundNotice(SingularityWidgets& widgets) {
    return Dialog("perks-refunded", {.Title = "PERKS REFUNDED",
                                     .Accent = Accent,
                                     .Body = {Paragraph().Named("refund").Bind(widgets.SCRefundedText)},
                                     .Buttons = {ActionButton("ok", "OK", Accent).Bind(widgets.SCRefundedClose)}})
        .Bind(widgets.SCRefundedPanel);
}

}  // namespace

// The perform panel is stacked with the menu instead of standing in its list, so it can open over
// it. The fields for the screen after an event are not touched here.
View SingularityScreen(SingularityWidgets& widgets, const View& vortex) {
    return Stack({MenuScreen(widgets, vortex), PerformPanel(widgets)});
}

// The refund notice is part of this screen, so SCRefundedPanel is null until this has run, even
// when the menu is already built.
View PostSingularityScreen(SingularityWidgets& widgets, const View& effect) {
    return Stack({AfterEvent(widgets, effect), RefundNotice(widgets)});
}

}  // namespace orvak
