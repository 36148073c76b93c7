#pragma once

#include "engine/Scene.h"
#include "frontend/DesktopPlatform.h"

namespace orvak {

// Call first thing: the heap then hands back every large block as it is freed, where it would keep it for the next
// one, and the buffers and images that the screens make and drop as they change would stay resident.
void ReturnLargeBlocks();

// Shows the scene in a window and steps it, until the window is closed, the game quits or the process is told to end.
// In each case the scene's quit hooks have run when it returns.
void Play(Scene& scene, DesktopPlatform& platform);

// Says why the game won't start: on the terminal, and for a few seconds in a window, for those who have none.
void Refuse(std::string_view reason, DesktopPlatform& platform);

}  // namespace orvak
