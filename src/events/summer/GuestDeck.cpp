/*
 * Builds the widget trees for the guests' share of the deck and hands them to the visit through
 * the installer. Building a tree fills the pointers of the widget struct passed in, and the
 * guests' component later writes through those pointers, so the trees must stand before the
 * component is made. The wallet and the deck are built once as screens, while a circle is built
 * anew for each group that boards.
 */
#include "events/summer/GuestDeck.h"

#include "events/summer/CruiseInstaller.h"
#include "events/summer/CruiseParts.h"
#include "events/summer/GuestHandler_SummerEvent.h"
#include "events/summer/SummerDeck.h"
#include "events/summer/SunMenu.h"
#include "kit/Kit.h"

namespace orvak {
namespace {

// Also the least height of the groups' grid, so that an empty deck keeps room for one line of
// circles.
constexpr float CircleSize = theme::Touch;
constexpr int CirclesALine = 6;

constexpr Motif Guests{theme::cruise::Sea, "person"};

}  // namespace

// The inner disc is 16 smaller than the circle and covers the middle of the radial fill, which
// leaves a rim 8 wide to show the time left. It has to come after the fill in the stack, and the
// number after the disc.
View GuestCircle(GuestCircleWidgets& widgets) {
    // The ring empties clockwise as the group's stay runs out.
    return Stack({
                     Box({.Base = Guests.Accent.WithAlpha(0.12f), .Corner = theme::Round}),
                     Box({.Base = Guests.Accent.WithAlpha(0.85f), .Corner = theme::Round, .Filling = FillMode::Radial})
                         .Bind(widgets.Fill),
                     Box({.Base = theme::cruise::Deep, .Corner = theme::Round}).Size(CircleSize - 16).Centered(),
                     Strong().Named("size").Ink(theme::Legible(Guests.Accent)).Centered().Bind(widgets.Size),
                 })
        .Named("group")
        .Size(CircleSize)
        .AlignX(Align::Center)
        .Playing(theme::PopIn);
}

// Binds every guest widget but `plinkiesAmount`, which CruiseWallet binds.
View GuestDeck(GuestWidgets& widgets) {
    const View aboard = Row({Badge(Guests), Column({Value().Named("aboard").Bind(widgets.currentGuestsText),
                                                    Small("Guests aboard").Ink(theme::QuietText)})
                                                .Gap(0)
                                                .Grow()})
                            .Gap(theme::Gap);
    const View next = Column({
                                 Row({Small("Next guests").Grow(),
                                      Small().Named("all-time").Ink(theme::QuietText).Bind(widgets.guestsAllTime),
                                      Small(" aboard so far").Ink(theme::QuietText)}),
                                 ProgressBar(Guests.Accent, widgets.nextGuestFill).Named("next-guest"),
                             })
                          .Gap(theme::SmallGap);
    // The groups stand in the middle of the deck, which grows with the room the window gives it.
    const View circles =
        Grid(CirclesALine).Named("groups").Gap(theme::SmallGap).MinHeight(CircleSize).Bind(widgets.guestCircles);
    return DeckCard({aboard, next, Column({Spacer(), circles, Spacer()}).Grow()}).Named("guest-deck");
}

// The cruise's amounts along the top of the deck: the guests' plinkies and the sun's output.
View CruiseWallet(GuestWidgets& guests, SunMenuWidgets& sun) {
    return Wallet({{"Plinkies", theme::Plinkies, guests.plinkiesAmount},
                   {"Sun output", theme::SunOutput, sun.artSunBankedTopText}})
        .Named("amounts");
}

void InstallGuests(CruiseInstaller& in) {
    auto& widgets = in.Widgets<GuestWidgets>();
    // The sun's widgets are shared by type: the label bound in this wallet is the one any other
    // user of SunMenuWidgets finds, whichever part installs first.
    auto& sun = in.Widgets<SunMenuWidgets>();
    in.Screen(CruisePlace::Wallet, [&widgets, &sun] { return CruiseWallet(widgets, sun); });
    in.Screen(CruisePlace::Guests, [&widgets] { return GuestDeck(widgets); });
    // A plain copy taken here would hold null pointers, as no screen has been built yet. The
    // reference is read when the component is made, and the component then keeps its own copy.
    in.Component(in.cruise.Guests, std::cref(widgets));
}

}  // namespace orvak
