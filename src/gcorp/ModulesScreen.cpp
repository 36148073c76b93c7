/*
 * Builds the module menu: a switch for hiding maxed modules, then a card for each module with its
 * title, level, bonus and buy button. Building a view also stores its nodes in ModulesWidgets, and
 * it is through those pointers that Modules later fills in texts, covers and visibility. Only the
 * titles and icons are settled here.
 */
#include <fmt/format.h>

#include "gcorp/ModulesWidgets.h"
#include "kit/Kit.h"

namespace orvak {
namespace {

// kept is null for modules without marks; given, it receives one node for each particle.
View ModuleBox(int module, ModuleWidgets& widgets, PerParticle<Node*>* kept) {
    Views facts{
        Row({Small(NumberedTitle(module, ModuleTitle(module))).Grow(), Small().Named("level").Bind(widgets.Level)})
            .Gap(theme::Gap),
        Strong().Named("bonus").Bind(widgets.Bonus),
    };
    // Module 18 marks the kinds whose amounts a reset leaves, Juno first to be kept.
    if (kept) {
        Views marks;
        // A mark is made for every particle, though only the last ten can light up. All start
        // hidden until UpdateModuleTexts shows those the level has earned.
        for (const Particle particle : EveryParticle) {
            const Motif& motif = theme::Particles[IndexOf(particle)];
            marks.push_back(Icon(motif, theme::SmallIcon * 0.7f)
                                .Named(NodeName(ParticleName[particle]))
                                .Hidden()
                                .Bind((*kept)[particle]));
        }
        // The minimum height holds the line's place while no mark is shown.
        facts.push_back(Row(marks).Gap(theme::SmallGap / 2).Named("kept").MinHeight(theme::SmallIcon * 0.7f));
    }
    const View facts_ = Column(facts).Gap(theme::SmallGap / 2);
    const View buy = BuyButton("buy", theme::GPoints, theme::GPoints.Accent).Bind(widgets.Buy);
    const View maxed = PriceCover({Icon("check_circle", theme::Good, theme::SmallIcon), Note("Maxed")})
                           .Named("maxed")
                           .Hidden()
                           .Bind(widgets.Maxed);
    const View card = AsRowCard(Card({Icon(theme::GPoints), facts_.Grow(), buy}))
                          .Padding({theme::Inset, theme::SmallGap, theme::Gap, theme::SmallGap})
                          .MinHeight(theme::RowHeight)
                          .Named(fmt::format("module-{:02}", module));
    // The mark at the maximum lies over the button only, so the row still reads.
    buy.With({maxed});
    // The whole card is bound, so hiding the box takes the title and button away with it.
    return card.Bind(widgets.Box);
}

}  // namespace

View ModulesScreen(ModulesWidgets& widgets) {
    Views rows;
    const View hide = SmallSwitch("hide-maxed", "Hide maxed");
    // Modules uses this pointer to listen for the switch and to set it from the saved choice.
    widgets.HideMaxed = &hide.As<Toggle>();
    rows.push_back(
        Row({Note("Each press buys one level. Most modules grow with the Gamma Rank.").Wrapping().Grow(), hide})
            .Gap(theme::Gap));
    // Modules are added in number order, and only module 18 is handed the array for the kept
    // marks.
    for (int module = FirstModule; module <= LastModule; ++module)
        rows.push_back(ModuleBox(module, widgets.Modules[module], module == 18 ? &widgets.Kept : nullptr));
    return FullMenu("modules",
                    {.Title = "MODULES",
                     .Header = {AmountChip("G-Points", theme::GPoints, widgets.GPoints)},
                     .Body = {List(rows).Gap(theme::SmallGap).Grow()}},
                    widgets.Panel);
}

}  // namespace orvak
