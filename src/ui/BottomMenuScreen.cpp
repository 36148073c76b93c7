/*
 * Builds the bottom bar and the hint card that sits over it. Both functions fill the slots and
 * pointers of the BottomMenuWidgets they are handed. BottomMenuHandler keeps its own copy of that
 * struct, so it has to be constructed after they are filled.
 */
#include "progression/OpeningLevels.h"
#include "ui/BottomMenuHandler.h"

namespace orvak {

View BottomMenuScreen(BottomMenuWidgets& widgets) {
    Views buttons;
    for (const Particle particle : EveryParticle) {
        const Motif look{theme::Particles[IndexOf(particle)].Accent, "blur_on"};
        buttons.push_back(BarButton(NodeName(ParticleName[particle]), ParticleName[particle], look, {},
                                    widgets.ParticleButtons[particle]));
    }
    // The particle buttons above get an empty lock; these three are each locked by the level at
    // which their feature opens.
    buttons.push_back(BarButton("market", "Market", {theme::Cash.Accent, "storefront"},
                                LevelLock(OpensAt.PlayerMenuAndMarket), widgets.Market));
    buttons.push_back(
        BarButton("upgrades", "Upgrades", {theme::Accent, "science"}, LevelLock(OpensAt.Upgrades), widgets.Upgrades));
    buttons.push_back(
        BarButton("reset", "Reset", {theme::Accent, "restart_alt"}, LevelLock(OpensAt.ResetSim), widgets.Reset));
    return BottomBar(buttons);
}

View BottomBarHint(BottomMenuWidgets& widgets) {
    const View card = Box(OutlinedSurface(theme::Raised), {Icon("lock", theme::QuietText, theme::SmallIcon),
                                                           Paragraph().Plain().Bind(widgets.HintText)})
                          .Arranged(Flow::Row)
                          .Padding(theme::Inset, theme::Margin)
                          .Gap(theme::Gap)
                          .MaxWidth(theme::DialogWidth)
                          .AlignX(Align::Center);
    // Starts hidden and without text, because what it says depends on which locked button was
    // tapped.
    return card.Named("bar-hint").Playing(theme::SlideUp).Hidden().Bind(widgets.Hint);
}

}  // namespace orvak
