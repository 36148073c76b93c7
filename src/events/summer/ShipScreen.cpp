/*
 * Lays out the cruise ship's card and installs it with the component that drives it. The card has
 * two rows: what the ship is now, and the next milestone beside the buy button. ShipScreen binds
 * its nodes into ShipWidgets, and the component is given that same struct. The card starts in its
 * unbuilt state, with the bonus box and the finished cover hidden.
 */
#include "events/summer/CruiseInstaller.h"
#include "events/summer/CruiseParts.h"
#include "events/summer/MainUpgrade_SummerEvent.h"
#include "events/summer/SummerDeck.h"
#include "kit/Basics.h"
#include "kit/Buttons.h"
#include "kit/Rows.h"
#include "kit/Theme.h"

namespace orvak {
namespace {

// The ship's box: what she is now, what her next milestone opens, and the price of her next level.
View ShipScreen(ShipWidgets& widgets) {
    const View building =
        Column({Strong("Your cruise ship"), Quiet("Build her, and the guests come aboard.").Wrapping()})
            .Named("build-box")
            .Bind(widgets.buildShipUpgradeBox);
    // Shares a Stack with the building box, so either takes the same place beside the badge. One
    // should be hidden when the other shows, or their texts overlap.
    const View sailing =
        Column({Value().Named("level").Bind(widgets.levelText),
                Small().Named("per-level").Ink(theme::Legible(theme::Plinkies.Accent)).Bind(widgets.perLevelBonusText)})
            .Named("bonus-box")
            .Hidden()
            .Bind(widgets.bonusUpgradeBox);
    const View next =
        Column({Small().Named("requirement").Ink(theme::Legible(theme::cruise::Sea)).Bind(widgets.levelRequirementText),
                Body().Named("bonus").Wrapping().Bind(widgets.bonusText)})
            .Grow();
    const View buy = BuyButton("buy", theme::Plinkies, theme::Plinkies.Accent).Bind(widgets.buyButton);
    // A child of the card itself and floating, so it covers both rows without adding height, and
    // it keeps taps from the buy button.
    const View finished = Box({.Base = theme::cruise::Deck, .Corner = theme::Corner},
                              {Icon("verified", theme::Legible(theme::cruise::Sea)), Strong("Fully built")})
                              .Named("max")
                              .Arranged(Flow::Row)
                              .Justify(Align::Center)
                              .Gap(theme::Gap)
                              .Floating()
                              .Blocking(Blocks::Siblings)
                              .Hidden()
                              .Bind(widgets.maxOverlay);
    return DeckCard({Row({Badge(theme::CruiseShip), Stack({building, sailing}).Grow()}).Gap(theme::Gap),
                     Row({next, buy}).Gap(theme::Gap).AlignY(Align::Center), finished})
        .Named("ship-box");
}

}  // namespace

void InstallShip(CruiseInstaller& in) {
    auto& widgets = in.Widgets<ShipWidgets>();
    // The lambda holds the widgets by reference, so the struct must last for as long as the screen
    // can be built.
    in.Screen(CruisePlace::Ship, [&widgets] { return ShipScreen(widgets); });
    in.Component(in.cruise.Ship, std::cref(widgets));
}

}  // namespace orvak
