/*
 * Builds the page of infinity multipliers: a row that folds or unfolds all tiers, then one fold
 * for each particle with its two lines and a buy-both row. Each builder binds its nodes into the
 * DCIMWidgets it is given, which DCIM later uses to fill in values and to switch parts on and off.
 * The tree therefore has to be built before a DCIM is constructed from those widgets.
 */
#include <fmt/format.h>

#include "kit/Kit.h"
#include "reset/DCIM.h"

namespace orvak {
namespace {

// Both arrays are read by the number of a DCIMLine, so their order must match the enum.
constexpr std::array<std::string_view, 2> LineTitles{"Output multiplier", "Cost multiplier"};
constexpr std::array<std::string_view, 2> LineNames{"output", "cost"};

View LineRow(Particle particle, DCIMLine line, DCIMWidgets::Line& widgets) {
    const Color accent = theme::Particles[IndexOf(particle)].Accent;
    UpgradeWidgets& shown = widgets.Shown;
    const View facts = Column({
        Row({Small(LineTitles[static_cast<int>(line)]).Grow(), Small().Named("level").Bind(shown.Level)})
            .Gap(theme::Gap),
        Value().Named("value").Bind(shown.Value),
        Spacer(),
        ProgressBar(accent, shown.Progress).Height(theme::SmallGap),
    });
    // The button and the MAXED label lie on top of each other in a fixed size, so the row keeps
    // its shape when DCIM swaps them.
    const View buy = Stack({
                               BuyButton("buy", theme::DataCubes, accent).Bind(shown.Buy),
                               Heading("MAXED", theme::Legible(accent))
                                   .TextAlign(Align::Center)
                                   .Named("maxed")
                                   .Hidden()
                                   .Bind(widgets.Maxed),
                           })
                         .Width(theme::BuyWidth)
                         .Height(theme::Touch);
    // A separate card beneath the row, so unfolding it leaves the row's fixed height alone.
    const View description = Card({Note().Named("description").Bind(widgets.Description),
                                   Small().Named("bonus").Wrapping().Bind(widgets.BonusText)})
                                 .Gap(theme::SmallGap)
                                 .Hidden()
                                 .Bind(widgets.DescriptionPanel);
    const View row = AsRowCard(Card({facts.Height(0).MaxHeight(theme::Touch).AlignY(Align::Stretch).Grow(),
                                     IconButton("info", "info_outline").Bind(widgets.Info), buy}))
                         .Padding({theme::Inset, theme::SmallGap, theme::Gap, theme::SmallGap})
                         .Height(theme::RowHeight);
    return Column({row, description}).Gap(theme::SmallGap).Named(std::string(LineNames[static_cast<int>(line)]));
}

View BuyAllRow(DCIMWidgets::Tier& tier, Color accent) {
    return AsRowCard(Card({TitleAndNote("Buy both", "One level of each line").Grow(),
                           BuyButton("buy-all", theme::DataCubes, accent).Bind(tier.BuyAll)}))
        .Padding({theme::Inset, theme::SmallGap, theme::Gap, theme::SmallGap})
        .Named("both")
        .Bind(tier.BuyAllRow);
}

View TierFold(Particle particle, DCIMWidgets::Tier& tier) {
    const Color accent = theme::Particles[IndexOf(particle)].Accent;
    Views lines;
    for (const DCIMLine line : BothDCIMLines)
        lines.push_back(LineRow(particle, line, tier.Lines[static_cast<int>(line)]));
    const View both = Column(lines).Gap(theme::Gap);
    // Alpha's Lock stays null. For the others the cover lies over the two lines only; the buy-both
    // row is outside it and is hidden by DCIM while the particle is locked.
    if (particle != Particle::Alpha)
        both.With({LockCover(fmt::format("Opens once {} has been unlocked", ParticleName[particle]))
                       .Hidden()
                       .Bind(tier.Lock)});
    Views content{both};
    content.push_back(BuyAllRow(tier, accent));
    const View fold =
        FoldGroup(NodeName(ParticleName[particle]), Capitals(ParticleName[particle]), theme::Legible(accent), content);
    // DCIM opens, closes and labels the tier through this pointer, so it must be set for each
    // particle.
    tier.Panel = &fold.As<Fold>();
    return fold;
}

}  // namespace

View DCIMScreen(DCIMWidgets& widgets) {
    Views rows{FoldAllRow(Spacer(), widgets.OpenAll, widgets.CloseAll)};
    for (const Particle particle : EveryParticle) rows.push_back(TierFold(particle, widgets.Tiers[particle]));
    return List(rows).Named("dcim").Grow().Bind(widgets.Page);
}

}  // namespace orvak
