/*
 * Builds the upgrade selection as one tile for each facility and restyles the tiles for the chosen
 * layout. Tile records the parts it makes in the widgets, and LayOut later works only on those
 * recorded parts, so a change of layout rebuilds nothing. A tile with a lock also gets a cover
 * with a buy button, which UpgradeMenuUnlocker picks up from the same widgets.
 */
#include "kit/Kit.h"
#include "ui/UpgradeMenuUnlocker.h"

namespace orvak {
namespace {

struct TileStyle {
    int Columns;
    // Face is for the tile's button, Cover for the overlay on a locked one, and Price for the buy
    // button in that overlay.
    Layout Face, Cover, Price;
    bool Titled = true;
};

// The price button is a rim shorter at top and bottom: a height of 60 with a rim of 8 would leave
// it 44.
constexpr TileStyle RowTiles(float height) {
    constexpr float Rim = theme::SmallGap;
    return {
        .Columns = 2,
        .Face = {.Arrange = Flow::Row, .Gap = theme::Gap, .Padding = {theme::Gap, 0, Rim, 0}, .Height = height},
        .Cover = {.Arrange = Flow::Row, .Gap = Rim, .Padding = {theme::Gap, 0, Rim, 0}, .Floating = true},
        .Price = {.Arrange = Flow::Row,
                  .Gap = 4,
                  .Padding = {Rim, 0, Rim, 0},
                  .Justify = Align::Center,
                  .Width = theme::NarrowBuyWidth - theme::Gap,
                  .Height = height - 2 * Rim},
    };
}

// Five narrow columns leave no room for words, so the titles go and a locked tile shows its icon
// instead.
constexpr TileStyle IconTiles{
    .Columns = 5,
    .Face = {.Justify = Align::Center, .Height = theme::Touch + theme::Margin},
    .Cover = {.Padding = {6, 6, 6, 6}, .Justify = Align::End, .Floating = true},
    .Price = {.Arrange = Flow::Row, .Padding = {4, 0, 6, 0}, .Justify = Align::Center, .Height = theme::Touch * 0.6f},
    .Titled = false,
};

// By TileLayout.
constexpr TileStyle TileStyles[] = {RowTiles(theme::Touch), RowTiles(theme::SmallTouch), IconTiles};

View Tile(Menu menu, std::optional<Unlock> lock, UpgradeSelectionWidgets& widgets) {
    const MenuRow& row = RowOf(menu);
    auto& parts = widgets.Tiles.emplace_back(menu);
    const View title = Strong(row.Title).Wrapping().Grow().Bind(parts.Title);
    const View tile = Tappable(NodeName(row.Title), CardSurface(), {Icon(row.Look), title}).Bind(parts.Open);
    tile.With({Dot().Bind(parts.Dot)});
    // A tile without a lock keeps its LockedTitle, LockedIcon and Price null.
    if (!lock) return tile;

    UnlockCover& cover = widgets.Covers.emplace_back(*lock);
    const Motif currency = CurrencyOf(*lock);
    // The buy button is bound twice: as the cover's Buy, for buying and tinting, and as the tile's
    // Price, for LayOut.
    return tile.With({PriceCover({
                                     Note(row.Title).Grow().Bind(parts.LockedTitle),
                                     Icon(row.Look.Icon, theme::QuietText).Bind(parts.LockedIcon),
                                     BuyButton("buy", currency, currency.Accent).Bind(cover.Buy).Bind(parts.Price),
                                 })
                          .Bind(cover.Overlay)});
}

}  // namespace

void UpgradeSelectionWidgets::LayOut(TileLayout layout) const {
    // The layout's number is the index, so TileStyles needs one style for each TileLayout, in the
    // same order.
    const TileStyle& style = TileStyles[static_cast<std::size_t>(layout)];
    Grid->SetLayout({.Arrange = Flow::Grid, .Columns = style.Columns, .Gap = theme::SmallGap});
    for (const Tile& tile : Tiles) {
        tile.Open->SetLayout(style.Face);
        tile.Title->SetActive(style.Titled);
        // A null Price marks a tile that was built without a cover.
        if (!tile.Price) continue;
        // The price's parent is the overlay itself. Another node put between them would receive
        // the cover's layout in its place.
        tile.Price->Parent()->SetLayout(style.Cover);
        tile.Price->SetLayout(style.Price);
        tile.LockedTitle->SetActive(style.Titled);
        tile.LockedIcon->SetActive(!style.Titled);
    }
}

View UpgradeSelectionSheet(UpgradeSelectionWidgets& widgets) {
    Views tiles;
    for (const auto& [menu, lock] : Facilities) tiles.push_back(Tile(menu, lock, widgets));
    return Sheet("upgrades", "UPGRADES", theme::Accent, {Grid(2, tiles).Bind(widgets.Grid)});
}

}  // namespace orvak
