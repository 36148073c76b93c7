#pragma once

#include "app/Game.h"
#include "harness/Driver.h"

namespace orvak {

// What a TestGame drives; a base, so that it is there before the driver is.
struct RunningGame {
    explicit RunningGame(FakePlatform machine) : Machine(std::move(machine)), Whole(Machine) {}

    FakePlatform Machine;
    Game Whole;
};

// The whole game on a fake machine, just launched.
class TestGame : private RunningGame, public Driver {
public:
    explicit TestGame(FakePlatform machine = {}) : RunningGame(std::move(machine)), Driver(Machine, Whole.GetScene()) {}

    MM& mm = Whole.GetMM();
};

}  // namespace orvak
