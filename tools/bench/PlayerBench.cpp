/*
 * Times opening three menus from the main screen of a level 400 game, and a sale large enough to
 * climb through the player's levels. The menus share TimeOpening and differ only in the button
 * tapped.
 */
#include "Case.h"
#include "TimeTap.h"
#include "harness/TestGame.h"
#include "progression/OpeningLevels.h"
#include "progression/PlayerManager.h"

namespace orvak {
namespace {

void TimeOpening(benchmark::State& state, std::string_view button) {
    TestGame game = TestGame::AtLevel(400);
    game.mm.UnlockedAllTime = PerParticle<bool>::Filled(true);
    game.mm.MainScreenTalents = true;
    game.mm.PM->Claim({OpensAt.Talents});
    TimeTap(state, game, button);
}
const Registered timeOpeningRewardList = Case("TimeOpening/RewardList", TimeOpening, "main/player")->Apply(InWindow);
const Registered timeOpeningAchievements =
    Case("TimeOpening/Achievements", TimeOpening, "main/achievements")->Apply(InWindow);
const Registered timeOpeningTalents = Case("TimeOpening/Talents", TimeOpening, "main/talents")->Apply(InWindow);

void SellThroughEveryLevel(benchmark::State& state) {
    TestGame game = TestGame::AfterTutorial();
    for (auto _ : state) {
        // Both are set inside the loop so that each sale starts from level 0 with 1e100000 to
        // sell; without this, later sales would start where the first one ended.
        game.mm.PlayerLevel = 0;
        game.mm.A_Amt() = BD(1, 100'000);
        game.Tap("main/sell");
    }
}
const Registered sellThroughEveryLevel =
    Case("SellThroughEveryLevel", SellThroughEveryLevel)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvak
