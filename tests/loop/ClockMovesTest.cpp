#include <random>
#include <sstream>

#include <gmock/gmock.h>

#include "engine/Scene.h"
#include "support/Saves.h"

namespace orvak {
namespace {

using std::chrono::days, std::chrono::hours, std::chrono::minutes;

constexpr auto Year = days(365);

// From the title screen through the news and the warning to wherever the welcome leaves the game, the time away taken:
// two seconds and a few frames, in which the game stands still.
void PassTheWelcome(TestGame& game) {
    game.Run(2.05s);
    game.Tap("news/continue");
    if (game.Shows("warning")) game.Tap("warning/continue");
    for (int frame = 0; frame < 10 && !game.mm.SS->pastLoadingScreen; ++frame) {
        if (game.CanTap("welcome/continue")) game.Tap("welcome/continue");
        game.Frame();
    }
    if (game.Shows("gains")) game.Tap("gains/continue");
    if (game.Shows("welcome")) game.Tap("welcome/continue");
}

double Paid(const TestGame& game) {
    return game.mm.OfflineTimeClaimed_Secs;
}

// A player of level 5, at play for a minute, in a place where the game can be launched again.
struct Playing {
    Playing() {
        game.emplace();
        game->SkipToLevel(5, true);
        game->Run(60s);
    }
    void Relaunch(std::chrono::seconds away) {
        FakePlatform machine = game->Quit(away);
        game.reset();
        game.emplace(std::move(machine));
    }
    TestGame& operator*() { return *game; }
    TestGame* operator->() { return &*game; }

    std::optional<TestGame> game;
};

// Each launch with the clock a day behind is played for a minute; the clock put right a minute after the last, only
// that minute and the title's two seconds were away: every minute played behind was played, not missed.
TEST(ClockMoves, LaunchesWithTheClockBehindKeepTheMomentAccountedForAndPayNoPlayAgain) {
    for (const int launches : {1, 4, 5, 6}) {
        Playing game;
        for (int launch = 0; launch < launches; ++launch) {
            game.Relaunch(launch == 0 ? -24h : 0s);
            PassTheWelcome(*game);
            EXPECT_EQ(Paid(*game), 0) << launches;
            game->Run(launch == 0 ? 600s : 60s);
        }
        game.Relaunch(24h + 1min);
        PassTheWelcome(*game);
        EXPECT_NEAR(Paid(*game), 62, 1) << launches << " launches behind";
    }
}

// While the game is in the background its clock is set back, and put right before it comes back: two and a half
// minutes passed, and those are paid, whatever the calendar said in between.
TEST(ClockMoves, TheClockSetBackInPlayAndPutRightBeforeAResumePaysOnlyTheTimeThatPassed) {
    for (const auto back : {Seconds(1h), Seconds(24h), Seconds(Year)}) {
        Playing game;
        game->platform.Clock -= std::chrono::round<DateTime::duration>(back);
        game->Run(60s);  // an autosave, behind
        game->scene.Pause();
        game->platform.Clock += std::chrono::round<DateTime::duration>(back) + 150s;
        game->platform.Boot += 150s;
        game->scene.Resume();
        game->Frame();
        ASSERT_TRUE(game->Shows("welcome"));
        EXPECT_EQ(game->Text("welcome/time"), "2m : 30s");
        game->Tap("welcome/continue");
        EXPECT_NEAR(Paid(*game), 150, 1) << back.count();

        // Nor does the next launch pay any of it again.
        game.Relaunch(0s);
        PassTheWelcome(*game);
        EXPECT_NEAR(Paid(*game), 150, 1) << back.count();
    }
}

// A clock ahead at a launch pays what it shows, as a real absence would: then put right, the launches after it pay
// nothing until the real time has passed the moment that was paid.
TEST(ClockMoves, AClockAheadAtALaunchAndPutRightPaysNoStretchTwice) {
    Playing game;
    game.Relaunch(3h);
    PassTheWelcome(*game);
    EXPECT_NEAR(Paid(*game), 3 * 3600 + 2, 1);
    game->Run(60s);
    game.Relaunch(-3h + 10min);
    game->Run(2.05s);
    game->Tap("news/continue");
    EXPECT_NEAR(Paid(*game), 3 * 3600 + 2, 1);
    EXPECT_EQ(game->Text("welcome/message"),
              "The clock reads earlier than a moment I have already seen, so I can't show that any time has passed. "
              "Nothing is paid until it catches up.");
}

// The main file damaged, the previous one was written with the clock a day behind, and a backup an hour before it with
// the clock right: the previous one had accounted for more time, and is the game to go on with.
TEST(ClockMoves, ACopyWrittenWithTheClockBehindIsNotTakenForAnOlderOne) {
    FakePlatform machine;
    const DateTime left = machine.Clock;
    GameState previous = BegunGame(7, left - 24h, true), backup = BegunGame(6, left - 1h, true);
    previous.TimeAccountedFor = left;
    FileOf(machine, PreviousFile) = SaveOf(previous);
    FileOf(machine, BackupFile) = SaveOf(backup);
    FileOf(machine, MainFile) = "damaged";
    machine.Clock += 2h;
    TestGame game(machine);
    game.Run(2.05s);
    EXPECT_EQ(game.mm.PlayerLevel, 7);
}

// One step of a player's machine, for the generated sequences.
enum class Step { Play, Pause, Sleep, Relaunch, ClockBack, ClockAhead, ClockRight };
constexpr const char* StepNames[] = {"play", "pause", "sleep", "relaunch", "clock back", "clock ahead", "clock right"};

// What a sequence did, with the figures the rule is checked against.
struct Walk {
    std::ostringstream told;
    DateTime realNow;     // what the calendar would show if nobody touched it
    Seconds away{};       // closed, paused, asleep, or standing on the title and the welcome
    Seconds mostAhead{};  // the most the clock stood ahead of the real time at a launch or a resume
};

// At a launch or a resume: the real time is as it was before the step, and as far on as the boot clock has gone since.
void NoteAhead(TestGame& game, Walk& walk, Seconds bootBefore) {
    const DateTime real = walk.realNow + std::chrono::round<DateTime::duration>(game.platform.Boot - bootBefore);
    walk.mostAhead = std::max(walk.mostAhead, Seconds(game.platform.Clock - real));
}

// The welcome after a resume, and what it pays, taken at once.
void TakeTheWelcome(TestGame& game) {
    for (int frame = 0; frame < 3 && !game.mm.SS->pastLoadingScreen; ++frame) {
        if (game.CanTap("welcome/continue")) game.Tap("welcome/continue");
        game.Frame();
    }
    if (game.Shows("gains")) game.Tap("gains/continue");
}

Seconds Between(std::mt19937_64& dice, Seconds least, Seconds most) {
    return Seconds(std::uniform_real_distribution<double>(least.count(), most.count())(dice));
}

// Launches, pauses, sleeps and plays, with the clock set back by minutes to years, set ahead and put right, in any
// order: what all the welcomes paid is never more than the real time the game was not played, plus a minute, plus the
// most the clock stood ahead at a launch or a resume. Played time paid again, or a stretch paid twice, breaks it.
TEST(ClockMoves, GeneratedSequencesPayNoMoreThanTheTimeAway) {
    constexpr int Sequences = 25, Steps = 20;
    const Seconds slack = 60s;
    for (int sequence = 0; sequence < Sequences; ++sequence) {
        const std::uint64_t seed = 0x85c10c4ull + sequence;
        std::mt19937_64 dice(seed);
        Walk walk;
        Playing playing;
        TestGame* game = &*playing;
        walk.realNow = game->platform.Clock;
        for (int step = 0; step < Steps; ++step) {
            // Mostly pauses and clock moves, which is where time is paid wrongly.
            constexpr Step weighted[] = {Step::Play,      Step::Play,      Step::Pause,      Step::Pause,
                                         Step::Pause,     Step::Sleep,     Step::Relaunch,   Step::Relaunch,
                                         Step::ClockBack, Step::ClockBack, Step::ClockAhead, Step::ClockRight,
                                         Step::ClockRight};
            const Step kind = weighted[dice() % std::size(weighted)];
            Seconds length{};
            const Seconds bootBefore = game->platform.Boot;
            switch (kind) {
                case Step::Play:
                    length = Between(dice, 1s, 40s);
                    for (int second = 0; second < static_cast<int>(length.count()); ++second) game->Frame(1s);
                    break;
                case Step::Pause:
                    length = Between(dice, 10s, 5h);
                    game->scene.Pause();
                    game->platform.Clock += std::chrono::round<DateTime::duration>(length);
                    game->platform.Boot += length;
                    NoteAhead(*game, walk, bootBefore);
                    game->scene.Resume();
                    TakeTheWelcome(*game);
                    break;
                case Step::Sleep:
                    length = Between(dice, 60s, 20h);
                    game->Frame(length);
                    NoteAhead(*game, walk, bootBefore);
                    TakeTheWelcome(*game);
                    break;
                case Step::Relaunch:
                    length = std::chrono::round<std::chrono::seconds>(Between(dice, 0s, 30h));
                    playing.Relaunch(std::chrono::round<std::chrono::seconds>(length));
                    game = &*playing;
                    NoteAhead(*game, walk, bootBefore);
                    PassTheWelcome(*game);
                    break;
                case Step::ClockBack: {
                    const Seconds back[] = {5min, 3h, 24h, 40 * 24h, Year, 3 * Year};
                    length = back[dice() % std::size(back)];
                    game->platform.Clock -= std::chrono::round<DateTime::duration>(length);
                    break;
                }
                case Step::ClockAhead: {
                    // A year now and then: past it, the rule allows for a year more.
                    const Seconds ahead[] = {5min, 40min, 3h, 5min, 40min, 3h, 5min, 40min, 3h, Year};
                    length = ahead[dice() % std::size(ahead)];
                    game->platform.Clock += std::chrono::round<DateTime::duration>(length);
                    break;
                }
                case Step::ClockRight: game->platform.Clock = walk.realNow; break;
            }
            // Every step but play is time the game was not played.
            const Seconds passed = game->platform.Boot - bootBefore;
            walk.realNow += std::chrono::round<DateTime::duration>(passed);
            if (kind != Step::Play) walk.away += passed;
            walk.told << StepNames[static_cast<int>(kind)] << ' ' << std::llround(length.count()) << "s, ";
            const Seconds paid(Paid(*game));
            ASSERT_LE(paid, walk.away + slack + walk.mostAhead)
                << "seed " << seed << ": " << walk.told.str() << "away " << walk.away.count() << " s, ahead at most "
                << walk.mostAhead.count() << " s";
        }
    }
}

}  // namespace
}  // namespace orvak
