#include "Case.h"
#include "TimeTap.h"
#include "events/december/AtnasLogisticConsultancy.h"
#include "harness/TestGame.h"

namespace orvak {
namespace {

// The Starmas menu and a host with its presents out, each opened by its tap in a real window.
void TimeOpening(benchmark::State& state, std::string_view button) {
    FakePlatform machine;
    machine.Settings["event"] = "december";
    TestGame game(std::move(machine));
    game.SkipToLevel(16, true);
    game.Run(6s);
    game.mm.todaysCrystalPresents = game.mm.todaysTokenPresents = game.mm.todaysTimeskipPresents = {3};
    game.mm.ALC->Initialize();
    TimeTap(state, game, button);
}
const Registered timeOpeningStarmasMenu = Case("TimeOpening/StarmasMenu", TimeOpening, "main/starmas")->Apply(InWindow);
const Registered timeOpeningHostWithPresents =
    Case("TimeOpening/HostWithPresents", TimeOpening, "main/settings")->Apply(InWindow);

}  // namespace
}  // namespace orvak
