// What an older save is told it got back: each notice, the crystal refund's stages, and the boxes that wait for them.

#include "loop/EventHandler.h"
#include "shots/Shots.h"

namespace orvak {
namespace {

using Step = bool GameState::*;

// At level 60, up to date but for what `older` leaves to mend, and loaded: the steps run a second after the load.
void Older(TestGame& game, const std::function<void(MM&)>& older) {
    game.SkipToLevel(60, true);
    for (const Step step : {&GameState::v08200, &GameState::v08207CrystalCostRefundCheck, &GameState::v08209,
                            &GameState::v08209a, &GameState::v08211, &GameState::v08212c, &GameState::v08212m,
                            &GameState::v08212o, &GameState::v08213, &GameState::v08213a})
        game.mm.*step = true;
    older(game.mm);
    game.Refresh();
    game.Run(1.1s);
}

void Pending(TestGame& game, Step notice) {
    Older(game, [notice](MM& mm) { mm.*notice = true; });
}

void CrystalRefund(TestGame& game) {
    Older(game, [](MM& mm) {
        mm.v08207CrystalCostRefundCheck = false;
        mm.S_Sci_Level = 2;
        mm.OTB_BU = true;
    });
}

const Shots shots{
    {"fix-up-perks", [](TestGame& game) { Pending(game, &GameState::v082HasntSeenPerkPanel); }},
    {"fix-up-teal-perks", [](TestGame& game) { Pending(game, &GameState::v08211HasntSeenPerkPanel); }},
    {"fix-up-tokens", [](TestGame& game) { Pending(game, &GameState::v082HasntSeenTokenRefundPanel); }},
    {"fix-up-white-perks", [](TestGame& game) { Pending(game, &GameState::v08207HasntSeenWPerkPanel); }},
    {"fix-up-yellow-perks", [](TestGame& game) { Pending(game, &GameState::v08207HasntSeenYPerkPanel); }},
    {"fix-up-level-points", [](TestGame& game) { Pending(game, &GameState::v082HasntSeenLPPanel); }},
    {"fix-up-crystals", CrystalRefund},
    {"fix-up-crystals-searching",
     [](TestGame& game) {
         CrystalRefund(game);
         game.Tap("fix-ups/crystal-refund/look-around/search");
     }},
    {"fix-up-crystals-found",
     [](TestGame& game) {
         CrystalRefund(game);
         game.Tap("fix-ups/crystal-refund/look-around/search");
         game.Run(4.1s);
     }},
    {"fix-up-crystals-refunded",
     [](TestGame& game) {
         CrystalRefund(game);
         game.Tap("fix-ups/crystal-refund/look-around/search");
         game.Run(4.1s);
         game.Tap("fix-ups/crystal-refund/found/found-it");
     }},
    {"fix-up-booster",
     [](TestGame& game) {
         Older(game, [](MM& mm) {
             mm.v08209 = false;
             mm.GpBoosterLevel = 4;
         });
         game.Run(6s);
     }},
    {"fix-up-rebalancing",
     [](TestGame& game) {
         game.SkipToLevel(60, true);
         game.mm.Event->RebalanceThings();
         game.Run(0.5s);
     }},
    // The boxes wait on the main screen while their notices are pending, and the panels are yet to come up.
    {"fix-up-boxes",
     [](TestGame& game) {
         game.SkipToLevel(60, true);
         MM& mm = game.mm;
         mm.v082HasntSeenPerkPanel = mm.v08211HasntSeenPerkPanel = mm.v082HasntSeenTokenRefundPanel = true;
         mm.v082HasntSeenLPPanel = true;
         mm.Event->CheckEverything();
         game.Frame();
     }},
    {"fix-up-new-options", [](TestGame& game) { Older(game, [](MM& mm) { mm.v08213 = false; }); }},
};

}  // namespace
}  // namespace orvak
