#include "app/Game.h"

namespace orvak {

Game::Game(Platform& platform) : scene(platform) {
    scene.Start();
}

}  // namespace orvak
