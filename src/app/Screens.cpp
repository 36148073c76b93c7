#include "app/Widgets.h"
#include "kit/Basics.h"

namespace orvak {

Views Screens(Widgets& widgets, MM& /*mm*/) {
    return {
        Backdrop(),

        // The particles, and the main screen over them.

        // Full-screen menus; one that opens from another comes after it.

        // What shows over any menu.
        LevelUpBoxesScreen(widgets.LevelUps), MaxBuyCircleScreen(widgets.MaxBuy),

        // Pop-ups and the tutorial.

        // Start-up.

        // Timed messages.
    };
}

}  // namespace orvak
