#include "Case.h"
#include "TimeTap.h"
#include "gcorp/Companions.h"
#include "harness/TestGame.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

// Late in the game, with every card enlisted at a few hundred levels and a third of them at their maximum. The
// G-Point shop's door opens the menu once the Gamma Corporation is built; until then a button of the bench's own does.
void LateCollection(TestGame& game) {
    MM& mm = game.mm;
    mm.GPnts = BD(1, 300);
    mm.GammaRank = 600;
    for (int card = 1; card <= CompanionCount; ++card) mm.CL[card] = card % 3 == 0 ? 200 : 20 + 3 * card;
    game.Refresh();
}

Button& DoorOf(TestGame& game) {
    auto& door = dynamic_cast<Button&>(game.scene.Root().Add(std::make_shared<Button>()));
    door.SetName("companions-door");
    door.OnClick += [&game] { game.mm.MN->Open(Menu::Companions); };
    return door;
}

void OpenCompanions(benchmark::State& state) {
    TestGame game = TestGame::AtLevel(400);
    LateCollection(game);
    DoorOf(game);
    TimeTap(state, game, "companions-door", "companions/close");
}
const Registered openCompanions = Case("OpenCompanions", OpenCompanions)->Apply(InWindow);

void CompanionTab(benchmark::State& state) {
    TestGame game = TestGame::AtLevel(400);
    LateCollection(game);
    game.mm.MN->Open(Menu::Companions);
    TimeTap(state, game, "companions/tabs/tier-2", "companions/tabs/tier-1");
}
const Registered companionTab = Case("CompanionTab", CompanionTab)->Apply(InWindow);

}  // namespace
}  // namespace orvak
