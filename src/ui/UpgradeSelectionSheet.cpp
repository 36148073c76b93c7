#include "kit/Kit.h"
#include "ui/UpgradeMenuUnlocker.h"

namespace orvak {
namespace {

View Tile(Menu menu, std::optional<Unlock> lock, UpgradeSelectionWidgets& widgets) {
    const MenuRow& row = RowOf(menu);
    const View tile =
        Tappable(NodeName(row.Title), CardSurface(), {Icon(row.Look), Strong(row.Title).Wrapping().Grow()})
            .Arranged(Flow::Row)
            .Padding(theme::Margin, 0)
            .Gap(theme::Gap)
            .Height(theme::Touch);
    widgets.Tiles.push_back({menu, &tile.As<Button>()});
    if (!lock) return tile;

    UnlockCover& cover = widgets.Covers.emplace_back(*lock);
    const Motif currency = CurrencyOf(*lock);
    const View price =
        BuyButton("buy", currency, currency.Accent).Width(theme::NarrowBuyWidth).Height(theme::SmallTouch);
    return tile.With({PriceCover({Note(row.Title).Grow(), price.Bind(cover.Buy)}).Bind(cover.Overlay)});
}

}  // namespace

View UpgradeSelectionSheet(UpgradeSelectionWidgets& widgets) {
    const Views tiles{
        Tile(Menu::Research, {}, widgets),
        Tile(Menu::Lab, Unlock::Laboratory, widgets),
        Tile(Menu::Ege, Unlock::Egetuarium, widgets),
        Tile(Menu::Archive, Unlock::Archive, widgets),
        Tile(Menu::CoT, Unlock::CoT, widgets),
        Tile(Menu::Inst, Unlock::Institute, widgets),
        Tile(Menu::GCorp, Unlock::GCorp, widgets),
        Tile(Menu::Corvus, Unlock::Corvus, widgets),
        Tile(Menu::Tiberius, Unlock::Tiberius, widgets),
        Tile(Menu::Ouroboros, Unlock::Ouroboros, widgets),
    };
    return Sheet("upgrades", "UPGRADES", theme::Accent, {Grid(2, tiles).Gap(theme::SmallGap).Bind(widgets.Grid)});
}

}  // namespace orvak
