/*
 * Builds the dialog shown after an absence and binds its labels, its button and its root into the
 * widgets, through which `OfflinePanel_SummerEvent` fills, shows and hides it.
 */
#include "events/summer/CruiseInstaller.h"
#include "events/summer/OfflinePanel_SummerEvent.h"
#include "kit/Basics.h"
#include "kit/Buttons.h"
#include "kit/Panels.h"
#include "kit/Theme.h"

namespace orvak {
namespace {

// The amount's label leaves through `amount`, a reference to the caller's pointer, so that the "0"
// can be written over later.
View Gain(std::string name, const Motif& motif, std::string_view what, Label*& amount) {
    return Row({Icon(motif), Body(what).Grow(), Value("0").Bind(amount)})
        .Named(std::move(name))
        .Gap(theme::Gap)
        .AlignY(Align::Center);
}

}  // namespace

// Must run before the `OfflinePanel_SummerEvent` that takes these widgets is made, as its
// constructor dereferences `Close` at once.
View OfflinePanelScreen(OfflinePanelWidgets& widgets) {
    return Dialog("offline", {.Title = "WELCOME ABOARD",
                              .Accent = theme::cruise::Sea,
                              .Body = {Quiet("While you were away the cruise sailed on for").Wrapping(),
                                       Value("0h : 0m").Named("away").Bind(widgets.timeText),
                                       Gain("plinkies", theme::Plinkies, "Plinkies", widgets.plinkiesText),
                                       Gain("stars", theme::Stars, "Stars", widgets.starsText),
                                       Gain("sun-output", theme::SunOutput, "Sun output", widgets.sunOutputText)},
                              .Buttons = {ActionButton("collect", "Collect", theme::cruise::Sea).Bind(widgets.Close)}})
        .Bind(widgets.offlinePanel);
}

}  // namespace orvak
