/*
 * Lays out the badge menu: a hint and the total on top, and below them a grid of tiles three to a
 * row, one tile per badge. Building it also fills the widgets struct with the nodes that
 * QuendalBadges later switches and writes to.
 */
#include <fmt/format.h>

#include "core/Particle.h"
#include "kit/Kit.h"
#include "records/QuendalBadges.h"

namespace orvak {
namespace {

constexpr Color Accent = theme::Trophies.Accent;

View Tile(std::string_view name, std::string_view resource, const Motif& look, QuendalBadgesWidgets::Pair& pair) {
    // Both looks are built for every tile and placed in one column. CheckAllOverlays shows one and
    // hides the other, so a tile displays a single badge at a time.
    const View earned = Badge({look.Accent, "military_tech"}, theme::HeroIcon).Named("earned").Bind(pair.BadgeOverlay);
    const View missing = Badge({theme::Line, look.Icon}, theme::HeroIcon)
                             .Named("missing")
                             .Posed({.Alpha = theme::Faded})
                             .Bind(pair.IconOverlay);
    return Card({Column({earned, missing}).AlignX(Align::Center), Small(resource).TextAlign(Align::Center)})
        .Named(std::string(name))
        .Gap(theme::SmallGap)
        .Padding(theme::Gap);
}

}  // namespace

View QuendalBadgesScreen(QuendalBadgesWidgets& widgets) {
    const View grid = Grid(3).Gap(theme::SmallGap);
    grid.With({Tile("cash", "Cash", theme::Cash, widgets.Badges[0])});
    for (Particle particle : EveryParticle) {
        // The offset of 1 leaves index 0 to Cash, as in the list of flags; if the two differed, a
        // tile would show another resource's badge.
        grid.With({Tile(NodeName(ParticleName[particle]), ResourceName[particle], theme::Particles[IndexOf(particle)],
                        widgets.Badges[1 + IndexOf(particle)])});
    }
    grid.With({Tile("data-cubes", "Data Cubes", theme::DataCubes, widgets.Badges[BadgeCount - 1])});

    const View count = Row({Quiet("Hold 1e308 of a resource at once to earn its badge for good.").Wrapping().Grow(),
                            Hero().Named("total").Bind(widgets.TotalBadgesText)})
                           .Gap(theme::Gap);
    return FullMenu("badges",
                    {.Title = "BADGES", .Body = {Card({count}).Padding(theme::Inset, theme::Gap), List({grid}).Grow()}},
                    widgets.Panel);
}

}  // namespace orvak
