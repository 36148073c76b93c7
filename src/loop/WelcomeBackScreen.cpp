/*
 * Builds the two dialogs for a return to the game: a greeting with the time away, and a list of
 * what was gained meanwhile. The builders only lay them out; labels that need values are left
 * empty and bound to OfflineWidgets, through which they are filled.
 */
#include "kit/Kit.h"
#include "loop/OfflineIncome.h"

namespace orvak {
namespace {

View WelcomeBackPanel(OfflineWidgets& widgets) {
    // The clock note alone starts hidden, so the greeting reads complete without it.
    const Views body{
        Badge({theme::Accent, "bedtime"}, theme::BarHeight).AlignX(Align::Center),
        Small().Named("lead").TextAlign(Align::Center).Padding({0, theme::Gap, 0, 0}).Bind(widgets.TimeAwayText),
        Hero().Named("time").Bind(widgets.OfflineTimeText),
        Paragraph().Named("message").TextAlign(Align::Center).Bind(widgets.WelcomeBackMsg),
        Paragraph()
            .Named("clock")
            .Plain()
            .Ink(theme::QuietText)
            .TextAlign(Align::Center)
            .Hidden()
            .Bind(widgets.ClockNote),
    };
    const View button = ActionButton("continue", "CONTINUE").Bind(widgets.WelcomeBackButton);
    return Dialog("welcome", {.Title = "WELCOME BACK", .Body = body, .Buttons = {button}})
        .Bind(widgets.WelcomeBackPanel);
}

// Binds both the value and the whole row, so that a gain can be hidden along with its icon and
// name. The name serves as the label and, through NodeName, as the value's node name.
View GainRow(std::string_view name, const Motif& resource, OfflineWidgets::Gain& gain) {
    return Row({Icon(resource), Body(name).Grow(), Value().Named(NodeName(name)).Bind(gain.Text)})
        .Gap(theme::Gap)
        .Height(theme::SmallTouch)
        .Bind(gain.Box);
}

View GainsPanel(OfflineWidgets& widgets) {
    const View gains = FactList({});
    for (const Particle particle : EveryParticle) {
        gains.With({GainRow(ResourceName[particle], theme::Particles[IndexOf(particle)], widgets.Gained[particle])});
        // Put in right after Gamma, so G-Points stand beside that particle and not at the list's
        // end.
        if (particle == Particle::Gamma) gains.With({GainRow("G-Points", theme::GPoints, widgets.GPnts)});
    }
    // Starts hidden, unlike the other rows, and is reached through its Gain like them.
    gains.With({GainRow("Cash from sales", theme::Cash, widgets.Sales).Hidden()});
    const View time = Row({Quiet("Made in"), Strong().Named("time").Bind(widgets.OfflineGainsPanelTimeAwayText)});
    // Bound on its own, so the note can be shown or hidden apart from the gains.
    const View botsWaited = Paragraph(
                                "The bots and chests waited while the station was closed: their timers go on "
                                "from where they stood.")
                                .Named("bots-waited")
                                .Ink(theme::QuietText)
                                .TextAlign(Align::Center)
                                .Bind(widgets.BotsWaited);
    const View button = ActionButton("continue", "CONTINUE").Bind(widgets.OfflineGainsPanelContinueButton);
    return Dialog("gains", {.Title = "OFFLINE INCOME",
                            .Body = {time.Gap(theme::SmallGap).Justify(Align::Center), gains, botsWaited},
                            .Buttons = {button}})
        .Bind(widgets.OfflineGainsCalculationsPanel);
}

}  // namespace

View WelcomeBackScreen(OfflineWidgets& widgets) {
    // The greeting comes last and so lies over the gains, which are seen once it is gone.
    return Stack({GainsPanel(widgets), WelcomeBackPanel(widgets)});
}

}  // namespace orvak
