#include "app/Game.h"

#include "app/Widgets.h"

namespace orvak {

Game::Game(Platform& platform) : scene(platform) {
    Widgets widgets;
    for (const View& screen : Screens(widgets, mm)) scene.Root().Add(screen);
    AddManagers(widgets);
    scene.Start();
}

template <class T, class... Args>
void Game::Add(T*& slot, Args&&... args) {
    auto manager = std::make_unique<T>(mm, std::forward<Args>(args)...);
    slot = manager.get();
    managers.push_back(std::move(manager));
}

// They start, and get their frames, in this order.
void Game::AddManagers(const Widgets& widgets) {
    Add(mm.GFM, widgets.LevelUps, [] { return true; });
    Add(mm.MBC, widgets.MaxBuy);
}

}  // namespace orvak
