#include "ui/BottomMenuHandler.h"

namespace orvak {

View BottomMenuScreen(BottomMenuWidgets& widgets) {
    Views buttons;
    for (const Particle particle : EveryParticle) {
        const Motif look{theme::Particles[IndexOf(particle)].Accent, "blur_on"};
        buttons.push_back(BarButton(NodeName(ParticleName[particle]), ParticleName[particle], look, {},
                                    widgets.ParticleButtons[particle]));
    }
    buttons.push_back(BarButton("market", "Market", {theme::Cash.Accent, "storefront"}, "Level 1", widgets.Market));
    buttons.push_back(BarButton("upgrades", "Upgrades", {theme::Accent, "science"}, "Level 2", widgets.Upgrades));
    buttons.push_back(BarButton("reset", "Reset", {theme::Accent, "restart_alt"}, "Level 6", widgets.Reset));
    return BottomBar(buttons);
}

}  // namespace orvak
