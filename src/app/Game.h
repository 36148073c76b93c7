#pragma once

#include "engine/Scene.h"

namespace orvak {

// One whole game: its scene with every screen and manager, started and waiting for its first frame.
class Game {
public:
    explicit Game(Platform& platform);

    Scene& GetScene() { return scene; }

private:
    Scene scene;
};

}  // namespace orvak
