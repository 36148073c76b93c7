/*
 * Lays out the loop techs menu: a grid of tiles and, for each tech, a dialog with its level,
 * bonuses and buy button. Names and bonus texts come from LoopTechRows, while levels, amounts and
 * prices are left as bound widgets to be filled in later. One index, the tech's number from 0,
 * picks the table row, the tile and the dialog, so these have to stay in the same order.
 */
#include <fmt/format.h>

#include "kit/Kit.h"
#include "ouroboros/LoopTechTable.h"
#include "ouroboros/OuroborosWidgets.h"

namespace orvak {
namespace {

// Gives the Juno chip and the buy button the same motif, with its index written in one place.
const Motif& Juno() {
    return theme::Particles[9];
}

// The code, and under it the tech's name, so that a player finds "Market pulse" without opening every tile.
View Tile(int tech, const LoopTechRow& row, LoopTechNodeWidgets& widgets) {
    const View marker =
        Box({.Base = theme::Ouroboros.Accent, .Corner = theme::Round}).Named("marker").Size(22).Bind(widgets.Marker);
    return Tappable(fmt::format("og-{}", tech), CardSurface(),
                    {Row({Strong(fmt::format("OG{}", tech)).Grow(), marker}).Gap(theme::SmallGap),
                     Small(row.Title).Named("name").Wrapping(), Small().Named("level").Bind(widgets.Level)})
        .Arranged(Flow::Column)
        .Padding(theme::Gap, theme::SmallGap)
        .Gap(4)
        .MinHeight(theme::Touch)
        .Grow()
        .Bind(widgets.Open);
}

// Builds one tech's dialog. The bonus names are fixed here, whereas the level, the current bonuses
// and what a purchase adds are bound labels without text.
View Tooltip(int tech, const LoopTechRow& row, LoopTechTooltipWidgets& widgets) {
    // The last heading has the same minimum width, 180, as the cells under it, so that the column
    // lines up.
    Views bonuses{Row({Small("BONUS").Grow(), Small("NOW"), Small("THIS BUY").TextAlign(Align::End).MinWidth(180)})
                      .Gap(theme::Gap)};
    // Four rows are made whatever the tech has, so that every Bonus, PerBulk and Rows entry is
    // bound. "Serpent's exponent" has one bonus, so its rows 2 to 4 get an empty name; the size
    // check keeps the read inside the table.
    for (std::size_t bonus = 0; bonus < 4; ++bonus) {
        const std::string_view what = bonus < row.Bonuses.size() ? row.Bonuses[bonus].What : "";
        bonuses.push_back(
            Row({Quiet(what).Wrapping().Grow(), Strong().Named("now").TextAlign(Align::End).Bind(widgets.Bonus[bonus]),
                 Small()
                     .Named("adds")
                     .Ink(theme::Good)
                     .TextAlign(Align::End)
                     .MinWidth(180)
                     .Bind(widgets.PerBulk[bonus])})
                .Named(fmt::format("bonus-{}", bonus + 1))
                .Gap(theme::Gap)
                .Bind(widgets.Rows[bonus]));
    }
    // The "Maxed" cover shares the buy button's place and starts hidden, so the dialog keeps its
    // layout when one gives way to the other.
    const View buy = Stack({BuyButton("buy", Juno(), Juno().Accent).Bind(widgets.Buy),
                            PriceCover({Icon("check_circle", theme::Good, theme::SmallIcon), Note("Maxed")})
                                .Named("maxed")
                                .Hidden()
                                .Bind(widgets.Maxed)});
    const View dialog =
        Dialog(fmt::format("og-{}-tip", tech),
               {.Title = fmt::format("OG{} · {}", tech, row.Title),
                .Accent = theme::Ouroboros.Accent,
                .Body = {Row({Quiet("Level").Grow(), Strong().Named("level").Bind(widgets.Level)}).Gap(theme::Gap),
                         Column(bonuses).Gap(theme::SmallGap), buy},
                .Buttons = {CancelButton("Close").Bind(widgets.Close)}});
    return dialog.Bind(widgets.Panel);
}

}  // namespace

View LoopTechScreen(LoopTechWidgets& widgets, BulkBuyWidgets& bulk) {
    const auto rows = LoopTechRows();
    Views tiles;
    for (int tech = 0; tech < LoopTechCount; ++tech) tiles.push_back(Tile(tech, rows[tech], widgets.Nodes[tech]));
    Views body{
        Row({AmountChip("Juno", Juno(), widgets.Juno).Grow(),
             Column({Small("TOTAL LEVELS"), Strong().Named("total").Bind(widgets.TotalLevels)})})
            .Gap(theme::Gap),
        List({Grid(4, tiles).Gap(theme::SmallGap),
              Note("Each tech multiplies outputs across the station, a level at a time. Tap one to see what it gives. "
                   "The mark turns grey while its price is out of reach, or once it is maxed.")
                  .Wrapping()})
            .Gap(theme::Gap)
            .Grow(),
    };
    const View menu =
        FullMenu("loop-techs", {.Title = "LOOP TECHS", .Actions = {BulkAmountPill(bulk)}, .Body = body}, widgets.Panel);
    // The dialogs follow the menu in the stack so that they lie over its tiles. Each tech has a
    // dialog and widgets of its own, so nothing has to be rebound when another tile is opened.
    Views layers{menu};
    for (int tech = 0; tech < LoopTechCount; ++tech)
        layers.push_back(Tooltip(tech, rows[tech], widgets.Tooltips[tech]));
    return Stack(layers);
}

}  // namespace orvak
