#include "app/Widgets.h"
#include "kit/Basics.h"

namespace orvak {

Views Screens(Widgets& widgets, MM& mm) {
    // clang-format off
    return {
        Backdrop(),

        // The particles, and the main screen over them.
        ParticleCanvas(widgets.Effects),
        MainScreenView(widgets),

        // Full-screen menus; one that opens from another comes after it.
        ParticleSelectionScreen(widgets.Particles),
        SettingsScreen(widgets.Settings, mm),
        NotBuiltScreen(widgets.Navigator),

        // What shows over any menu.
        LevelUpBoxesScreen(widgets.LevelUps),
        MaxBuyCircleScreen(widgets.MaxBuy),
        HoldIndicator(widgets.Hold),

        // Pop-ups and the tutorial.
        LevelUpScreen(widgets.Player.LevelUp),

        // Start-up.
        StartScreen(widgets.Start, widgets.Effects.LoadScreenParticle),

        // Timed messages.

        DarkeningOverlay(widgets.Battery),
    };
    // clang-format on
}

}  // namespace orvak
