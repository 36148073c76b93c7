#pragma once

#include "engine/View.h"
#include "harness/Driver.h"

namespace orvak {

// What a TestScene drives; a base, so that it is there before the driver is.
struct EmptyStage {
    FakePlatform Machine;
    Scene Stage{Machine};
};

// An empty scene on a fake machine, for trying out widgets and components without the game.
class TestScene : private EmptyStage, public Driver {
public:
    TestScene() : Driver(Machine, Stage) {}

    Node& Add(const View& view) { return scene.Root().Add(view); }
};

}  // namespace orvak
