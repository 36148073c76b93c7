// The sheets in which Cash is spent, and the button that earns it.

#include "kit/Kit.h"
#include "particles/BulkBuy.h"
#include "particles/Market.h"
#include "particles/Producer.h"
#include "particles/ProducerDefinition.h"

namespace orvak {
namespace {

// The title also becomes the row's node name, so rewording a title changes the path to its nodes.
View CashRow(std::string_view title, const Motif& motif, UpgradeWidgets& widgets) {
    return SharingHeight(UpgradeRow(NodeName(title), title, motif, theme::Cash, widgets));
}

}  // namespace

View ParticleSheet(Particle particle, ProducerWidgets& widgets, BulkBuyWidgets& bulk) {
    const Color accent = theme::Particles[IndexOf(particle)].Accent;
    Views rows;
    for (const StatDefinition& stat : DefinitionOf[particle]->Stats) {
        // The size of rows before the push is the index of the stat: 0 for the first, 1 for the
        // second. The reference must therefore be taken before push_back. It stays valid while
        // rows grows, because it points into the widgets' fixed array, which has to have room for
        // every stat in the definition.
        UpgradeWidgets& row = widgets.Stats[rows.size()];
        rows.push_back(CashRow(stat.Title, {accent, stat.Icon}, row));
    }
    return Sheet(NodeName(ParticleName[particle]), Capitals(ParticleName[particle]), accent, rows,
                 {BulkAmountPill(bulk)})
        .Bind(widgets.Sheet);
}

// The rows bind to named members here, not to an array by position, so they can be reordered
// without mixing up their widgets. The sheet itself is not bound.
View MarketSheet(MarketWidgets& widgets, BulkBuyWidgets& bulk) {
    const Color accent = theme::Cash.Accent;
    return Sheet("market", "MARKET", accent,
                 {
                     CashRow("Energy price", {accent, "sell"}, widgets.EnergyPrice),
                     CashRow("Buyers", {accent, "groups"}, widgets.Buyers),
                     // Its room is kept whatever its numbers, so that the rows and the sell button above them stay put.
                     Column({Note().Named("sale").TextAlign(Align::Center).Bind(widgets.SaleNote)})
                         .Justify(Align::Center)
                         .Height(theme::Touch)
                         .Padding(theme::Touch, 0),
                 },
                 {BulkAmountPill(bulk)});
}

View SellButton(MarketWidgets& widgets) {
    // The 0.00 stands only until the bound label is first written.
    const View amount =
        Row({Icon(theme::Cash, theme::SmallIcon), Strong("0.00").Named("amount").Bind(widgets.SellEnergyAmount)})
            .Gap(theme::SmallGap)
            .Justify(Align::Center);
    // The flash floats and is kept out of the column, so showing it moves neither the heading nor
    // the amount.
    const View flash = Box({.Base = theme::Flash, .Corner = theme::Round})
                           .Named("flash")
                           .Floating()
                           .Playing(theme::FadeOut)
                           .Hidden()
                           .Bind(widgets.SellEnergyOverlay);
    return SolidButton::Make("sell", theme::Cash.Accent, theme::Round,
                             {Column({Heading("SELL ENERGY").TextAlign(Align::Center), amount}), flash})
        .Width(theme::MainActionWidth)
        .Height(theme::Touch + theme::Gap)
        .Bind(widgets.Sell);
}

}  // namespace orvak
