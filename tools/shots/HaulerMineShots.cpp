// The hauler mine: for sale in the growth tab and its pop-up, running and complete, its milestones on both tabs and
// with the maxed ones hidden, and the pop-ups of time away and of the starting dirt.

#include "haulermine/HaulerMineBase.h"
#include "shots/Shots.h"

namespace orvak {
namespace {

using Setup = std::function<void(TestGame&)>;

// Far on, with a mine half dug: three layers open, lane 0 claimed, a few milestones bought.
void Running(TestGame& game) {
    MM& mm = game.mm;
    mm.PlayerLevel = 5'400;
    mm.SENumber = 16;
    mm.TokenSubMenusUnlocked = true;
    mm.Tokens = 2'340.5;
    mm.haulerMineUnlocked = mm.hasRecievedStartingDirt = true;
    mm.haulerMineLanesUnlocked = 2;
    mm.haulerMineLaneProgress = 9 * 3600 + 17 * 60 + 42;
    mm.currentLaneRewardsClaimed = {true, false, false, false, false, false, false, false};
    mm.unlockedLaneRewardBoxes = {{true, true, false, false}, {true, true, false, false}, {true, false, false, false}};
    mm.rareDirt = 7;
    mm.rareDirtAllTime = 41;
    mm.exoticDirt = 1;
    mm.exoticDirtAllTime = 1;
    mm.HaulerMineMilestoneLevels = {1, 1, 4, 1, 1, 2};
    mm.HaulerMineMilestonesUnlocked = {true, true, true, true, true, true};
    mm.rareDirtTimesExchanged = 10;
    mm.tokensGainedFromMilestones = {0, 0, 54, 0, 0, 0};
    mm.S_TK_Level = 40;
}

void Complete(TestGame& game) {
    Running(game);
    game.mm.haulerMineLaneProgress = 12 * 3600;
}

// A new mine, just bought, with the dirt of sixteen events waiting to be announced.
void JustBought(TestGame& game) {
    Running(game);
    MM& mm = game.mm;
    mm.haulerMineLanesUnlocked = 0;
    mm.haulerMineLaneProgress = 0;
    mm.currentLaneRewardsClaimed.clear();
    mm.unlockedLaneRewardBoxes.clear();
    mm.HaulerMineMilestoneLevels.clear();
    mm.HaulerMineMilestonesUnlocked.clear();
    mm.rareDirtTimesExchanged = mm.rareDirtAllTime = mm.exoticDirt = mm.exoticDirtAllTime = 0;
    mm.rareDirt = mm.startingDirtAmount = 160;
}

void ForSale(TestGame& game) {
    Running(game);
    game.mm.haulerMineUnlocked = false;
}

auto InGrowthTab(Setup setup, std::vector<std::string> taps) {
    return [=](TestGame& game) {
        game.PassStartUp();
        game.HoldTheBots();
        setup(game);
        game.Refresh();
        game.Tap("main/tokens");
        game.Tap("bot-hub/token-shop");
        game.Tap("tokens/tabs/growth");
        for (const std::string& path : taps) game.Tap(path);
        game.Run(0.1s);
    };
}

// Eleven hours away, and the welcome back continued.
const Setup Away = [](TestGame& game) {
    Running(game);
    game.mm.HaulerMine->HaulerMineOfflineCalc(11 * 3600 + 23 * 60, 12);
};

const Shots shots{
    {"hauler-mine-locked", InGrowthTab(ForSale, {})},
    {"hauler-unlock", InGrowthTab(ForSale, {"tokens/growth/hauler-mine"})},
    {"hauler-mine-running", InGrowthTab(Running, {"tokens/growth/hauler-mine"})},
    {"hauler-mine-complete", InGrowthTab(Complete, {"tokens/growth/hauler-mine"})},
    {"hauler-starting-dirt", InGrowthTab(JustBought, {"tokens/growth/hauler-mine"})},
    {"hauler-offline", InGrowthTab(Away, {"tokens/growth/hauler-mine"})},
    {"hauler-milestones-rare", InGrowthTab(Running, {"tokens/growth/hauler-mine", "hauler-mine/milestones"})},
    {"hauler-milestones-exotic",
     InGrowthTab(Running, {"tokens/growth/hauler-mine", "hauler-mine/milestones", "hauler-milestones/tabs/exotic"})},
    {"hauler-milestones-hidden",
     InGrowthTab(Running, {"tokens/growth/hauler-mine", "hauler-mine/milestones", "hauler-milestones/hide-maxed"})},
};

}  // namespace
}  // namespace orvak
