#include "save/SaveSystem.h"

namespace orvak {

// Every feature shows the loaded state and works out what derives from it, in the order of the load's phases.
void SaveSystem::CheckEverythingOnLoad() {
    pastLoadingScreen = false;
    mm.Hooks.Loaded();
}

}  // namespace orvak
