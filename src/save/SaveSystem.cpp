#include "save/SaveSystem.h"

#include "engine/Platform.h"

namespace orvak {

void SaveSystem::SaveAndHardCloseGame(bool skipSave) {
    platform.Log("Game Hard Closed (the Exit Button)");
    if (!skipSave) SaveGame(false);
    platform.Quit();
}

}  // namespace orvak
