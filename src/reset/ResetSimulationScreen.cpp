/*
 * Lays out what the player sees around a simulation reset and a hard reset, and binds the parts
 * that change to fields of ResetSimWidgets. The two functions at the end stack the pieces: menu,
 * confirmation and result page for the simulation, warning and restart page for the new game. No
 * button is given an action here; that is left to whoever holds the widgets. The reset effect and
 * the Data Cube boost come ready-made from the caller and are only placed.
 */
#include "kit/Kit.h"
#include "progression/OpeningLevels.h"
#include "reset/ResetSimulation.h"
#include "ui/UpgradeMenuUnlocker.h"

namespace orvak {
namespace {

constexpr Color Accent = theme::DataCubes.Accent;

// The cover shares a Stack with the rate row alone, so the four facts above it stay readable while
// the rate is locked. Its level is read from OpensAt, so the text follows that table.
View Yield(ResetSimWidgets& widgets) {
    const View rate = NamedFact("rate", widgets.DCPerMinuteLabelText, widgets.DCPerMinuteText);
    return FactList({
        Fact("energy", "Energy this simulation", widgets.RSResourceEnergy),
        Fact("base", "Base Data Cubes", widgets.StatsBaseDataCubesText),
        Fact("replicator-bonus", "Replicator", widgets.DCReplicatorBonusText),
        Fact("multiplier", "Total multiplier", widgets.TotalDCMultiText),
        Stack(
            {rate,
             LockCover(fmt::format("Data Cube rate: level {}", OpensAt.DataCubeRate)).Bind(widgets.ExtraInfoOverlay)}),
    });
}

// A way on that is locked until bought, or until a level: its button shows the price or the level.
View Locked(View link, std::string_view title, UnlockCover& cover) {
    const Motif currency = CurrencyOf(cover.Opens);
    // The title is written again on the lock because the lock lies over the row and its own title.
    const View lock = PriceCover({Icon("lock", theme::QuietText), Strong(title).Ink(theme::QuietText).Grow(),
                                  BuyButton("unlock", currency, currency.Accent).Bind(cover.Buy)})
                          .Padding({theme::Inset, 0, theme::SmallGap, 0})  // its title in line with the other rows'
                          .Gap(theme::Margin);
    return link.With({lock.Bind(cover.Overlay)});
}

// Two of the four rows can be bought open: Infinity and Singularity go through Locked, each with
// its own UnlockCover. The Data Cube upgrades have no lock, and the Replicator has a second card
// in place of a price, since a Singularity item builds it.
View Links(ResetSimWidgets& widgets) {
    // Both cards take the same place and each is bound by itself; nothing here links them, so the
    // code that holds the widgets settles which one is seen.
    const View replicator = Stack({
        AsRowCard(Card({Icon(theme::DataCubes),
                        Column({Strong("Replicator").Named("title").Bind(widgets.DCReplicatorTitle),
                                Note("Adds to every reset's Data Cubes, more the longer since the last Singularity.")
                                    .Named("note")
                                    .Bind(widgets.DCReplicatorNote)})
                            .Gap(4)}))
            .Named("replicator")
            .Bind(widgets.DCReplicatorBox),
        AsRowCard(Card({Icon("lock", theme::QuietText), TitleAndNote("Replicator", "A Singularity item builds it.")}))
            .Named("replicator-locked")
            .Bind(widgets.DCReplicatorOverlay),
    });
    const View infinity =
        LinkRow("infinity", "Infinity upgrades", "Levelled lines for every particle.", theme::DataCubes)
            .Bind(widgets.OpenInfinity);
    const View singularity =
        LinkRow("singularity", "Singularity", "The layer above the simulation.", theme::SingularityCubes)
            .With({Dot().Bind(widgets.SingularityDot)})
            .Bind(widgets.OpenSingularity);
    // The titles given to Locked repeat those of the rows they cover: a row renamed above has to
    // be renamed here as well, or it changes its name when it opens.
    return Column({LinkRow("data-cubes", "Data Cube upgrades", "Milestones and multipliers.", theme::DataCubes)
                       .Bind(widgets.OpenDataCubes),
                   Locked(infinity, "Infinity upgrades", widgets.InfinityCover),
                   Locked(singularity, "Singularity", widgets.SingularityCover), replicator})
        .Gap(theme::SmallGap);
}

// The hourglass and the waiting time form one lock over the button, bound to ResetButtonOverlay.
// The time has a binding of its own, so it can be rewritten without touching the lock.
View ResetButton(ResetSimWidgets& widgets) {
    const View lock = PriceCover({Icon("hourglass_top", theme::QuietText, theme::SmallIcon),
                                  Strong().Named("seconds").Bind(widgets.TimeLeftToAccessResetText)});
    return Stack({ActionButton("reset", "RESET SIMULATION", Accent).Bind(widgets.ResetButton),
                  lock.Named("reset-lock").Bind(widgets.ResetButtonOverlay)});
}

// The list grows to fill the page and the reset button stands after it, not in it, so unfolding
// the multiplier lengthens the list and leaves the button where it is.
View ResetMenu(ResetSimWidgets& widgets, const View& dataCubeBoost) {
    const View gain = Column({
        Icon(theme::DataCubes, theme::HeroIcon).AlignX(Align::Center),
        Hero().Named("gain").TextAlign(Align::Center).Bind(widgets.DataCubesToGainText),
        Quiet("Data Cubes for a reset now").TextAlign(Align::Center),
        dataCubeBoost,
    });
    const View multiplier =
        FoldGroup("multiplier", "WHERE THE MULTIPLIER COMES FROM", Accent, {DCMultiplierPanel(widgets.Multiplier)});
    // Closed at the start, so the links come right under the group's heading. The view is a handle
    // on the node, so the change reaches the group that the list below receives.
    multiplier.As<Fold>().SetOpen(false);
    return FullMenu("reset-simulation",
                    {.Title = "SIMULATION",
                     .Header = {AmountChip("Data Cubes", theme::DataCubes, widgets.RSResourceDataCubes)},
                     .Body = {List({gain.Padding(theme::Gap), Yield(widgets), multiplier, Links(widgets)}).Grow(),
                              ResetButton(widgets)}},
                    widgets.Menu);
}

View TimeSinceLastReset(ResetSimWidgets& widgets) {
    return FactList({Fact("since", "Since the last reset", widgets.TimeSinceLastSRText),
                     Fact("played", "Of that, played", widgets.OnlineTimeSinceLastSRText)})
        .Bind(widgets.TimeElapsedPanel);
}

// What a reset keeps only if the player has spent on it first.
View Reminders(ResetSimWidgets& widgets) {
    // The node is taken as a reference to the pointer, so Bind gets the widgets' own field. Passed
    // by value, only the lambda's copy would be bound and the field would stay as it was.
    const auto reminder = [](std::string name, std::string_view text, Node*& node) {
        return Row({Icon("priority_high", theme::Notice, theme::SmallIcon), Note(text).Wrapping().Grow()})
            .Gap(theme::SmallGap)
            .Named(std::move(name))
            .Bind(node);
    };
    return Column({
                      reminder("egetuarium", "No artifact levels bought: the kept artifacts buy nothing yet.",
                               widgets.ReminderIcon_Ege),
                      reminder("city", "No solution levels bought: the kept solutions buy nothing yet.",
                               widgets.ReminderIcon_CoT),
                      reminder("gcorp", "G-Points are kept.", widgets.ReminderIcon_GCorp),
                      reminder("tiberius", "No emblem levels bought: the kept emblems buy nothing yet.",
                               widgets.ReminderIcon_Tib),
                  })
        .Gap(theme::SmallGap);
}

View Confirmation(ResetSimWidgets& widgets) {
    const View mascot = Stack({Badge({Accent, "smart_toy"}, theme::HeroIcon).Named("simbot").Bind(widgets.SimbotNormal),
                               Badge({theme::Good, "sentiment_very_satisfied"}, theme::HeroIcon)
                                   .Named("simbot-happy")
                                   .Bind(widgets.SimbotHappy)})
                            .AlignX(Align::Center);
    // The paragraph on what goes and what stays is fixed text, not worked out from the reset
    // steps. Whoever changes what a simulation reset clears has to change it by hand.
    const View body =
        Column(
            {
                mascot,
                // The dialog's title, and the warning under it; a warning written in black needs a light card under it.
                Box(Surface{.Base = theme::Panel, .Corner = theme::Corner},
                    {Title().Named("question").Wrapping().TextAlign(Align::Center).Bind(widgets.ConfirmSRText)})
                    .Padding(theme::Gap)
                    .Bind(widgets.ConfirmSRCard),
                Paragraph("The particles' and the market's upgrades, Cash, particle amounts, the facilities, "
                          "G-Points, Corvus, Tiberius, companions of a low level and this run's researches start "
                          "again. Data Cubes and their milestones, unlocks, your player level and talents stay.")
                    .Named("what-goes"),
                TimeSinceLastReset(widgets),
                Row({Quiet("Resets since the last Singularity").Grow(),
                     Strong().Named("resets").Bind(widgets.SRsThisUniverseText)}),
                Reminders(widgets),
            })
            .Gap(theme::Inset);
    const View confirm = ActionButton("confirm", "RESET", Accent).Bind(widgets.ConfirmButton);
    const View dialog =
        Dialog("reset-confirm",
               {.Accent = Accent, .Body = {body}, .Buttons = {CancelButton().Bind(widgets.ConfirmCancel), confirm}});
    // Found by name in the finished dialog, so this has to come after Dialog has built it, and its
    // heading has to go on being called title. The question has another name and isn't hit.
    dialog.As().Find("title")->Hide();  // the question is the title
    return dialog.Bind(widgets.ResetSimConfirm);
}

// Two amounts stand here: what this reset gave, and the balance. The balance chip has its own
// field, apart from the one in the menu's header, so each has to be refreshed.
View AfterReset(ResetSimWidgets& widgets, const View& resetEffect) {
    const auto shortcut = [](std::string name, std::string_view text, std::string_view icon, Button*& button) {
        return TextButton(std::move(name), text, icon).Bind(button).Grow();
    };
    const View summary = Column({
        Hero().Named("gain").TextAlign(Align::Center).Bind(widgets.PostRSGainText),
        Quiet("Data Cubes from this simulation").TextAlign(Align::Center),
        AmountChip("Data Cubes", theme::DataCubes, widgets.PostRSResourceDataCubes).AlignX(Align::Center),
    });
    const View shortcuts = Row({
        shortcut("milestones", "Milestones", "flag", widgets.PostSRButtonDCU),
        shortcut("infinity", "Infinity", "all_inclusive", widgets.PostSRButtonInf),
        shortcut("multipliers", "Multipliers", "trending_up", widgets.PostSRButtonDCIM),
    });
    // The effect takes the height that is left, which pushes the summary, the shortcuts and the
    // continue button to the foot of the page.
    return FullPage("post-reset",
                    {
                        // Where a menu's title stands, though this page has no close button beside it.
                        Row({Title("SIMULATION RESET")})
                            .Padding({theme::SmallGap, 0, 0, theme::SmallGap})
                            .Height(theme::Touch),
                        resetEffect.Grow(),
                        summary.Gap(theme::SmallGap),
                        shortcuts.Gap(theme::SmallGap),
                        ActionButton("continue", ContinueCaption, Accent).Bind(widgets.PostSRButtonContinue),
                    })
        .Bind(widgets.SR_PostResetMenu);
}

// Describes the plain hard reset, which leaves the shops' purchases alone. This text too is fixed
// and has to be kept in line with the steps by hand.
View HardResetWarning(ResetSimWidgets& widgets) {
    const Views body{
        Badge({theme::Danger, "delete_forever"}, theme::HeroIcon).AlignX(Align::Center),
        Paragraph("Everything the station has built goes: levels, particles, Data Cubes, milestones, researches, "
                  "perks, talents and options. Crystals, tokens, tickets, shop purchases, achievements and your name "
                  "stay."),
        Paragraph("There is no way back. Export your save first if you might want it."),
    };
    const View wipe = ActionButton("wipe", "START OVER", theme::Danger).Bind(widgets.HardResetButton);
    return Dialog("hard-reset", {.Title = "A NEW GAME",
                                 .Accent = theme::Danger,
                                 .Body = body,
                                 .Buttons = {CancelButton("Keep playing").Bind(widgets.HardResetCancel), wipe}})
        .Bind(widgets.HardResetConfirm);
}

// The text speaks of the wipe and the save as done, so the page should be shown only after both.
View RestartPage(ResetSimWidgets& widgets) {
    const View message = Column({
        Icon("restart_alt", Accent, theme::HeroIcon).AlignX(Align::Center),
        Title("A CLEAN SLATE").TextAlign(Align::Center),
        Paragraph("The station is as it was on the first day, and the new game is saved.").TextAlign(Align::Center),
    });
    return FullPage("restart", {message.Justify(Align::Center).Gap(theme::Gap).Grow(),
                                ActionButton("restart", "BEGIN", Accent).Bind(widgets.RestartButton)})
        .Bind(widgets.RestartPanel);
}

}  // namespace

View ResetSimulationScreen(ResetSimWidgets& widgets, const View& resetEffect, const View& dataCubeBoost) {
    // As with the locks, what covers comes later in the list: the dialog over the menu, the result
    // page over both.
    return Stack({ResetMenu(widgets, dataCubeBoost), Confirmation(widgets), AfterReset(widgets, resetEffect)});
}

View HardResetScreen(ResetSimWidgets& widgets) {
    return Stack({HardResetWarning(widgets), RestartPage(widgets)});
}

}  // namespace orvak
