/*
 * Builds the market's screen as a tree of views and fills in the widget pointers through which the
 * market's logic later writes texts, shows or hides parts and hears clicks. EgetuariumScreen puts
 * the amounts on top, where they stay put, and gathers the rows below them in a scrolling list.
 * ArtifactLine and TradeLine build those rows from the same UpgradeRow, and each adapts it to its
 * own figures. The widgets have to outlive the screen's building, since the bindings are what is
 * left to work with afterwards.
 */
#include <fmt/format.h>

#include "facilities/EgetuariumWidgets.h"
#include "kit/Kit.h"

namespace orvak {
namespace {

// A trade is paid in artifacts, which have no particle's colour: its button is tinted white and grey.
constexpr Motif Artifacts{Color::Rgb(0xFFFFFF), "diamond"};

// One entry for each help panel; the loop at the end of the screen reads exactly four, so a text
// added or removed here needs its bound changed too.
constexpr std::string_view Help[] = {
    "Particles buy artifacts here: Energy, Goo, Sparks and Orbs, each at its own stall. Every level bought brings "
    "artifacts, and the next level costs more. The traders call this a fair price.",
    "Artifacts buy trades. An all-particle trade raises the output of every particle; a Data Cube trade raises the "
    "Data Cubes that the next reset pays. Each trade costs a little more than the one before.",
    "The fast buy spends for you: it buys every stall's levels and makes trades in great batches until nothing more "
    "can be bought, you stop it, or you leave the market. Its options say how it shares the artifacts out.",
    "A reset takes the artifacts, the levels and the trades. What they were worth goes with them; the market "
    "remembers your face.",
};

// The particle's name, turned into a node name, keeps the rows apart in the tree.
View ArtifactLine(Particle particle, ArtifactLineWidgets& widgets) {
    const Motif& currency = theme::Particles[IndexOf(particle)];
    const std::string name = fmt::format("{}-artifacts", NodeName(ParticleName[particle]));
    const std::string title = fmt::format("{} artifacts", ParticleName[particle]);
    // Paid in a particle, it wears that particle's colours. Its figure is what the bulk amount of levels brings.
    const View row = UpgradeRow(name, title, currency, currency, widgets.Row);
    // Gain becomes a second name for the row's value label, so a text set through either shows in
    // the same place. It must follow UpgradeRow, which fills that pointer in.
    widgets.Gain = widgets.Row.Value;
    return SharingHeight(row).Bind(widgets.Box);
}

// A null `cover` means that the trade is open from the start and gets no lock over it.
View TradeLine(std::string name, std::string_view title, TradeWidgets& widgets, std::optional<UnlockCover>* cover) {
    const View row = UpgradeRow(std::move(name), title, Artifacts, Artifacts, widgets.Row);
    // A trade's value label already shows the total bonus, so what the bulk amount adds needs a
    // label of its own. It is hung beside the level by way of that label's parent, which exists
    // only once UpgradeRow has run.
    widgets.Row.Level->Parent()->Add(Small().Ink(theme::Good).Named("gain").Bind(widgets.Gain));
    if (!cover) return SharingHeight(row);
    // Emplaced first and bound through the reference, so that the button and the overlay are
    // stored in the caller's widgets and not in a temporary that is gone on return.
    UnlockCover& lock = cover->emplace(UnlockCover{Unlock::EgeDCTrades});
    return SharingHeight(
        row.With({PriceCover({
                                 Note("Unlock Data Cube trades").Grow(),
                                 BuyButton("buy", theme::Particles[1], theme::Particles[1].Accent).Bind(lock.Buy),
                             })
                      .Bind(lock.Overlay)}));
}

}  // namespace

View EgetuariumScreen(EgetuariumWidgets& widgets, BulkBuyWidgets& bulk) {
    // Four amounts crowd a title: they have a row of their own.
    Views amounts;
    // The chips are collected in the order of ArtifactLineParticles and picked by position below,
    // which needs four particles there; with fewer the indices would run past the end.
    for (const Particle particle : ArtifactLineParticles) {
        ArtifactLineWidgets& line = widgets.Lines[particle];
        amounts.push_back(AmountChip(ParticleName[particle], theme::Particles[IndexOf(particle)], line.Amount)
                              .Named(NodeName(ParticleName[particle]))
                              .Bind(line.Chip)
                              .Grow());
    }

    Views body{
        Row({amounts[0], amounts[1]}).Gap(theme::SmallGap),
        Row({amounts[2], amounts[3]}).Gap(theme::SmallGap),
        Row({Tappable("character", Surface{}, {Icon("face", theme::Egetuarium.Accent, theme::Touch)})
                 .Hidden()
                 .Bind(widgets.Character),
             Quiet("Artifacts").Grow(),
             Value().Ink(theme::Egetuarium.Accent).Named("artifacts").Bind(widgets.Artifacts),
             Icon("bolt", theme::Good, theme::SmallIcon).Named("boost").Hidden().Bind(widgets.Boost)})
            .Gap(theme::SmallGap)
            .Padding(theme::SmallGap),
    };
    // The lines, the trades, the fast buy, the toggle bar and the help scroll, under the amounts.
    Views rows;
    for (const Particle particle : ArtifactLineParticles)
        rows.push_back(ArtifactLine(particle, widgets.Lines[particle]));
    // The positions follow the Trade enum, AP at 0 and DC at 1, because the logic indexes these
    // widgets by that enum's value.
    rows.push_back(TradeLine("ap-trades", "All-particle trades", widgets.Trades[0], nullptr));
    rows.push_back(TradeLine("dc-trades", "Data Cube trades", widgets.Trades[1], &widgets.DCCover));
    rows.push_back(
        Row({
                ActionButton("fast-buy", "Fast buy", theme::Egetuarium.Accent).Bind(widgets.FastBuy),
                ActionButton("fast-buy-stop", "Stop", theme::Danger).Hidden().Bind(widgets.FastBuyStop),
                Small("Buying…").Ink(theme::Good).Named("fast-buy-running").Hidden().Bind(widgets.FastBuyRunning),
                Quiet().Grow(),
                TextButton("trade-ratio", "Trade ratio", "tune").Bind(widgets.TradeRatio),
            })
            .Gap(theme::SmallGap)
            .Padding(theme::SmallGap));

    rows.push_back(AutomationToggleBar(AutoRow::Ege, widgets.Automation));
    // Panels are numbered from 1 in the widgets and in their node names, while the texts start at
    // 0: panel 1 shows Help[0].
    for (int panel = 1; panel <= 4; ++panel)
        rows.push_back(Note(Help[panel - 1]).Wrapping().Named(fmt::format("help-{}", panel)).Bind(widgets.Help[panel]));
    // Takes the rows once all of them are in, and grows to fill the space between the amounts and
    // the navigation bar.
    body.push_back(List(rows).Gap(theme::SmallGap).Grow());
    body.push_back(QuickNavBar(widgets.Ring));
    return FullMenu("egetuarium", {.Title = "EGETUARIUM", .Actions = {BulkAmountPill(bulk)}, .Body = body},
                    widgets.Panel);
}

}  // namespace orvak
