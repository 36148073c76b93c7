#pragma once

#include "automation/HoldToBuy.h"
#include "core/GeneralFunctionManager.h"
#include "core/MaxBuyCircle.h"
#include "particles/BulkBuy.h"
#include "particles/Market.h"
#include "particles/Producer.h"

namespace orvak {

// What each manager writes to. The screens fill it in, and each manager keeps a copy of its share.
struct Widgets {
    LevelUpWidgets LevelUps;
    MaxBuyCircleWidgets MaxBuy;
    HoldToBuyWidgets Hold;
    BulkBuyWidgets Bulk;

    PerParticle<ProducerWidgets> Producers;
    MarketWidgets Market;
};

// Every screen of the game, from the bottom layer to the top.
Views Screens(Widgets& widgets, MM& mm);

}  // namespace orvak
