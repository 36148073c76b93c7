#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>

#include <gmock/gmock.h>

#include "engine/Scene.h"
#include "events/CruiseAboard.h"
#include "events/EventManager.h"
#include "events/december/AtnasLogisticConsultancy.h"
#include "support/Days.h"
#include "support/Saves.h"

namespace orvak {
namespace {

using std::chrono::days, std::chrono::hours, std::chrono::minutes;

constexpr auto Year = days(365);

double Paid(const TestGame& game) {
    return game.mm.OfflineTimeClaimed_Secs;
}

// A player of level 5 (or another), at play for a minute, in a place where the game can be launched again.
struct Playing {
    explicit Playing(int level = 5, bool heldBots = true) {
        game.emplace();
        game->SkipToLevel(level, heldBots);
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
enum class Step { Play, Pause, Sleep, Relaunch, ClockBack, ClockAhead, ClockRight, Claim, Hunt, Cruise };
constexpr const char* StepNames[] = {"play",        "pause",       "sleep", "relaunch", "clock back",
                                     "clock ahead", "clock right", "claim", "hunt",     "cruise"};

// Which season the rewards of a day are walked in, besides the gifts, the bonus, the chests and the bots.
enum class Season { None, December, Summer };

constexpr auto Day = std::chrono::duration_cast<Seconds>(days(1));

// What a sequence did, with the figures the rule is checked against.
struct Walk {
    std::ostringstream told;
    DateTime realNow;  // what the calendar would show if nobody touched it
    DateTime realStart;
    Seconds away{};       // closed, paused, asleep, or standing on the title and the welcome
    Seconds mostAhead{};  // the most the clock stood ahead of the real time

    // What was paid, by the midnight of the gift's cycle day (for the bonus, gift 0); the presents by the hunt's year
    // and day, and each lane reward by its year; the chests by the game's day.
    std::map<std::pair<DateTime, int>, int> giftsPaid;
    std::map<std::pair<int, int>, int> presentsPaid;
    std::map<std::pair<int, int>, int> laneRewardsPaid;
    std::map<int, std::pair<int, int>> chestsPaid;
    std::set<int> daysStoodOn;
    int basicChests = 0, rareChests = 0;
    // Where the real day stood when the clock was last right: its cycle and claims, and the real December's hunt and
    // the real summer's cruise.
    std::optional<std::pair<int, int>> realCycle;
    int realDay = 0;
    std::pair<int, int> realHunt{};
    double realStars = 0;
};

// The day's bonus as gift 0, claimed; then gifts 1 to 16.
int CycleClaims(const MM& mm) {
    int claims = mm.DailyPermanentRewardsReady ? 0 : 1;
    for (int day = 1; day <= mm.DailyGiftClaimed.Count; ++day) claims |= mm.DailyGiftClaimed[day] << day;
    return claims;
}

int DayOf(DateTime time) {
    return static_cast<int>(std::chrono::floor<days>(time).time_since_epoch().count());
}

// The day the game stands on: the one before its next midnight.
int GameDay(const MM& mm) {
    return DayOf(mm.DailyResetTime) - 1;
}

// The bonus and every gift that can be taken, by taps, each counted against the cycle day it was taken in.
void ClaimTheDailyGifts(TestGame& game, Walk& walk) {
    if (Aboard(game) || !game.CanTap("main/daily")) return;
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

constexpr const char* FirstLaneReward = "starmas-lanes/content/day1/reward1/claim";

// The presents that show, claimed with their buttons' handlers wherever they hide, each counted against its hunt's
// year and day; and the lane's first reward, by taps, against the hunt's year.
void TakeThePresents(TestGame& game, Walk& walk) {
    MM& mm = game.mm;
    if (Aboard(game)) return;
    const auto take = [&](PresentKind kind, const std::vector<int>& drawn,
                          void (AtnasLogisticConsultancy::*claim)(int)) {
        for (const int index : std::vector<int>(drawn)) {
            const Button* present = mm.ALC->PresentOf(kind, index);
            if (!present || !present->IsActive()) continue;
            const int found = mm.totalPresentsClaimed;
            (mm.ALC->*claim)(index + 1);
            walk.presentsPaid[{mm.atnasHuntYear, GameDay(mm)}] += mm.totalPresentsClaimed - found;
        }
    };
    take(PresentKind::Crystal, mm.todaysCrystalPresents, &AtnasLogisticConsultancy::ClaimDiamondPresent);
    take(PresentKind::Token, mm.todaysTokenPresents, &AtnasLogisticConsultancy::ClaimTokenPresent);
    take(PresentKind::Timeskip, mm.todaysTimeskipPresents, &AtnasLogisticConsultancy::ClaimTimeskipPresent);
    for (const char* popUp : {"timeskip-gift/cancel", "gift/cancel"})
        if (game.CanTap(popUp)) game.Tap(popUp);
    if (!game.CanTap("main/starmas")) return;
    game.Tap("main/starmas");
    game.Tap("starmas/lanes");
    const int crystals = mm.Premium;
    if (game.CanTap(FirstLaneReward)) game.Tap(FirstLaneReward);
    if (mm.Premium != crystals) ++walk.laneRewardsPaid[{mm.atnasHuntYear, 1}];
    for (int back = 0; back < 3 && !game.CanTap("main/daily"); ++back) game.Back();
}

// Aboard and ashore again: the stars of a first visit to this summer's cruise, 100 to lose.
void VisitTheCruise(TestGame& game) {
    TurnOnTheCruise(game);
    if (Aboard(game) || !game.CanTap("main/event")) return;
    Cruise& cruise = Board(game);
    if (cruise.state.stars_SummerEvent < 100) cruise.state.stars_SummerEvent = 100;
    game.Run(1s);
    for (int tries = 0; tries < 3 && Aboard(game); ++tries) {
        if (game.CanTap("offline/collect")) game.Tap("offline/collect");
        if (game.CanTap("back")) GoAshore(game);
    }
}

// The rule, after each step. (a) No more days stood on than the real days and the most the clock stood ahead, and a day
// more for the midnights in between. (b) Nothing paid twice: the bonus and each gift once a cycle day, 24 presents a
// hunt day, each lane reward once a year, the day's chests once a day, three missions a day. (c) With the clock right,
// and the moment accounted for there, the game stands on the real day, its cycle, the real December's hunt and the real
// summer's cruise not behind where they stood when the clock was last right.
void CheckTheRule(TestGame& game, Walk& walk, std::uint64_t seed, Season season) {
    const MM& mm = game.mm;
    const auto where = [&] { return "seed " + std::to_string(seed) + ": " + walk.told.str(); };
    walk.mostAhead = std::max(walk.mostAhead, Seconds(game.platform.Clock - walk.realNow));
    const int day = GameDay(mm);
    walk.daysStoodOn.insert(day);
    const auto bound = static_cast<std::size_t>(2 + DayOf(walk.realNow) - DayOf(walk.realStart)
                                                + static_cast<int>(std::ceil(walk.mostAhead / Day)));
    ASSERT_LE(walk.daysStoodOn.size(), bound) << where();

    auto& chests = walk.chestsPaid[day];
    chests.first += mm.BasicChestClickedAmt - std::exchange(walk.basicChests, mm.BasicChestClickedAmt);
    chests.second += mm.RareChestClickedAmt - std::exchange(walk.rareChests, mm.RareChestClickedAmt);
    ASSERT_LE(chests.first, 100) << where();
    ASSERT_LE(chests.second, 30) << where();
    for (const auto& [gift, times] : walk.giftsPaid)
        ASSERT_LE(times, 1) << where() << " gift " << gift.second << " paid " << times << " times";
    for (const auto& [hunt, found] : walk.presentsPaid) ASSERT_LE(found, 24) << where();
    for (const auto& [reward, times] : walk.laneRewardsPaid) ASSERT_LE(times, 1) << where();
    ASSERT_LE(mm.missionsClaimedToday_SummerEvent, 3) << where();

    // Right, and read: only a launch reads the calendar, and a clock put right in play after a time closed with it
    // behind brings that time in at the next launch.
    const bool right = game.platform.Clock >= walk.realNow && game.platform.Clock - walk.realNow <= 1min;
    const bool read = mm.AccountedUntil() >= walk.realNow - 5min;
    if (!mm.SS->pastLoadingScreen || !right || !read) return;
    ASSERT_EQ(day, DayOf(game.platform.Clock)) << where() << " the real day";
    const std::pair<int, int> cycle{mm.DailyGiftCycleCount, CycleClaims(mm)};
    if (walk.realCycle && walk.realDay == day) {
        ASSERT_GE(cycle.first, walk.realCycle->first) << where();
        ASSERT_EQ(cycle.second & walk.realCycle->second, walk.realCycle->second) << where();
    }
    walk.realCycle = cycle;
    walk.realDay = day;
    if (season == Season::December) {
        const int lanes = static_cast<int>(std::ranges::count(mm.atnasLaneRewardClaimed, true));
        ASSERT_GE(mm.totalPresentsClaimed, walk.realHunt.first) << where();
        ASSERT_GE(lanes, walk.realHunt.second) << where();
        walk.realHunt = {mm.totalPresentsClaimed, lanes};
    }
    if (season == Season::Summer && mm.cruiseYear != 0) {
        ASSERT_GE(mm.stars_SummerEvent, walk.realStars) << where() << " the cruise";
        walk.realStars = mm.stars_SummerEvent;
    }
}

// At a launch or a resume: the real time is as it was before the step, and as far on as the boot clock has gone since.
void NoteAhead(TestGame& game, Walk& walk, Seconds bootBefore) {
    const DateTime real = walk.realNow + std::chrono::round<DateTime::duration>(game.platform.Boot - bootBefore);
    walk.mostAhead = std::max(walk.mostAhead, Seconds(game.platform.Clock - real));
}

constexpr int Sequences = 40;

Seconds Between(std::mt19937_64& dice, Seconds least, Seconds most) {
    return Seconds(std::uniform_real_distribution<double>(least.count(), most.count())(dice));
}

void TurnOn(TestGame& game, Season season) {
    if (season != Season::December) return;
    game.platform.Settings["event"] = "december";
    game.mm.EventMan->CheckEvents();
}

// One generated sequence of a player's machine. In a season, a player of the hunt's level who also claims every day's
// rewards, with the day's chests and summons all taken already and the bots at work, and the clock leaping by days and
// years as well; each step checked.
void WalkASequence(std::uint64_t seed, int steps, Season season = Season::None) {
    const bool claims = season != Season::None;
    const Seconds slack = 60s;
    std::mt19937_64 dice(seed);
    Walk walk;
    Playing playing(claims ? 16 : 5, !claims);
    TestGame* game = &*playing;
    if (season == Season::December) {
        TurnOn(*game, season);
        game->Run(5s);
        // Progress of the hunt to lose: presents found and the lane's first reward.
        game->mm.totalPresentsClaimed = 24;
        game->mm.atnasRewardLaneProgress = 25;
        if (!game->mm.atnasLaneRewardClaimed.empty()) game->mm.atnasLaneRewardClaimed[0] = true;
    }
    if (season == Season::Summer) VisitTheCruise(*game);
    if (claims) {
        MM& mm = game->mm;
        mm.BasicChestsToday = 100;
        mm.RareChestsToday = 30;
        mm.SupplyBotsToday = 80;
        walk.basicChests = mm.BasicChestClickedAmt;
        walk.rareChests = mm.RareChestClickedAmt;
    }
    walk.realNow = walk.realStart = game->platform.Clock;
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
        Step kind = claims ? withClaims[dice() % std::size(withClaims)] : weighted[dice() % std::size(weighted)];
        if (kind == Step::Hunt && season == Season::Summer) kind = Step::Cruise;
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
                TurnOn(*game, season);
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
            case Step::Cruise:
                game->Run(6s);
                VisitTheCruise(*game);
                break;
        }
        if (claims) game->Run(11s);  // the rollover's next check, which waits five seconds past a save ahead
        // Every step but play and claims is time the game was not played.
        const Seconds passed = game->platform.Boot - bootBefore;
        walk.realNow += std::chrono::round<DateTime::duration>(passed);
        if (kind != Step::Play && kind != Step::Claim && kind != Step::Hunt && kind != Step::Cruise)
            walk.away += passed;
        walk.told << StepNames[static_cast<int>(kind)] << ' ' << std::llround(length.count()) << "s, ";
        const Seconds paid(Paid(*game));
        ASSERT_LE(paid, walk.away + slack + walk.mostAhead)
            << "seed " << seed << ": " << walk.told.str() << "away " << walk.away.count() << " s, ahead at most "
            << walk.mostAhead.count() << " s";
        if (claims) {
            CheckTheRule(*game, walk, seed, season);
            if (testing::Test::HasFatalFailure()) return;
        }
    }
}

// Launches, pauses, sleeps and plays, with the clock set back by minutes to years, set ahead and put right, in any
// order: what all the welcomes paid is never more than the real time the game was not played, plus a minute, plus the
// most the clock stood ahead at a launch or a resume. Played time paid again, or a stretch paid twice, breaks it.
TEST(ClockMoves, GeneratedSequencesPayNoMoreThanTheTimeAway) {
    for (int sequence = 0; sequence < 25; ++sequence) {
        WalkASequence(0x85c10c4ull + sequence, 20);
        if (HasFatalFailure()) return;
    }
}

// The same with every day's reward claimed by taps between the moves, in December with the presents and the lanes, and
// in summer with the cruise, the clock leaping to other days and years: besides the time, no day is stood on that
// neither time nor the clock's lead brought, nothing of a day is paid twice, and with the clock right the game stands
// on the real day, with its cycle, hunt and cruise where they stood.
TEST(ClockMoves, GeneratedSequencesPayEachDaysRewardsOnceAndLoseNoneOfThem) {
    for (const auto& [season, first] :
         {std::pair(Season::December, 0x85da11ull), std::pair(Season::Summer, 0x5c0ull)}) {
        for (int sequence = 0; sequence < Sequences / 2; ++sequence) {
            WalkASequence(first + sequence, 20, season);
            if (HasFatalFailure()) return;
        }
    }
}

}  // namespace
}  // namespace orvak
