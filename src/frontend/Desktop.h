#pragma once

#include <functional>

#include "engine/Scene.h"
#include "frontend/DesktopPlatform.h"

namespace orvak {

// Shows the scene in a window and steps it, until the window is closed, the game quits or the process is told to end.
// In each case the scene's quit hooks have run when it returns. `finish` builds what the first frame didn't need, once
// that frame is out; the scene's clock starts after it.
void Play(Scene& scene, DesktopPlatform& platform, const std::function<void()>& finish = {});

// Says why the game won't start: on the terminal, and for a few seconds in a window, for those who have none.
void Refuse(std::string_view reason, DesktopPlatform& platform);

}  // namespace orvak
