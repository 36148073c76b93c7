#include "harness/TestGame.h"

#include "records/Tutorial.h"
#include "save/SaveSystem.h"

namespace orvak {

TestGame TestGame::AfterTutorial(FakePlatform machine) {
    return {std::move(machine), [](TestGame& game) { game.PassStartUp(); }};
}

TestGame TestGame::AtLevel(int level, bool heldBots) {
    return {{}, [level, heldBots](TestGame& game) { game.SkipToLevel(level, heldBots); }};
}

TestGame TestGame::From(const GameState& state) {
    return {{}, [&state](TestGame& game) {
                game.mm.State() = state;
                game.Refresh();
            }};
}

TestGame TestGame::Restart(std::chrono::seconds away) {
    return TestGame(Quit(away));
}

FakePlatform TestGame::Quit(std::chrono::seconds away) {
    Frame(0s);  // a quit in the very frame of a save writes nothing
    scene.Quit();
    FakePlatform machine = platform;
    machine.Clock += away;
    // A negative time away is a clock set back while the game was closed.
    machine.Boot += std::max(away, 0s);
    machine.Requests.clear();
    machine.Advertising.Waiting = nullptr;
    machine.Advertising.Loads.clear();
    machine.LogLines.clear();
    machine.WantsToQuit = false;
    return machine;
}

void TestGame::PassStartUp() {
    for (const TutorialRow& tutorial : Tutorials()) mm.*tutorial.Flag = true;
    PassTitle();
}

void TestGame::TurnTutorialPage() {
    while (CanTap("tutorial/skip")) Frame();
    Tap(Shows("tutorial/sell") ? "tutorial/sell" : "tutorial/continue");
}

void TestGame::StartFirstTutorial(int page) {
    PassTitle();
    for (int turned = 1; turned < page; ++turned) TurnTutorialPage();
}

void TestGame::StartTutorial(std::string_view path, Tutorial sequence, int level, int page) {
    SkipToLevel(level);
    mm.*Tutorials()[sequence].Flag = false;
    Tap(path);
    for (int turned = 1; turned < page; ++turned) TurnTutorialPage();
}

void TestGame::StartResetMenuTutorial(Tutorial sequence, int page) {
    SkipToLevel(40);
    mm.*Tutorials()[sequence].Flag = false;
    if (sequence != Tutorial::ResetSim) mm.hasOpenedInfUltimaMenu = false;
    mm.IUDCInfP = true;
    Tap("main/bar/reset/open");
    for (int turned = 1; turned < page; ++turned) TurnTutorialPage();
}

void TestGame::PassTitle() {
    // Halfway between two ticks, no rounding can move one into the next second.
    if (scene.Now() == 0s) Run(0.05s);
    Run(2s);
    Tap("news/continue");
    if (Shows("warning")) Tap("warning/continue");
    // The welcome may first wait for the time service, for five seconds at most, as it says.
    if (Shows("welcome")) {
        for (int frames = 0; frames < 600 && !CanTap("welcome/continue"); ++frames) Frame();
        Tap("welcome/continue");
    }
    if (Shows("gains")) Tap("gains/continue");
}

void TestGame::Refresh() {
    // As a first start would have, so that the new player's defaults and the repairs of old saves leave the state
    // alone.
    mm.IsNotNewPlayer = mm.APDCOneTimeLvl = mm.oneTimeGpMultVariableChange = mm.oneTimeAutoClaim_33_37 = true;
    mm.oneTimeSetAPDCTradeRatio = mm.oneTimeSetModule0 = mm.OneTimeTalentRespec2 = true;
    mm.SS->UpdateTimeOfSave();
    mm.SS->CheckEverythingOnLoad();
    PassStartUp();
}

void HoldBots(GameState& state) {
    constexpr int Long = 100'000'000;  // seconds: more than three years
    state.SupplyBotCooldownActive = state.BBBot_Active = true;
    state.SupplyBotCooldownLeftAmt = state.BBBotTimeLeftAmt = Long;
    state.BasicChestActive = state.RareChestActive = false;
    state.BasicChestCountdown = state.RareChestCountdown = Long;
}

void TestGame::HoldTheBots() {
    HoldBots(mm.State());
}

void TestGame::SkipToLevel(int level, bool heldBots) {
    // Level 0 is where a game is found to be new, and is spared the fix-ups.
    if (Shows("news")) PassStartUp();
    // The gates are cleared, so that the game opens again what the level opens, as it does for a loaded save.
    mm.PlayerLevel = level;
    mm.L1PMMarketP = mm.L2UpgAdsPremP = mm.L3AutoExCenChestsP = mm.L4CameraTasksToolbeltP = mm.L5AchieveDailyP = false;
    if (heldBots) HoldTheBots();
    Refresh();
}

}  // namespace orvak
