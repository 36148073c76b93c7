#include <algorithm>
#include <map>
#include <random>
#include <sstream>

#include <gmock/gmock.h>

#include "engine/Scene.h"
#include "events/EventManager.h"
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

// A player of level 5 (or another), at play for a minute, in a place where the game can be launched again.
struct Playing {
    explicit Playing(int level = 5) {
        game.emplace();
        game->SkipToLevel(level, true);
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
enum class Step { Play, Pause, Sleep, Relaunch, ClockBack, ClockAhead, ClockRight, Claim, Hunt };
constexpr const char* StepNames[] = {"play",        "pause",       "sleep", "relaunch", "clock back",
                                     "clock ahead", "clock right", "claim", "hunt"};

// What a sequence did, with the figures the rule is checked against.
struct Walk {
    std::ostringstream told;
    DateTime realNow;     // what the calendar would show if nobody touched it
    Seconds away{};       // closed, paused, asleep, or standing on the title and the welcome
    Seconds mostAhead{};  // the most the clock stood ahead of the real time at a launch or a resume

    // What was paid, by the midnight of the gift's cycle day (for the bonus, gift 0), and by the hunt's year and day.
    std::map<std::pair<DateTime, int>, int> giftsPaid;
    std::map<std::pair<int, DateTime>, int> presentsPaid;
    // The most each cycle day and each hunt year has come to: its count and claims, its presents and lane rewards.
    std::map<DateTime, std::pair<int, int>> cycles;
    std::map<int, std::pair<int, int>> hunts;
};

// The day's bonus as gift 0, claimed; then gifts 1 to 16.
int CycleClaims(const MM& mm) {
    int claims = mm.DailyPermanentRewardsReady ? 0 : 1;
    for (int day = 1; day <= mm.DailyGiftClaimed.Count; ++day) claims |= mm.DailyGiftClaimed[day] << day;
    return claims;
}

// The bonus and every gift that can be taken, by taps, each counted against the cycle day it was taken in.
void ClaimTheDailyGifts(TestGame& game, Walk& walk) {
    if (!game.CanTap("main/daily")) return;
    game.Tap("main/daily");
    game.Run(0.5s);
    const MM& mm = game.mm;
    const int daysClaimed = mm.DaysClaimed;
    if (game.CanTap("daily-rewards/claim")) game.Tap("daily-rewards/claim");
    if (mm.DaysClaimed > daysClaimed) ++walk.giftsPaid[{mm.DailyResetTime, 0}];
    for (int day = 1; day <= 16; ++day) {
        const std::string tile = "daily-rewards/gifts/day-" + std::to_string(day);
        const int claimed = mm.DailyRewardsClaimed;
        if (game.CanTap(tile)) game.Tap(tile);
        if (mm.DailyRewardsClaimed > claimed) ++walk.giftsPaid[{mm.DailyResetTime, day}];
    }
    game.Back();
}

// The presents of the main screen, taken by taps, each counted against its hunt's year and day.
void TakeThePresents(TestGame& game, Walk& walk) {
    const MM& mm = game.mm;
    for (const char* kind : {"crystal", "token", "timeskip"}) {
        const std::string present = std::string("main/guests/present-") + kind + "-1";
        const int found = mm.totalPresentsClaimed;
        if (game.CanTap(present)) game.Tap(present);
        if (mm.totalPresentsClaimed > found) ++walk.presentsPaid[{mm.atnasHuntYear, mm.atnasDrawnForReset}];
        if (game.CanTap("gift/cancel")) game.Tap("gift/cancel");
        if (game.CanTap("timeskip-gift/cancel")) game.Tap("timeskip-gift/cancel");
    }
}

// Nothing paid twice: the bonus and each gift once a cycle day, at most 24 presents a hunt day. Nothing lost: a cycle
// day the game stands on again is at least where it was, and so is a hunt year.
void CheckNothingTwiceAndNothingLost(const TestGame& game, Walk& walk, std::uint64_t seed) {
    const MM& mm = game.mm;
    for (const auto& [gift, times] : walk.giftsPaid)
        ASSERT_LE(times, 1) << "seed " << seed << ": gift " << gift.second << " paid " << times
                            << " times: " << walk.told.str();
    for (const auto& [day, times] : walk.presentsPaid)
        ASSERT_LE(times, 24) << "seed " << seed << ": presents of " << day.first << ": " << walk.told.str();
    if (!mm.SS->pastLoadingScreen) return;
    const auto cycle = walk.cycles.find(mm.DailyResetTime);
    const int claims = CycleClaims(mm);
    if (cycle != walk.cycles.end()) {
        ASSERT_GE(mm.DailyGiftCycleCount, cycle->second.first) << "seed " << seed << ": " << walk.told.str();
        ASSERT_EQ(claims & cycle->second.second, cycle->second.second) << "seed " << seed << ": " << walk.told.str();
    }
    walk.cycles[mm.DailyResetTime] = {mm.DailyGiftCycleCount, claims};
    const int lanes = static_cast<int>(std::ranges::count(mm.atnasLaneRewardClaimed, true));
    auto& hunt = walk.hunts[mm.atnasHuntYear];
    ASSERT_GE(mm.totalPresentsClaimed, hunt.first) << "seed " << seed << ": " << walk.told.str();
    ASSERT_GE(lanes, hunt.second) << "seed " << seed << ": " << walk.told.str();
    hunt = {mm.totalPresentsClaimed, lanes};
}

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

constexpr int Sequences = 40;

Seconds Between(std::mt19937_64& dice, Seconds least, Seconds most) {
    return Seconds(std::uniform_real_distribution<double>(least.count(), most.count())(dice));
}

// One generated sequence of a player's machine. With `claims`, a player of the hunt's level in December who also
// claims the daily gifts and the presents, with the clock leaping by days and years as well; each step checked.
void WalkASequence(std::uint64_t seed, int steps, bool claims) {
    const Seconds slack = 60s;
    std::mt19937_64 dice(seed);
    Walk walk;
    Playing playing(claims ? 16 : 5);
    TestGame* game = &*playing;
    if (claims) {
        game->platform.Settings["event"] = "december";
        game->mm.EventMan->CheckEvents();
        game->Run(5s);
        // Progress of the hunt to lose: presents found and the lane's first two rewards.
        game->mm.totalPresentsClaimed = 24;
        game->mm.atnasRewardLaneProgress = 25;
        if (game->mm.atnasLaneRewardClaimed.size() >= 2) std::fill_n(game->mm.atnasLaneRewardClaimed.begin(), 2, true);
    }
    walk.realNow = game->platform.Clock;
    for (int step = 0; step < steps; ++step) {
        // Mostly pauses and clock moves, which is where time is paid wrongly.
        constexpr Step weighted[] = {Step::Play,      Step::Play,      Step::Pause,      Step::Pause,
                                     Step::Pause,     Step::Sleep,     Step::Relaunch,   Step::Relaunch,
                                     Step::ClockBack, Step::ClockBack, Step::ClockAhead, Step::ClockRight,
                                     Step::ClockRight};
        // Claims after most moves, and the clock leaping to other days more often.
        constexpr Step withClaims[] = {Step::Play,       Step::Pause,      Step::Sleep,      Step::Relaunch,
                                       Step::Relaunch,   Step::ClockBack,  Step::ClockBack,  Step::ClockAhead,
                                       Step::ClockAhead, Step::ClockRight, Step::ClockRight, Step::Claim,
                                       Step::Claim,      Step::Claim,      Step::Hunt,       Step::Hunt};
        const Step kind = claims ? withClaims[dice() % std::size(withClaims)] : weighted[dice() % std::size(weighted)];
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
                const Seconds days[] = {24h, 2 * 24h, 5 * 24h, Year, 2 * Year};
                length = claims ? days[dice() % std::size(days)] : back[dice() % std::size(back)];
                // With claims, to so many days before the real date, so that the clock comes back to the same days.
                game->platform.Clock =
                    (claims ? walk.realNow : game->platform.Clock) - std::chrono::round<DateTime::duration>(length);
                break;
            }
            case Step::ClockAhead: {
                // A year now and then: past it, the rule allows for a year more.
                const Seconds ahead[] = {5min, 40min, 3h, 5min, 40min, 3h, 5min, 40min, 3h, Year};
                const Seconds days[] = {24h, 2 * 24h, 5 * 24h, Year};
                length = claims ? days[dice() % std::size(days)] : ahead[dice() % std::size(ahead)];
                game->platform.Clock =
                    (claims ? walk.realNow : game->platform.Clock) + std::chrono::round<DateTime::duration>(length);
                break;
            }
            case Step::ClockRight: game->platform.Clock = walk.realNow; break;
            case Step::Claim:
                // The rollover looks at the clock every five seconds.
                game->Run(6s);
                ClaimTheDailyGifts(*game, walk);
                break;
            case Step::Hunt:
                game->Run(6s);
                TakeThePresents(*game, walk);
                break;
        }
        // Every step but play and claims is time the game was not played.
        const Seconds passed = game->platform.Boot - bootBefore;
        walk.realNow += std::chrono::round<DateTime::duration>(passed);
        if (kind != Step::Play && kind != Step::Claim && kind != Step::Hunt) walk.away += passed;
        walk.told << StepNames[static_cast<int>(kind)] << ' ' << std::llround(length.count()) << "s, ";
        const Seconds paid(Paid(*game));
        ASSERT_LE(paid, walk.away + slack + walk.mostAhead)
            << "seed " << seed << ": " << walk.told.str() << "away " << walk.away.count() << " s, ahead at most "
            << walk.mostAhead.count() << " s";
        if (claims) {
            CheckNothingTwiceAndNothingLost(*game, walk, seed);
            if (testing::Test::HasFatalFailure()) return;
        }
    }
}

// Launches, pauses, sleeps and plays, with the clock set back by minutes to years, set ahead and put right, in any
// order: what all the welcomes paid is never more than the real time the game was not played, plus a minute, plus the
// most the clock stood ahead at a launch or a resume. Played time paid again, or a stretch paid twice, breaks it.
TEST(ClockMoves, GeneratedSequencesPayNoMoreThanTheTimeAway) {
    for (int sequence = 0; sequence < 25; ++sequence) {
        WalkASequence(0x85c10c4ull + sequence, 20, false);
        if (HasFatalFailure()) return;
    }
}

// The same in December with the daily gifts and the presents claimed by taps between the moves, the clock leaping to
// other days and years: besides the time, no bonus, gift or present is paid twice for its day, and no gift cycle or
// hunt the game comes back to has gone back.
TEST(ClockMoves, GeneratedSequencesPayNothingTwiceAndLoseNoCycleOrHunt) {
    for (int sequence = 0; sequence < Sequences; ++sequence) {
        WalkASequence(0x85da11ull + sequence, 20, true);
        if (HasFatalFailure()) return;
    }
}

}  // namespace
}  // namespace orvak
