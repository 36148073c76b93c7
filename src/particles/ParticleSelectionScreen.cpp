/*
 * Builds the views through which a particle is chosen: the full-screen list of cards, two buttons
 * for the main screen, and a grid of picker buttons that can be made several times over. The
 * functions lay out nodes and leave pointers to them in the widgets structs passed by reference;
 * no click handler is attached here. ParticleManager keeps its own copy of ParticleManagerWidgets,
 * so these functions have to run before that copy is made, or it would hold null pointers.
 */
#include <fmt/format.h>

#include "effects/UltraModes.h"
#include "kit/Kit.h"
#include "particles/ParticleManager.h"
#include "particles/Producer.h"

namespace orvak {
namespace {

View ParticleCard(Particle particle, ParticleManagerWidgets::Card& card, UltraModeWidgets& ultra) {
    const Motif& look = theme::Particles[IndexOf(particle)];
    const std::string makes = fmt::format("Makes {}", ResourceName[particle]);

    const View levels = Grid(2).Gap(theme::SmallGap);
    for (int stat = 0; stat < StatCount[particle]; ++stat) {
        // Levels, as on the sheet, not the values that the panel shows.
        const std::string title = fmt::format("{} lvl.", StatTitle(particle, stat));
        levels.With({Row({Small(title), Small().Ink(theme::Text).Bind(card.Levels[stat])}).Gap(theme::SmallGap)});
    }
    const View title = Row({Heading(Capitals(ParticleName[particle]), look.Accent), Small(makes)}).Gap(theme::Gap);
    const View view = AsRowCard(Tappable(NodeName(ParticleName[particle]), CardSurface(),
                                         {Badge(look), Column({title, levels}).Gap(theme::SmallGap).Grow()}))
                          .With({Box({.Line = look.Accent, .LineWidth = theme::Hairline, .Corner = theme::Corner})
                                     .Floating()
                                     .Bind(card.SelectedMark)})
                          .Bind(card.Select);
    // A particle without an ultra mode leaves its entry in ultra.Switches unbound.
    if (HasUltraMode(particle)) view.With({UltraModeButton(ultra.Switches[particle])});
    // Alpha leaves before the cover is built, so its Overlay and Unlock stay null, and a loop over
    // all the cards has to allow for that.
    if (particle == Particle::Alpha) return view;

    // The Unlock button sits inside the cover, so hiding Overlay takes the offer to buy away with
    // it.
    return view.With(
        {PriceCover({Badge({theme::QuietText, look.Icon}), TitleAndNote(ParticleName[particle], makes).Grow(),
                     BuyButton("buy", theme::Cash, look.Accent).Bind(card.Unlock)})
             .Padding(theme::Inset, 0)
             .Gap(theme::Margin)
             .Bind(card.Overlay)});
}

}  // namespace

View ParticleSelectionScreen(ParticleManagerWidgets& widgets, UltraModeWidgets& ultra) {
    const View list = List().Grow();
    for (const Particle particle : EveryParticle) list.With({ParticleCard(particle, widgets.Cards[particle], ultra)});
    return FullMenu("particles", {.Title = "PARTICLES", .Body = {list}}, widgets.SelectionMenu);
}

View ParticleMenuButton(ParticleManagerWidgets& widgets) {
    return IconButton("particles", "scatter_plot")
        .With({Dot().Bind(widgets.ParticleMenuNotificationDot)})
        .Bind(widgets.MenuButton);
}

View QuickChangeButton(ParticleManagerWidgets& widgets) {
    return IconButton("quick-change", "swap_horiz").Hidden().Bind(widgets.ParticleQCToggleBar);
}

View ParticlePickerPanel(std::string name, int columns, ParticlePicker& picker) {
    const View panel = Grid(columns).Named(std::move(name)).Gap(theme::SmallGap);
    for (const Particle particle : EveryParticle) {
        const Motif& look = theme::Particles[IndexOf(particle)];
        // A particle's button has the same name in every picker; the name given to the panel tells
        // them apart.
        const View button =
            Tappable(NodeName(ParticleName[particle]), CardSurface(look.Accent.WithAlpha(0.3f)), {Icon(look)});
        panel.With({button.Arranged(Flow::Stack)
                        .MinWidth(theme::IconSize)
                        .Height(theme::SmallTouch)
                        .Bind(picker.Buttons[particle])});
    }
    // Panel is bound to the outer box, not to the named grid, so showing or hiding it takes the
    // surface and the buttons together.
    return Box(OutlinedSurface(), {panel}).Padding(theme::SmallGap).Playing(theme::FadeIn).Hidden().Bind(picker.Panel);
}

}  // namespace orvak
