#include <string>

#include <fmt/format.h>

#include "reset/ResetSimulation.h"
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
    const std::string resetOpensAt = fmt::format("Level {}", ResetSimulation::UnlockLevel);
    buttons.push_back(BarButton("reset", "Reset", {theme::Accent, "restart_alt"}, resetOpensAt, widgets.Reset));
    return BottomBar(buttons);
}

}  // namespace orvak
