#pragma once

#include <functional>

#include "app/Game.h"
#include "harness/Driver.h"
#include "records/Tutorial.h"

namespace orvak {

// The bots and chests are all on timers of years, so that nothing of theirs is paid while a test counts what something
// else pays.
void HoldBots(GameState& state);

// What a TestGame drives; a base, so that it is there before the driver is.
struct RunningGame {
    explicit RunningGame(FakePlatform machine, std::span<const Feature> more = {})
        : Machine(std::move(machine)), Whole(Machine, more) {}

    FakePlatform Machine;
    Game Whole;
};

// The whole game on a fake machine.
class TestGame : private RunningGame, public Driver {
public:
    // Just launched, on the title screen.
    explicit TestGame(FakePlatform machine = {}) : TestGame(std::move(machine), std::span<const Feature>{}) {}

    // With more features after the game's own, such as a probe.
    TestGame(FakePlatform machine, std::span<const Feature> more)
        : RunningGame(std::move(machine), more), Driver(Machine, Whole.GetScene()) {}

    // On the main screen, with nothing in the way and nothing produced yet. Every whole second from here has exactly
    // `TickSpeed` production ticks.
    static TestGame AfterTutorial(FakePlatform machine = {});
    // With `heldBots`, the bots and chests are held (below) before the level opens them, so that they pay nothing.
    static TestGame AtLevel(int level, bool heldBots = false);
    static TestGame From(const GameState& state);

    // Quits, and launches again on the same machine: `TestGame again = game.Restart(3h);` is on the title screen.
    TestGame Restart(std::chrono::seconds away = 0s);
    // Quits, and hands over the machine as it is that long after, for a launch in a place of the test's own.
    FakePlatform Quit(std::chrono::seconds away = 0s);

    // Taps its way from the title screen to the main screen, where a new player meets the tutorial.
    void PassTitle();

    // The same, for a player who has seen every tutorial.
    void PassStartUp();

    // Waits for the text, then does what the page asks.
    void TurnTutorialPage();

    // A new player's first tutorial, turned to the page.
    void StartFirstTutorial(int page = 1);

    // At the level, a sequence not yet seen started by tapping what starts it, and turned to the page.
    void StartTutorial(std::string_view path, Tutorial sequence, int level, int page = 1);

    // A sequence of the reset menu, at a level where the Infinity upgrades are open.
    void StartResetMenuTutorial(Tutorial sequence, int page = 1);

    // After poking `mm`: every manager takes it in as it would a loaded save, and the game is on the main screen again.
    // That takes two seconds, in which nothing is produced.
    void Refresh();

    // The bots and chests are held (below).
    void HoldTheBots();

    // With all that the levels up to it open. Works from the title screen too.
    void SkipToLevel(int level, bool heldBots = false);

    MM& mm = Whole.GetMM();

private:
    TestGame(FakePlatform machine, const std::function<void(TestGame&)>& prepare) : TestGame(std::move(machine)) {
        prepare(*this);
    }
};

}  // namespace orvak
