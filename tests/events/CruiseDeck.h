#pragma once

#include "core/MM.h"
#include "engine/Scene.h"
#include "events/WorkedCruise.h"
#include "events/summer/Cruise.h"
#include "harness/TestGame.h"
#include "particles/BulkBuy.h"

namespace orvak {

// A visit of the cruise on a stage of its own, in front of a station at level 1, with the balance its tests are worked
// out for: the screens of one of its parts are put on it and pressed through a driver of their own, and its steps are
// made by hand.
struct CruiseDeck {
    CruiseDeck() { game.mm.BB->BBval = 1; }

    // The shop's bonus `index` at `level`.
    void Shop(int index, int level) {
        mm.upgradeLevels_SummerEvent.resize(tuning.Upgrades.size(), 0);
        mm.upgradeLevels_SummerEvent[index] = level;
    }

    TestGame game = TestGame::AtLevel(1, true);
    MM& mm = game.mm;
    FakePlatform& platform = game.platform;
    SummerCruiseTuning tuning = WorkedCruise();
    Scene stage{platform};
    Cruise cruise{mm, stage, tuning};
    Calculations_SummerEvent& calc = cruise.Calc;
    Driver deck{platform, stage};
};

}  // namespace orvak
