#include "events/summer/GuestDeck.h"

#include "events/summer/SummerLook.h"
#include "kit/Kit.h"

namespace orvak {
namespace {

constexpr float CircleSize = theme::SmallTouch;
constexpr int CirclesALine = 8;

}  // namespace

View GuestCircle(GuestCircleWidgets& widgets) {
    const Color accent = theme::Guests.Accent;
    // The ring empties clockwise as the group's stay runs out.
    return Stack(
               {
                   Box({.Base = accent.WithAlpha(0.12f), .Corner = theme::Round}),
                   Box({.Base = accent.WithAlpha(0.85f), .Corner = theme::Round, .Filling = FillMode::Radial})
                       .Bind(widgets.Fill),
                   Box({.Base = theme::SummerSea, .Corner = theme::Round}).Padding(0).Size(CircleSize - 16).Centered(),
                   Strong().Named("size").Ink(theme::Legible(accent)).Centered().Bind(widgets.Size),
               })
        .Named("group")
        .Size(CircleSize)
        .AlignX(Align::Center)
        .Playing(theme::PopIn);
}

View GuestDeck(GuestWidgets& widgets) {
    const View plinkies =
        Row({Icon(theme::Plinkies, theme::IconSize),
             Column({Value().Named("plinkies").Bind(widgets.plinkiesAmount), Small("Plinkies")}).Gap(0)})
            .Gap(theme::Gap)
            .Grow();
    const View aboard =
        Row({Icon(theme::Guests, theme::IconSize),
             Column({Value().Named("aboard").Bind(widgets.currentGuestsText), Small("Guests aboard")}).Gap(0)})
            .Gap(theme::Gap)
            .Grow();
    const View next = Column({
                                 Row({Small("Next group").Grow(),
                                      Small().Named("all-time").Ink(theme::QuietText).Bind(widgets.guestsAllTime),
                                      Small(" guests so far").Ink(theme::QuietText)}),
                                 ProgressBar(theme::Guests.Accent, widgets.nextGuestFill).Named("next-guest"),
                             })
                          .Gap(theme::SmallGap);
    const View circles =
        Grid(CirclesALine).Named("guests").Gap(theme::SmallGap).MinHeight(CircleSize).Bind(widgets.guestCircles);
    return Box(CardSurface(theme::SummerDeck), {Row({plinkies, aboard}).Gap(theme::Gap), next, circles})
        .Named("guest-deck")
        .Padding(theme::Inset, theme::Margin)
        .Gap(theme::Gap);
}

}  // namespace orvak
