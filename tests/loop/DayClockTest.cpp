#include <algorithm>
#include <limits>
#include <map>
#include <optional>

#include <gtest/gtest.h>

#include "events/CruiseAboard.h"
#include "events/EventManager.h"
#include "events/december/AtnasLogisticConsultancy.h"
#include "support/Days.h"
#include "support/Saves.h"

// Every reward of a day, with the clock set wrong at launches and in play, as a player's machine has it: the calendar
// and the boot clock move together while time passes, and the calendar alone when the player sets it.

namespace orvak {
namespace {

using namespace std::chrono;

constexpr auto Day = duration_cast<seconds>(days(1));
constexpr auto Year = duration_cast<seconds>(days(365));

// From the title through the news, the warning and the welcome, and the rollover's next check.
void PassTheStart(TestGame& game) {
    PassTheWelcome(game);
    game.Run(6s);
}

// A player's machine, whose real time is the boot clock's, whatever its calendar reads.
struct Machine {
    explicit Machine(int level = 6, bool heldBots = true, std::optional<DateTime> at = std::nullopt) {
        FakePlatform platform;
        if (at) platform.Clock = *at;
        game.emplace(std::move(platform));
        game->SkipToLevel(level, heldBots);
        game->Run(6s);
        start = game->platform.Clock;
        bootStart = game->platform.Boot;
    }

    DateTime Real() const { return start + round<DateTime::duration>(game->platform.Boot - bootStart); }

    // Quit; `closed` passes; launched with the calendar `lead` off the real time.
    void Launch(Seconds closed, Seconds lead = 0s) {
        FakePlatform machine = game->Quit(round<seconds>(closed));
        machine.Clock = start + round<DateTime::duration>(machine.Boot - bootStart) + round<DateTime::duration>(lead);
        game.reset();
        game.emplace(std::move(machine));
        PassTheStart(*game);
    }

    // The calendar set by hand to `lead` off the real time, in play, and the rollover's next checks.
    void SetClock(Seconds lead) {
        game->platform.Clock = Real() + round<DateTime::duration>(lead);
        game->Run(12s);
    }

    // In the background for `away`, the calendar set meanwhile to `lead` off the real time; back, the welcome taken.
    void Background(Seconds away, Seconds lead = 0s) {
        game->scene.Pause();
        game->platform.Boot += away;
        game->platform.Clock = Real() + round<DateTime::duration>(lead);
        game->scene.Resume();
        TakeTheWelcome(*game);
        game->Run(12s);
    }

    // Asleep for `away`, the calendar `lead` off the real time as the machine wakes; the welcome taken.
    void Sleep(Seconds away, Seconds lead = 0s) {
        game->platform.Clock = Real() + round<DateTime::duration>(lead);
        game->Frame(away);
        TakeTheWelcome(*game);
        game->Run(12s);
    }

    // Closed until an hour past the next real midnight, and launched with the clock right.
    void NextDay() {
        const DateTime next = floor<days>(Real()) + days(1) + 1h;
        Launch(next - Real());
    }

    // The day's bonus and every gift that can be taken, by taps.
    void ClaimEverything() {
        if (!game->CanTap("main/daily")) return;
        game->Tap("main/daily");
        game->Run(0.5s);
        if (game->CanTap("daily-rewards/claim")) game->Tap("daily-rewards/claim");
        for (int gift = 1; gift <= 16; ++gift) {
            const std::string tile = "daily-rewards/gifts/day-" + std::to_string(gift);
            if (game->CanTap(tile)) game->Tap(tile);
        }
        game->Back();
    }

    MM& mm() { return game->mm; }

    std::optional<TestGame> game;
    DateTime start;
    Seconds bootStart{};
};

// What the daily rewards have paid.
struct Paid {
    int Gifts, Bonuses, Crystals;
    double Tokens;
    explicit Paid(const MM& mm)
        : Gifts(mm.DailyRewardsClaimed), Bonuses(mm.DaysClaimed), Crystals(mm.Premium), Tokens(mm.Tokens) {}
    bool operator==(const Paid&) const = default;
};

// Sixteen launches a day further ahead each, the clock put right, and the same sixteen again: the first round pays
// each day it stood on, as a lead may, and the second pays nothing, for those days were paid. The clock put right
// finds the cycle where it stood.
TEST(DayClock, SteppingTheClockAheadAgainPaysNoDayTwice) {
    Machine machine;
    machine.ClaimEverything();
    const int cycle = machine.mm().DailyGiftCycleCount;
    const auto step = [&] {
        for (int ahead = 1; ahead <= 16; ++ahead) {
            machine.Launch(30s, ahead * Day);
            machine.ClaimEverything();
        }
        machine.Launch(30s);
        machine.ClaimEverything();
    };
    step();
    EXPECT_EQ(machine.mm().DailyGiftCycleCount, cycle);
    EXPECT_LE(machine.mm().DaysClaimed, 1 + 16) << "one a day stood on";
    const Paid first(machine.mm());
    step();
    EXPECT_EQ(Paid(machine.mm()), first);
    EXPECT_EQ(machine.mm().DailyGiftCycleCount, cycle);
}

// The calendar at another date at each launch, days behind, or moved ahead in play after the launch: no time has
// passed, and no day comes, nor any gift with it.
TEST(DayClock, ALeapToANewDateAtEachLaunchOpensNoNewCycle) {
    for (const bool inPlay : {false, true}) {
        SCOPED_TRACE(inPlay ? "ahead in play" : "behind at launches");
        Machine machine;
        machine.ClaimEverything();
        const Paid before(machine.mm());
        const int cycle = machine.mm().DailyGiftCycleCount;
        for (const int leap : {3, 5, 8, 13}) {
            if (inPlay) {
                machine.Launch(30s);
                machine.game->platform.Clock += round<DateTime::duration>(leap * Day);
                machine.game->Run(12s);
            } else {
                machine.Launch(30s, -leap * Day);
            }
            machine.ClaimEverything();
        }
        machine.Launch(30s);
        machine.ClaimEverything();
        EXPECT_EQ(Paid(machine.mm()), before);
        EXPECT_EQ(machine.mm().DailyGiftCycleCount, cycle);
    }
}

// The day's chests and bot summons all taken: leaps back of three days or more, ahead and back, in play and at
// launches, give no more of them in the same real day.
TEST(DayClock, LeapsGiveNoMoreOfTheDaysChestsAndSummons) {
    Machine machine(10, false);
    MM& first = machine.mm();
    first.BasicChestsToday = 100;
    first.RareChestsToday = 30;
    first.SupplyBotsToday = 80;
    machine.Launch(30s);
    const auto taken = [&] {
        const MM& mm = machine.mm();
        return std::tuple(mm.BasicChestClickedAmt, mm.RareChestClickedAmt, mm.SupplyBotsToday, mm.BasicChestsToday);
    };
    const auto before = taken();
    for (const Seconds leap : {-3 * Day, -5 * Day, 2 * Day, -40 * Day}) {
        machine.game->platform.Clock += round<DateTime::duration>(leap);
        machine.game->Run(12s);
        machine.game->platform.Clock = machine.Real();
        machine.game->Run(12s);
        EXPECT_EQ(taken(), before) << leap.count() << " s in play";
    }
    for (const Seconds leap : {-3 * Day, -4 * Day, -9 * Day}) {
        machine.Launch(30s, leap);
        machine.game->Run(12s);
        EXPECT_EQ(taken(), before) << leap.count() << " s at a launch";
    }
}

// The gifts of yesterday left unclaimed, the clock set back a day at a launch: taken there, they are taken in today's
// cycle too, which the clock put right at the next launch finds.
TEST(DayClock, AGiftTakenOnADayGoneBackToIsNotPaidAgainOnTheDayAfter) {
    Machine machine;
    const auto bonusOnly = [&] {
        machine.game->Tap("main/daily");
        machine.game->Tap("daily-rewards/claim");
        machine.game->Back();
    };
    bonusOnly();
    machine.NextDay();
    bonusOnly();
    ASSERT_EQ(machine.mm().DailyGiftCycleCount, 3);
    const Paid before(machine.mm());
    machine.Launch(30s, -Day);
    machine.ClaimEverything();
    const Paid back(machine.mm());
    EXPECT_EQ(back.Gifts, before.Gifts + 2) << "the two of that day";
    machine.Launch(30s);
    machine.ClaimEverything();
    EXPECT_EQ(machine.mm().DailyRewardsClaimed, back.Gifts + 1) << "only the third";
}

// Every present of the day that shows, claimed with its button's handler, wherever it hides; their count.
int TakeAllPresents(TestGame& game) {
    MM& mm = game.mm;
    int found = 0;
    const auto take = [&](PresentKind kind, const std::vector<int>& drawn,
                          void (AtnasLogisticConsultancy::*claim)(int)) {
        for (const int index : std::vector<int>(drawn)) {
            const Button* present = mm.ALC->PresentOf(kind, index);
            if (!present || !present->IsActive()) continue;
            const int before = mm.totalPresentsClaimed;
            (mm.ALC->*claim)(index + 1);
            found += mm.totalPresentsClaimed - before;
        }
    };
    take(PresentKind::Crystal, mm.todaysCrystalPresents, &AtnasLogisticConsultancy::ClaimDiamondPresent);
    take(PresentKind::Token, mm.todaysTokenPresents, &AtnasLogisticConsultancy::ClaimTokenPresent);
    take(PresentKind::Timeskip, mm.todaysTimeskipPresents, &AtnasLogisticConsultancy::ClaimTimeskipPresent);
    for (const char* popUp : {"timeskip-gift/cancel", "gift/cancel"})
        if (game.CanTap(popUp)) game.Tap(popUp);
    return found;
}

void TurnOnTheHunt(TestGame& game) {
    game.platform.Settings["event"] = "december";
    game.mm.EventMan->CheckEvents();
    game.Run(6s);
}

constexpr const char* FirstLaneReward = "starmas-lanes/content/day1/reward1/claim";

// The lane's first free reward, if it can be taken, by taps; its crystals.
int TakeTheFirstLaneReward(TestGame& game) {
    const int crystals = game.mm.Premium;
    game.Tap("main/starmas");
    game.Tap("starmas/lanes");
    if (game.CanTap(FirstLaneReward)) game.Tap(FirstLaneReward);
    game.Back();
    if (game.Shows("starmas")) game.Back();
    return game.mm.Premium - crystals;
}

// Round trips of a year ahead and back, in play and at launches: the real day's 24 presents, and once the year ahead's
// at a launch, a lead's, with its first lane reward once; never more.
TEST(DayClock, RoundTripsOfAYearPayEachDaysPresentsOnce) {
    Machine machine(16);
    TurnOnTheHunt(*machine.game);
    int found = TakeAllPresents(*machine.game);
    EXPECT_EQ(found, 24);
    for (int trip = 0; trip < 3; ++trip) {
        machine.game->platform.Clock += round<DateTime::duration>(Year);
        machine.game->Run(12s);
        found += TakeAllPresents(*machine.game);
        machine.game->platform.Clock = machine.Real();
        machine.game->Run(12s);
        found += TakeAllPresents(*machine.game);
    }
    EXPECT_EQ(found, 24) << "in play";

    int lanePaid = 0;
    for (int trip = 0; trip < 3; ++trip) {
        machine.Launch(30s, Year);
        TurnOnTheHunt(*machine.game);
        found += TakeAllPresents(*machine.game);
        lanePaid += TakeTheFirstLaneReward(*machine.game) > 0;
        machine.Launch(30s);
        TurnOnTheHunt(*machine.game);
        found += TakeAllPresents(*machine.game);
    }
    EXPECT_EQ(found, 48) << "and a lead's day";
    EXPECT_EQ(lanePaid, 1) << "the year ahead's, once";
}

// The clock 36 to 60 hours ahead at one launch, put right at the next; then a launch each real day for four days. The
// player stands where one who never touched the clock does: the same cycle, the same gifts and bonuses.
TEST(DayClock, AnHonestMistakeOfADayOrTwoAheadCostsNothing) {
    const auto play = [](std::optional<Seconds> mistake) {
        Machine machine;
        machine.ClaimEverything();
        if (mistake) {
            machine.Launch(1h, *mistake);
            machine.ClaimEverything();
            machine.Launch(1h);
            machine.ClaimEverything();
        }
        for (int day = 0; day < 4; ++day) {
            machine.NextDay();
            machine.ClaimEverything();
        }
        return std::tuple(machine.mm().DailyGiftCycleCount, machine.mm().DailyRewardsClaimed, machine.mm().DaysClaimed);
    };
    const auto honest = play(std::nullopt);
    EXPECT_EQ(std::get<0>(honest), 6);
    for (const Seconds ahead : {Seconds(36h + 1min), Seconds(48h), Seconds(59h)}) {
        SCOPED_TRACE(ahead.count());
        EXPECT_EQ(play(ahead), honest);
    }
}

// The cruise boarded with the clock a year ahead, in play or at a launch: the summer the time has not brought wipes
// nothing, and one reached at a launch keeps the cruise it replaces, which the clock put right brings back.
TEST(DayClock, ACruiseBoardedWithTheClockAYearAheadIsThereWhenTheClockIsRight) {
    Machine machine(6);
    Board(*machine.game).state.stars_SummerEvent = 1000;
    GoAshore(*machine.game);

    machine.game->platform.Clock += round<DateTime::duration>(Year);
    machine.game->Run(12s);
    EXPECT_EQ(Board(*machine.game).state.stars_SummerEvent, 1000) << "in play";
    GoAshore(*machine.game);
    machine.game->platform.Clock = machine.Real();
    machine.game->Run(12s);

    // Quit aboard the year ahead's cruise, begun afresh.
    machine.Launch(30s, Year);
    EXPECT_EQ(Board(*machine.game, Boarding::FirstTime).state.stars_SummerEvent, 0);
    machine.Launch(30s);
    EXPECT_EQ(Board(*machine.game).state.stars_SummerEvent, 1000) << "at a launch";
}

// Leaps in play to ever other dates and Decembers, more than there is room to keep, and nine at launches: put right,
// the clock finds the real day's cycle, and the real December's hunt.
TEST(DayClock, ManyLeapsNeverDropTheRealDay) {
    {
        Machine machine;
        machine.mm().DailyGiftCycleCount = 3;
        machine.mm().DailyPermanentRewardsReady = false;
        for (int leap = 1; leap <= 40; ++leap) {
            machine.game->platform.Clock = machine.Real() + round<DateTime::duration>((leap % 2 ? 1 : -1) * leap * Day);
            machine.game->Run(6s);
        }
        for (int leap = 1; leap <= 9; ++leap) machine.Launch(30s, leap * 2 * Day);
        machine.Launch(30s);
        EXPECT_EQ(machine.mm().DailyGiftCycleCount, 3);
    }
    {
        Machine machine(16);
        TurnOnTheHunt(*machine.game);
        machine.mm().totalPresentsClaimed = 100;
        const int year = machine.mm().atnasHuntYear;
        for (int leap = 1; leap <= 10; ++leap) {
            machine.game->platform.Clock = machine.Real() + round<DateTime::duration>(leap * Year);
            machine.game->Run(6s);
        }
        machine.Launch(30s);
        TurnOnTheHunt(*machine.game);
        EXPECT_EQ(machine.mm().atnasHuntYear, year);
        EXPECT_EQ(machine.mm().totalPresentsClaimed, 100);
    }
}

int DayOf(DateTime time) {
    return static_cast<int>(floor<days>(time).time_since_epoch().count());
}

// The day the game stands on: the one before its next midnight.
int StandsOn(const MM& mm) {
    return DayOf(mm.DailyResetTime) - 1;
}

// What the daily rewards have paid, and the cycle as it stands.
auto CycleAndPaid(const MM& mm) {
    return std::tuple(mm.DailyGiftCycleCount, mm.DailyRewardsClaimed, mm.DaysClaimed);
}

// A lead of fourteen hours or a day at a launch, its day claimed, and the clock put right: in play, at a resume or at
// the next launch, then the real day claimed. The lead taken at a launch on the real day's afternoon, once that day
// was claimed, or at eleven the next morning, before the real day was. Four real days on, claiming each, the cycle and
// what it paid are an honest player's, who claimed at the same moments.
TEST(DayClock, ALeadPutRightAnywhereCostsNoDayOfTheCycle) {
    enum class Right { InPlay, AtAResume, AtALaunch };
    const auto play = [](Seconds lead, Right right, bool nextMorning) {
        Machine machine;
        machine.ClaimEverything();
        const DateTime eleven = floor<days>(machine.Real()) + days(1) + 11h;
        machine.Launch(nextMorning ? Seconds(eleven - machine.Real()) : 1h, lead);
        machine.ClaimEverything();
        if (right == Right::InPlay) machine.SetClock(0s);
        if (right == Right::AtAResume) machine.Background(10min);
        if (right == Right::AtALaunch) machine.Launch(1h);
        machine.ClaimEverything();
        for (int day = 0; day < 4; ++day) {
            machine.NextDay();
            machine.ClaimEverything();
        }
        return CycleAndPaid(machine.mm());
    };
    std::map<std::pair<Right, bool>, decltype(play(0s, Right::InPlay, false))> honest;
    const struct {
        Seconds Lead;
        Right Put;
        bool NextMorning;
    } cases[] = {
        {24h, Right::InPlay, false},   {14h, Right::InPlay, true},    {24h, Right::InPlay, true},
        {14h, Right::AtAResume, true}, {24h, Right::AtAResume, true}, {14h, Right::AtALaunch, true},
        {24h, Right::AtALaunch, true},
    };
    for (const auto& [lead, right, nextMorning] : cases) {
        SCOPED_TRACE(::testing::Message() << lead.count() << " s ahead, put right " << static_cast<int>(right)
                                          << (nextMorning ? ", the next morning" : ""));
        if (!honest.contains({right, nextMorning})) honest[{right, nextMorning}] = play(0s, right, nextMorning);
        EXPECT_EQ(play(lead, right, nextMorning), (honest[{right, nextMorning}]));
    }
}

// Five days stepped ahead at launches, each claimed, the clock put right, and a sleep of three days onto the third of
// them: that day's bonus and gift were paid on the lead, and so were those of the two before it. Nothing is paid again.
TEST(DayClock, ADayPaidOnALeadAndReachedAgainAfterASleepPaysNoSecondGift) {
    Machine machine;
    machine.ClaimEverything();
    for (int ahead = 1; ahead <= 5; ++ahead) {
        machine.Launch(30s, ahead * Day);
        machine.ClaimEverything();
    }
    machine.Launch(30s);
    machine.ClaimEverything();
    const Paid before(machine.mm());
    machine.Sleep(3 * Day);
    ASSERT_EQ(StandsOn(machine.mm()), DayOf(machine.Real()));
    machine.ClaimEverything();
    EXPECT_EQ(Paid(machine.mm()), before);
}

// The clock right again at a launch stands the game on the real day, with its bonus and its gift: after a day's sleep
// in which the clock lost a year or thirty days, and after a lead of a day and a launch four days behind the real day.
TEST(DayClock, TheClockPutRightAtALaunchStandsOnTheRealDayWithItsRewards) {
    for (const Seconds lost : {Year, 30 * Day}) {
        SCOPED_TRACE(lost.count());
        Machine machine;
        machine.ClaimEverything();
        const Paid before(machine.mm());
        machine.Sleep(Day, -lost);
        machine.Launch(30s);
        EXPECT_EQ(StandsOn(machine.mm()), DayOf(machine.Real()));
        EXPECT_EQ(machine.mm().DailyGiftCycleCount, 3) << "a day on from the second";
        machine.ClaimEverything();
        EXPECT_EQ(machine.mm().DaysClaimed, before.Bonuses + 1);
        EXPECT_EQ(machine.mm().DailyRewardsClaimed, before.Gifts + 1);
    }
    {
        SCOPED_TRACE("a lead, then four days behind");
        Machine machine;
        machine.ClaimEverything();
        machine.Launch(5 * Day + 1h, Day);
        machine.ClaimEverything();
        machine.Launch(30s, -4 * Day);
        machine.ClaimEverything();
        const int bonuses = machine.mm().DaysClaimed;
        machine.Launch(30s);
        EXPECT_EQ(StandsOn(machine.mm()), DayOf(machine.Real()));
        EXPECT_TRUE(machine.mm().DailyPermanentRewardsReady) << "the real day's own";
        machine.ClaimEverything();
        EXPECT_EQ(machine.mm().DaysClaimed, bonuses + 1);
    }
}

// The day's chests and summons all taken, their timers run out: the clock set back a day in play on a new game's first
// day, where the game's start counted the day before as stood on, or back after thirty days away through fresh dates
// thirty seconds apart. No day the game goes to opens the limits that the real day has used.
TEST(DayClock, NoDayOpensTheLimitsOfTheRealDayAgain) {
    for (const bool away : {false, true}) {
        SCOPED_TRACE(away ? "through fresh dates after thirty days away" : "a day back on the first day");
        Machine machine(10, false);
        if (away) machine.Launch(30 * Day);
        MM& mm = machine.mm();
        mm.BasicChestsToday = 100;
        mm.RareChestsToday = 30;
        mm.SupplyBotsToday = 80;
        mm.BasicChestCountdown = mm.RareChestCountdown = 0;
        const auto taken = [&] {
            const MM& now = machine.mm();
            return std::tuple(now.BasicChestClickedAmt, now.RareChestClickedAmt, now.SupplyBotsToday);
        };
        const auto before = taken();
        if (away) {
            for (int back = 1; back <= 8; ++back) {
                machine.game->platform.Clock = machine.Real() - round<DateTime::duration>(back * Day);
                machine.game->Run(30s);
            }
        } else {
            machine.SetClock(-Day);
            machine.game->Run(60s);
        }
        EXPECT_EQ(taken(), before);
    }
}

// A present hunt on the real 26th of December, with the clock set a month back in play, and the cruise on the real
// 20th of August, with the clock set to September in play: the game's day is still the real day, and so are their
// seasons. The day's 24 presents are found, and the cruise boards.
TEST(DayClock, TheHuntAndTheCruiseFollowTheGamesDayNotTheCalendar) {
    {
        Machine machine(16, true, sys_days(2026y / December / 26) + 12h);
        ASSERT_TRUE(machine.mm().EventMan->christmasEventActive);
        machine.SetClock(-30 * Day);
        EXPECT_TRUE(machine.mm().EventMan->christmasEventActive);
        EXPECT_EQ(TakeAllPresents(*machine.game), 24);
    }
    {
        Machine machine(6, true, sys_days(2026y / August / 20) + 12h);
        ASSERT_TRUE(machine.game->CanTap("main/event"));
        machine.SetClock(31 * Day);
        EXPECT_TRUE(machine.mm().EventMan->summerEventActive);
        EXPECT_TRUE(machine.game->CanTap("main/event"));
    }
}

// Forty launches, each a day further ahead, each day claimed, and the clock put right: the game stands on the real day
// at once, with its cycle, and on each real day after it; the days the leads paid are not paid again.
TEST(DayClock, ManyLeadsPutRightStandOnTheRealDay) {
    Machine machine;
    machine.ClaimEverything();
    const int cycle = machine.mm().DailyGiftCycleCount;
    for (int ahead = 1; ahead <= 40; ++ahead) {
        machine.Launch(30s, ahead * Day);
        machine.ClaimEverything();
    }
    machine.Launch(30s);
    EXPECT_EQ(StandsOn(machine.mm()), DayOf(machine.Real()));
    EXPECT_EQ(machine.mm().DailyGiftCycleCount, cycle);
    const Paid paid(machine.mm());
    for (int day = 1; day <= 5; ++day) {
        machine.NextDay();
        machine.ClaimEverything();
        EXPECT_EQ(StandsOn(machine.mm()), DayOf(machine.Real())) << day;
    }
    EXPECT_EQ(Paid(machine.mm()), paid);
}

// An older save kept the days the clock left as nine numbers each: here the day after, left by a lead, with its cycle
// at 3, its three gifts and its bonus claimed, and two of the cruise's missions. Launched onto that day, the game finds
// it as it was, pays nothing of it again, and keeps its days its own way from then on.
TEST(DayClock, AnOlderSavesKeptDaysLoadAsTheyWere) {
    FakePlatform machine;
    const int today = DayOf(machine.Clock);
    GameState older = BegunGame(6, machine.Clock, true);
    older.DailyResetTime = DateTime(days(today + 1));
    older.DailyGiftCycleCount = 2;
    older.DailyGiftClaimed[1] = older.DailyGiftClaimed[2] = true;
    older.DaysClaimed = older.DailyRewardsClaimed = 2;
    older.KeptDays = {today + 1, 3, 0b1110, 0b1001, 12, 40, 9, 2, 5};
    FileOf(machine, MainFile) = SaveOf(older);
    machine.Clock += round<DateTime::duration>(Day + 1h);
    machine.Boot += 1h;
    TestGame game(machine);
    PassTheStart(game);
    const MM& mm = game.mm;
    ASSERT_EQ(StandsOn(mm), today + 1);
    EXPECT_EQ(mm.DailyGiftCycleCount, 3);
    EXPECT_TRUE(mm.DailyGiftClaimed[1] && mm.DailyGiftClaimed[2] && mm.DailyGiftClaimed[3]);
    EXPECT_FALSE(mm.DailyPermanentRewardsReady);
    EXPECT_EQ(mm.missionsClaimedToday_SummerEvent, 2);
    EXPECT_TRUE(mm.KeptDays.empty());
    const auto saved = SaveFiles(game.platform, GameState{}).Read(MainFile);
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->Document.State.KeptDays.empty());
    EXPECT_FALSE(saved->Document.State.DaysStoodOn.empty());
}

// A spoiled file's kept days, which no game stood on (before the epoch, before the game was launched, or past what an
// int holds), are left out: the game loads onto its own day, and what it saves reads back as it wrote it.
TEST(DayClock, KeptDaysThatNoGameStoodOnAreLeftOut) {
    for (const int spoiled : {0, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(spoiled);
        FakePlatform machine;
        const int today = DayOf(machine.Clock);
        GameState older = BegunGame(6, machine.Clock, true);
        older.DailyResetTime = DateTime(days(today + 1));
        older.KeptDays = {spoiled, 3, 0b1110, 0, 0, 0, 0, 2, 5};
        older.KeptGiftCycles = {spoiled, 2, 0b110};
        FileOf(machine, MainFile) = SaveOf(older);
        machine.Clock += round<DateTime::duration>(Day + 1h);
        machine.Boot += 1h;
        TestGame game(machine);
        PassTheStart(game);
        EXPECT_EQ(StandsOn(game.mm), today + 1);
        ASSERT_EQ(game.mm.SS->SaveGame(true), SaveSystem::Outcome::Saved);
        const auto saved = SaveFiles(game.platform, GameState{}).Read(MainFile);
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->Document.Repairs.Count, 0u)
            << (saved->Document.Repairs.Lines.empty() ? "" : saved->Document.Repairs.Lines[0]);
    }
}

}  // namespace
}  // namespace orvak
