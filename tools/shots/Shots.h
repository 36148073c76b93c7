#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "harness/TestGame.h"

namespace orvak {

// A screen to photograph: the name of its file, and how to get there from a game that has just been launched on the
// machine.
struct Shot {
    std::string Name;
    std::function<void(TestGame&)> Prepare;
    FakePlatform Machine{};
};

// Each feature lists its screens in a file of its own in this folder:
//
//     const Shots shots{
//         {"market", [](TestGame& game) { game.Tap("bar/market"); }},
//     };
// The widest amount the game keeps: from 1e9999 on, the sanitiser zeroes it.
inline const BD WidestAmount = BD(9.99, 9998);

// All twelve resources listed, every particle levelled and every button of the main screen there.
void EveryResourceListed(TestGame& game);

class Shots {
public:
    Shots(std::initializer_list<Shot> shots) { All().insert(All().end(), shots); }

    static std::vector<Shot>& All() {
        static std::vector<Shot> all;
        return all;
    }
};

}  // namespace orvak
