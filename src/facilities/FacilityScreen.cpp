/*
 * Builds the one menu that all three facilities use, from a FacilityLook, and binds the nodes that
 * change into FacilityWidgets for the manager to write to. LineOf makes each buyable row, with a
 * cover where the look names an unlock, and Box makes the two bonus boxes. Both boxes and the
 * boost icon start hidden, and FacilityManager::CheckAccess decides when they show.
 */
#include <fmt/format.h>

#include "facilities/FacilityWidgets.h"
#include "kit/Kit.h"

namespace orvak {
namespace {

View LineOf(const FacilityLook& look, int line, FacilityLineWidgets& widgets) {
    const Motif currency = theme::Particles[IndexOf(look.Pays[line])];
    const std::string_view title = look.LineTitles[line];
    const View row = UpgradeRow(NodeName(title), title, look.Look, currency, widgets.Row);
    // UpgradeRow has to come first: it binds the Level label, whose parent takes the gain beside
    // it.
    widgets.Row.Level->Parent()->Add(Small().Ink(theme::Good).Named("gain").Bind(widgets.Gain));
    if (!look.Unlocks[line]) return SharingHeight(row);

    // A reference to the cover inside the optional, so that the binds below fill the widgets' own
    // cover and not a copy.
    UnlockCover& cover = widgets.Cover.emplace(UnlockCover{*look.Unlocks[line]});
    return SharingHeight(row.With({PriceCover({
                                                  Note(fmt::format("Unlock {}", title)).Grow(),
                                                  BuyButton("buy", currency, currency.Accent).Bind(cover.Buy),
                                              })
                                       .Bind(cover.Overlay)}));
}

// A box of the units, "3 / 20" and what they add; or of the Data Cube bonus alone.
View Box(std::string name, std::string_view title, Label** count, Label*& bonus, Node*& box) {
    // `count` is a pointer to a pointer so that it can be null, which leaves the count label out;
    // the bonus and the box are always bound.
    Views parts{Quiet(title).Grow()};
    if (count) parts.push_back(Strong().Named("count").Bind(*count));
    parts.push_back(Small().Ink(theme::Good).Named("bonus").Bind(bonus));
    return Row(parts).Gap(theme::SmallGap).Padding(theme::SmallGap).Named(std::move(name)).Hidden().Bind(box);
}

}  // namespace

View FacilityScreen(const FacilityLook& look, FacilityWidgets& widgets, BulkBuyWidgets& bulk) {
    Views header;
    for (int line = 1; line <= 3; ++line) {
        const Particle particle = look.Pays[line];
        // Only neighbours are compared: Fenix three times gives one chip, while Ceti, Delta and
        // Epsilon give three. The widgets of a skipped line stay null.
        if (line > 1 && particle == look.Pays[line - 1]) continue;
        header.push_back(
            AmountChip(ParticleName[particle], theme::Particles[IndexOf(particle)], widgets.Resources[line])
                .Bind(widgets.ResourceChips[line]));
    }

    Views body{
        Row({Quiet("Output bonus").Grow(), Value().Ink(look.Look.Accent).Named("output").Bind(widgets.OutputBonus),
             Icon("bolt", theme::Good, theme::SmallIcon).Named("boost").Hidden().Bind(widgets.Boost)})
            .Gap(theme::SmallGap)
            .Padding(theme::SmallGap),
    };
    for (int line = 1; line <= 3; ++line) body.push_back(LineOf(look, line, widgets.Lines[line]));
    body.push_back(Box("units", look.UnitTitle, &widgets.UnitCount, widgets.UnitBonus, widgets.UnitBox));
    body.push_back(Box("data-cubes", "Data Cube bonus", nullptr, widgets.DataCubeBonus, widgets.DataCubeBox));

    body.push_back(AutomationToggleBar(look.Automated, widgets.Automation));
    Views help;
    for (int panel = 1; panel <= 5; ++panel)
        help.push_back(
            Note(look.Help[panel]).Wrapping().Named(fmt::format("help-{}", panel)).Bind(widgets.Help[panel]));
    body.push_back(List(help).Gap(theme::SmallGap).Grow());
    body.push_back(QuickNavBar(widgets.Ring));
    return FullMenu(std::string(look.Name),
                    {.Title = look.Title, .Header = header, .Actions = {BulkAmountPill(bulk)}, .Body = body},
                    widgets.Panel);
}

}  // namespace orvak
