#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "core/Installer.h"
#include "core/MM.h"
#include "engine/Scene.h"

namespace orvak {

// One whole game: its scene with every screen and manager, started and waiting for its first frame.
class Game {
public:
    explicit Game(Platform& platform);

    // With more features after the game's own: a tool's probe of what the game broadcasts.
    Game(Platform& platform, std::span<const Feature> more);

    // Only what the first frame shows: the start panels, still fading in over the backdrop, which hide all the rest.
    // A window draws that frame, then calls Finish, which builds the rest, loads the game and starts it.
    struct FirstFrameFirst {};
    Game(Platform& platform, FirstFrameFirst);
    void Finish();

    Scene& GetScene() { return scene; }
    MM& GetMM() { return mm; }

private:
    Scene scene;
    MM mm{scene};
    std::vector<std::unique_ptr<Component>> managers;
    // What is installed and not yet built, until Finish.
    std::optional<Installer> installing;
};

}  // namespace orvak
