#include "app/Widgets.h"
#include "kit/Basics.h"

namespace orvak {

namespace {

View MainScreen(Widgets& widgets) {
    const View screen = Column({ResourceChip("cash", "Cash", theme::Cash, widgets.Market.Cash)}).Named("main");
    for (Particle particle : EveryParticle) {
        screen.With({ResourceChip(std::string(ResourceName[particle]), ResourceName[particle],
                                  theme::Particles[IndexOf(particle)], widgets.Producers[particle].Resource)});
    }
    screen.With({Spacer(), SellButton(widgets.Market), MarketSheet(widgets.Market, widgets.Bulk)});
    for (Particle particle : EveryParticle)
        screen.With({ParticleSheet(particle, widgets.Producers[particle], widgets.Bulk)});
    return screen;
}

}  // namespace

Views Screens(Widgets& widgets, MM& /*mm*/) {
    return {
        Backdrop(),

        // The particles, and the main screen over them.
        MainScreen(widgets),

        // Full-screen menus; one that opens from another comes after it.

        // What shows over any menu.
        LevelUpBoxesScreen(widgets.LevelUps), MaxBuyCircleScreen(widgets.MaxBuy), HoldIndicator(widgets.Hold),

        // Pop-ups and the tutorial.

        // Start-up.

        // Timed messages.
    };
}

}  // namespace orvak
