#pragma once

#include "core/GeneralFunctionManager.h"
#include "core/MaxBuyCircle.h"

namespace orvak {

// What each manager writes to. The screens fill it in, and each manager keeps a copy of its share.
struct Widgets {
    LevelUpWidgets LevelUps;
    MaxBuyCircleWidgets MaxBuy;
};

// Every screen of the game, from the bottom layer to the top.
Views Screens(Widgets& widgets, MM& mm);

}  // namespace orvak
