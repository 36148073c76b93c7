/*
 * Builds the upgrade shop: a line showing what can be spent, a column for the entries, and the
 * entry itself. InstallShop adds the first two as screens and hands the shop's widgets to its
 * component; the column starts empty, and ShopEntry is called for each entry with widgets of its
 * own. An entry has two covers, one over its price for the last level and one over the whole entry
 * while it is locked.
 */
#include "events/summer/ShopMenu.h"

#include "events/summer/CruiseInstaller.h"
#include "events/summer/CruiseParts.h"
#include "events/summer/SummerDeck.h"
#include "events/summer/SunMenu.h"
#include "events/summer/Upgrades_SummerEvent.h"
#include "kit/Kit.h"

namespace orvak {

View ShopMenu(ShopWidgets& widgets) {
    return Column().Named("upgrades").Gap(theme::SmallGap).MinWidth(theme::NarrowSheetWidth).Bind(widgets.layoutGroup);
}

// What the shop spends, and how fast the sun makes it.
View ShopWallet(SunMenuWidgets& sun) {
    // Both labels are bound into the sun menu's widgets, not the shop's, so whatever writes the
    // sun's amounts has to write these as well.
    return Row({AmountChip("Sun output", theme::SunOutput, sun.sunBankedText2),
                Small().Named("rate").Ink(theme::Legible(theme::SunOutput.Accent)).Bind(sun.outputPerSecText2)})
        .Gap(theme::Gap)
        .Named("spending");
}

View ShopEntry(std::string name, ShopEntryWidgets& widgets) {
    const Color accent = theme::SunOutput.Accent;
    const View badge = Badge({accent, "wb_sunny"}, theme::Touch);
    // Points inside the badge, so that the picture can still be reached once the entry is built.
    // The badge itself must go into the heading, as it does below, for the pointer to stay good.
    widgets.icon = &IconIn(badge);

    const View heading = Row({
                                 badge,
                                 Column({Strong().Named("name").Bind(widgets.nameText),
                                         Note().Named("lore").Bind(widgets.loreDescriptionText)})
                                     .Gap(4)
                                     .Grow(),
                                 Small().Named("level").TextAlign(Align::End).Bind(widgets.levelText),
                             })
                             .Gap(theme::Gap);

    // The price, and at the last level a mark over it that keeps its taps.
    const View buy = BuyButton("buy", theme::SunOutput, accent).Bind(widgets.buyButton);
    // BuyButton makes its price label itself, so it has to be looked up among the button's
    // children, after Bind has set buyButton. The reset matters because the loop takes a label
    // only while costText is null; widgets used before would otherwise keep their old one.
    widgets.costText = nullptr;
    for (const auto& child : widgets.buyButton->Children()) {
        // The first label wins and later ones are passed over. Only direct children are searched,
        // so a label nested deeper in the button would leave costText null.
        if (auto* label = dynamic_cast<Label*>(child.get()); label && !widgets.costText) widgets.costText = label;
    }
    // Stacked with the buy button alone, so the bonus beside it stays readable at the last level.
    const View max = Box({.Base = theme::Owned,
                          .Line = theme::Good.WithAlpha(0.5f),
                          .LineWidth = theme::Hairline,
                          .Corner = theme::Corner},
                         {Strong("MAX").Ink(theme::Good)})
                         .Arranged(Flow::Row)
                         .Justify(Align::Center)
                         .Named("max")
                         .Floating()
                         .Blocking(Blocks::Siblings)
                         .Hidden()
                         .Bind(widgets.maxOverlay);

    const View bonus =
        Row({
                Column({Small().Named("per-level").Ink(theme::QuietText).Bind(widgets.bonusDescriptionText),
                        Value().Named("bonus").Ink(theme::Legible(accent)).Bind(widgets.currentBonusText)})
                    .Gap(4)
                    .Grow(),
                Stack({buy, max}),
            })
            .Gap(theme::Gap);

    // The lock dims the entry rather than hiding it, so that a player sees what the ship will open next, and says
    // what opens it on a plate over the price.
    const View plate = Box(OutlinedSurface(theme::Panel, theme::Round),
                           {Icon("lock", theme::QuietText, theme::SmallIcon),
                            Note().Named("requirement").Bind(widgets.lockedOverlayRequirementText).Grow()})
                           .Arranged(Flow::Row)
                           .MinHeight(theme::Touch)
                           .Padding(theme::Margin, theme::Gap)
                           .Gap(theme::Gap);
    // Justified to its end, which drops the plate to the foot of the entry, where the price is.
    // The lock blocks its siblings, so a locked entry's buy button gets no taps.
    const View lock = Box({.Base = theme::BackdropDeep.WithAlpha(0.6f), .Corner = theme::Corner}, {plate})
                          .Justify(Align::End)
                          .Padding(theme::Gap)
                          .Named("lock")
                          .Floating()
                          .Blocking(Blocks::Siblings)
                          .Hidden()
                          .Bind(widgets.lockedOverlay);

    // A shade of the sky, so that the entries stand out from the menu's card.
    const View content = Box({.Base = theme::cruise::Sky.WithAlpha(0.6f),
                              .Line = theme::cruise::Rail,
                              .LineWidth = theme::Hairline,
                              .Corner = theme::Corner},
                             {heading, ProgressBar(accent, widgets.fillImage).Height(theme::SmallGap), bonus})
                             .Padding(theme::Inset, theme::Gap)
                             .Gap(theme::Gap);
    // The lock is a sibling of the whole content, so it dims the heading, the bar and the MAX mark
    // together.
    return Stack({content, lock}).Named(std::move(name)).Bind(widgets.parent);
}

void InstallShop(CruiseInstaller& in) {
    auto& widgets = in.Widgets<ShopWidgets>();
    // Fetched only for the wallet's two labels; the shop's component gets its own widgets alone.
    auto& sun = in.Widgets<SunMenuWidgets>();
    // Added ahead of the entries' column, as the lane's heading is added ahead of its rows.
    in.Screen(CruisePlace::Shop, [&sun] { return ShopWallet(sun); });
    in.Screen(CruisePlace::Shop, [&widgets] { return ShopMenu(widgets); });
    in.Component(in.cruise.Shop, std::cref(widgets));
}

}  // namespace orvak
