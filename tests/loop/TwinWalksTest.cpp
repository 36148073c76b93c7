#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>

#include <gtest/gtest.h>

#include "events/CruiseAboard.h"
#include "events/EventManager.h"
#include "events/december/AtnasLogisticConsultancy.h"
#include "save/SaveSystem.h"
#include "support/TwinWalks.h"

// The twin walks on the whole game: two players at the hunt's level, the bots and chests at work with the day's all
// taken, launched by loading the file the last game wrote, in the background and asleep as the engine has it, each
// day's rewards claimed by taps; in December with the present hunt and its lane, and in August with the cruise, both
// by the calendar as the player's own game has them. One of the two sets the clock; the other's is right, and claims
// only where the first stands on the real day: what a lead paid may stay paid, and what it couldn't claim is not the
// twin's either.

namespace orvak {
namespace {

using namespace walks;
using std::chrono::round;

int DayOf(DateTime time) {
    return static_cast<int>(std::chrono::floor<std::chrono::days>(time).time_since_epoch().count());
}

int StandsOn(const MM& mm) {
    return DayOf(mm.DailyResetTime) - 1;
}

// Time in play, in frames of at most `frame`: the checks every five seconds and the routines' waits come as they do at
// any frame rate.
void Play(TestGame& game, Seconds length, Seconds frame = 0.25s) {
    for (Seconds done{}; done < length; done += frame) game.Frame(std::min(frame, length - done));
}

// The welcome, and what it pays, taken, in three seconds whatever it shows, so that the two machines' clocks go on
// together: on the station, not aboard the cruise.
void TakeTheWelcome(TestGame& game) {
    const bool ashore = &game.scene.Shown() == &game.scene;
    for (int frame = 0; frame < 12; ++frame) {
        if (ashore && !game.mm.SS->pastLoadingScreen && game.CanTap("welcome/continue")) game.Tap("welcome/continue");
        game.Frame(0.25s);
    }
    if (!ashore) return;
    if (game.Shows("gains")) game.Tap("gains/continue");
    if (game.Shows("welcome")) game.Tap("welcome/continue");
}

// From the title through the news and the warning to the welcome, taken.
void PassTheStart(TestGame& game) {
    Play(game, 2.25s);
    game.Tap("news/continue");
    if (game.Shows("warning")) game.Tap("warning/continue");
    TakeTheWelcome(game);
}

// The day's chests and summons all taken: a count that falls shows their limits opened.
struct Limits {
    int Basic = 100, Rare = 30, Bots = 80;

    bool OpenedIn(MM& mm) const {
        const bool opened = mm.BasicChestsToday < Basic || mm.RareChestsToday < Rare || mm.SupplyBotsToday < Bots;
        mm.BasicChestsToday = Basic;
        mm.RareChestsToday = Rare;
        mm.SupplyBotsToday = Bots;
        return opened;
    }
};

constexpr const char* FirstLaneReward = "starmas-lanes/content/day1/reward1/claim";

// What one player was paid, by the day it belongs to.
struct Paid {
    std::map<int, int> bonuses, gifts;            // by game day; a gift by the day its cycle reached it
    std::map<std::pair<int, int>, int> presents;  // by hunt year and game day
    std::map<int, int> laneRewards;               // the lane's first, by hunt year
};

struct Player {
    explicit Player(FakePlatform platform) {
        game.emplace(std::move(platform));
        game->SkipToLevel(16);
        Play(*game, 6s);
        limits.OpenedIn(game->mm);
    }

    TestGame& Game() { return *game; }
    MM& mm() { return game->mm; }

    void Quit(Seconds closed, bool reboot) {
        FakePlatform machine = game->Quit();
        machine.Boot = reboot ? 30s : machine.Boot + closed;
        machine.Clock += round<DateTime::duration>(closed);
        game.reset();
        pending.emplace(std::move(machine));
    }
    void Launch(DateTime calendar) {
        pending->Clock = calendar;
        game.emplace(std::move(*pending));
        pending.reset();
        PassTheStart(*game);
    }

    // The bonus and every gift that the cycle allows, by taps.
    void Claim(Paid& paid) {
        TestGame& g = *game;
        if (Aboard(g) || !g.CanTap("main/daily")) return;
        g.Tap("main/daily");
        Play(g, 0.5s);
        const MM& m = g.mm;
        const int day = StandsOn(m), bonuses = m.DaysClaimed;
        if (g.CanTap("daily-rewards/claim")) g.Tap("daily-rewards/claim");
        if (m.DaysClaimed > bonuses) ++paid.bonuses[day];
        for (int gift = 1; gift <= 16; ++gift) {
            const std::string tile = "daily-rewards/gifts/day-" + std::to_string(gift);
            const int claimed = m.DailyRewardsClaimed, count = m.DailyGiftCycleCount;
            if (g.CanTap(tile)) g.Tap(tile);
            if (m.DailyRewardsClaimed > claimed) ++paid.gifts[day - count + gift];
        }
        g.Back();
    }

    // The presents that show, claimed with their buttons' handlers wherever they hide, and the lane's first reward.
    void Presents(Paid& paid) {
        TestGame& g = *game;
        MM& m = g.mm;
        if (Aboard(g)) return;
        const auto take = [&](PresentKind kind, const std::vector<int>& drawn,
                              void (AtnasLogisticConsultancy::*claim)(int)) {
            for (const int index : std::vector<int>(drawn)) {
                const Button* present = m.ALC->PresentOf(kind, index);
                if (!present || !present->IsActive()) continue;
                const int found = m.totalPresentsClaimed;
                (m.ALC->*claim)(index + 1);
                paid.presents[{m.atnasHuntYear, StandsOn(m)}] += m.totalPresentsClaimed - found;
            }
        };
        take(PresentKind::Crystal, m.todaysCrystalPresents, &AtnasLogisticConsultancy::ClaimDiamondPresent);
        take(PresentKind::Token, m.todaysTokenPresents, &AtnasLogisticConsultancy::ClaimTokenPresent);
        take(PresentKind::Timeskip, m.todaysTimeskipPresents, &AtnasLogisticConsultancy::ClaimTimeskipPresent);
        for (const char* popUp : {"timeskip-gift/cancel", "gift/cancel"})
            if (g.CanTap(popUp)) g.Tap(popUp);
        if (!g.CanTap("main/starmas")) return;
        g.Tap("main/starmas");
        g.Tap("starmas/lanes");
        const int crystals = m.Premium;
        if (g.CanTap(FirstLaneReward)) g.Tap(FirstLaneReward);
        if (m.Premium != crystals) ++paid.laneRewards[m.atnasHuntYear];
        for (int back = 0; back < 3 && !g.CanTap("main/daily"); ++back) g.Back();
    }

    // Aboard for a minute, by taps, and ashore again.
    void Cruise() {
        TestGame& g = *game;
        if (Aboard(g) || !g.CanTap("main/event")) return;
        g.mm.EventMan->RetuneCruise(WorkedCruise());
        for (const auto step : {TutorialName_SummerEvent::introTutorial, TutorialName_SummerEvent::guestsTutorial})
            g.mm.tutorialsCompleted_SummerEvent[step] = true;
        g.Tap("main/event");
        Play(g, 1.5s);
        if (g.Shows("offline")) g.Tap("offline/collect");
        Play(g, 60s, 1s);
        for (int tries = 0; tries < 3 && Aboard(g); ++tries) {
            if (g.CanTap("offline/collect")) g.Tap("offline/collect");
            if (g.CanTap("back")) {
                g.Tap("back");
                Play(g, 1.5s);
            }
        }
    }

    std::optional<TestGame> game;
    std::optional<FakePlatform> pending;  // the machine while the game is closed
    Limits limits;
    std::set<int> stood;
    int openings = 0;
};

enum class Season { None, December, August };

DateTime StartOf(Season season) {
    using namespace std::chrono;
    if (season == Season::December) return sys_days(2026y / December / 10) + 12h;
    if (season == Season::August) return sys_days(2026y / August / 10) + 12h;
    return FakePlatform().Clock;
}

struct Twins {
    explicit Twins(Season season) : season(season), start(StartOf(season)), mover(Machine()), twin(Machine()) {
        for (Player* player : {&mover, &twin}) player->stood = {StandsOn(player->mm()) - 1, StandsOn(player->mm())};
    }

    FakePlatform Machine() const {
        FakePlatform platform;
        platform.Clock = start;
        return platform;
    }

    // The twin's clock is right: it is the real time.
    DateTime Real() const { return twin.game ? twin.game->platform.Clock : twin.pending->Clock; }
    DateTime MoversCalendar() const { return Real() + round<DateTime::duration>(offset); }

    void SetClock(std::optional<Seconds> clock) {
        if (!clock) return;
        offset = *clock;
        mostAhead = std::max(mostAhead, offset);
        rightSinceLaunch = rightSinceLaunch && offset == Seconds::zero();
        launchedRight = launchedRight && offset <= Seconds::zero();
    }

    // Both in play for the same length, in frames of the same length.
    void PlayBoth(Seconds length, Seconds frame) {
        for (Player* player : {&mover, &twin}) Play(player->Game(), length, frame);
    }

    // Both paused, or asleep, for the same length; the moving player's clock set meanwhile.
    void Away(Seconds length, std::optional<Seconds> clock, bool asleep) {
        SetClock(clock);
        const DateTime wakes = Real() + round<DateTime::duration>(length);
        for (Player* player : {&twin, &mover}) {
            TestGame& game = player->Game();
            // The calendar as the machine wakes, set while it was away.
            const DateTime calendar = wakes + round<DateTime::duration>(player == &mover ? offset : 0s);
            if (asleep) {
                game.platform.Clock = calendar - round<DateTime::duration>(length);
                game.Frame(length);
            } else {
                game.scene.Pause();
                game.platform.Boot += length;
                game.platform.Clock = calendar;
            }
        }
        for (Player* player : {&mover, &twin}) {
            if (!asleep) player->Game().scene.Resume();
            TakeTheWelcome(player->Game());
            Play(player->Game(), 8s);
        }
    }

    std::optional<std::string> Take(const Step& step) {
        switch (step.move) {
            case Move::Play:
                SetClock(step.clock);
                mover.Game().platform.Clock = MoversCalendar();
                PlayBoth(step.length, 1s);
                break;
            case Move::PlayPastMidnight: {
                const DateTime midnight = std::chrono::floor<std::chrono::days>(Real()) + std::chrono::days(1);
                const Seconds until = Seconds(midnight - Real()) - step.length;
                if (until >= 60s) Away(until, step.clock, true);
                PlayBoth(2 * step.length, 5s);
                break;
            }
            case Move::Background: Away(std::max(step.length, Seconds(60)), step.clock, false); break;
            case Move::Sleep: Away(std::max(step.length, Seconds(60)), step.clock, true); break;
            case Move::Quit:
            case Move::Reboot: {
                for (Player* player : {&twin, &mover}) player->Quit(step.length, step.move == Move::Reboot);
                SetClock(step.clock);
                const DateTime at = Real();
                twin.Launch(at);
                mover.Launch(at + round<DateTime::duration>(offset));
                rightSinceLaunch = launchedRight = offset == Seconds::zero();
                PlayBoth(6s, 0.25s);
                break;
            }
            case Move::Travel:
                if (step.clock) {
                    SetClock(step.clock);
                    mover.Game().platform.Clock = MoversCalendar();
                } else {
                    mover.Game().platform.Facts.ZoneOffset += round<std::chrono::seconds>(step.length);
                }
                twin.Game().platform.Facts.ZoneOffset += round<std::chrono::seconds>(step.length);
                PlayBoth(6s, 0.25s);
                break;
            case Move::Claim:
            case Move::Presents:
            case Move::Cruise: {
                PlayBoth(6s, 0.25s);
                const bool onTheRealDay = StandsOn(mover.mm()) == DayOf(Real());
                Paid ignored;
                for (Player* player : {&mover, &twin}) {
                    if (player == &twin && !onTheRealDay) continue;
                    Paid& into = player == &mover ? paid : ignored;
                    if (step.move == Move::Claim) player->Claim(into);
                    if (step.move == Move::Presents) player->Presents(into);
                    if (step.move == Move::Cruise) player->Cruise();
                }
                // The one who stayed ashore waits as long.
                const Seconds ahead = Seconds(mover.Game().platform.Clock - MoversCalendar());
                if (ahead > 0.5s) Play(twin.Game(), ahead, 1s);
                if (ahead < -0.5s) Play(mover.Game(), -ahead, 1s);
                break;
            }
        }
        return Note();
    }

    std::optional<std::string> Note() {
        const int today = DayOf(Real());
        MM& moved = mover.mm();
        MM& honest = twin.mm();
        mover.stood.insert(StandsOn(moved));
        // (a) No more days than the real days passed and the most the clock stood ahead, with the day before the first
        // that the game's start stands on, and one for a lead that ends past a midnight.
        const auto days = static_cast<std::size_t>(today - DayOf(start) + std::ceil(mostAhead / Day) + 2);
        if (mover.stood.size() > days)
            return "stood on " + std::to_string(mover.stood.size()) + " days, more than " + std::to_string(days);
        // (b) Nothing of a day paid twice: its bonus, its gift, its 24 presents, the lane's reward of its hunt; and
        // each gift a day the game stood on. The limits once for each real day and each day the clock stood ahead;
        // and, while the clock was right at the last launch and hasn't stood ahead since, once a real day.
        for (const auto& [day, times] : paid.bonuses)
            if (times > 1)
                return "the bonus of day " + std::to_string(day) + " paid " + std::to_string(times) + " times";
        for (const auto& [day, times] : paid.gifts) {
            if (times > 1)
                return "the gift of day " + std::to_string(day) + " paid " + std::to_string(times) + " times";
            if (!mover.stood.contains(day)) return "the gift of day " + std::to_string(day) + ", never stood on, paid";
        }
        for (const auto& [day, found] : paid.presents)
            if (found > 24) return std::to_string(found) + " presents on day " + std::to_string(day.second);
        for (const auto& [year, times] : paid.laneRewards)
            if (times > 1) return "the lane's first reward of " + std::to_string(year) + " paid twice";
        if (moved.missionsClaimedToday_SummerEvent > 3) return "more than three missions in a day";
        if (mover.limits.OpenedIn(moved)) {
            ++mover.openings;
            if (launchedRight) ++openedRight[today];
        }
        twin.limits.OpenedIn(honest);
        if (mover.openings > today - DayOf(start) + std::ceil(mostAhead / Day) + 1)
            return "the limits opened " + std::to_string(mover.openings) + " times in "
                   + std::to_string(today - DayOf(start)) + " days";
        if (openedRight[today] > 1)
            return "the limits opened twice on day " + std::to_string(today) + ", the clock right at the launch";
        // (c) With the clock right since the last launch: the real day, a cycle not behind the twin's with what it
        // claimed there claimed too, the hunt's presents and lane rewards, and the cruise's stars, not behind its.
        if (!rightSinceLaunch || Aboard(mover.Game()) || Aboard(twin.Game())) return std::nullopt;
        if (auto why = BesideTheTwin(moved, StandsOn(moved), honest, StandsOn(honest), today)) return why;
        if (season == Season::December) {
            if (moved.EventMan->christmasEventActive != honest.EventMan->christmasEventActive)
                return "the hunt's season";
            if (moved.atnasHuntYear != honest.atnasHuntYear)
                return "the hunt of " + std::to_string(moved.atnasHuntYear) + ", the twin's of "
                       + std::to_string(honest.atnasHuntYear);
            if (moved.totalPresentsClaimed < honest.totalPresentsClaimed)
                return std::to_string(moved.totalPresentsClaimed) + " presents found, the twin "
                       + std::to_string(honest.totalPresentsClaimed);
            for (std::size_t lane = 0; lane < honest.atnasLaneRewardClaimed.size(); ++lane)
                if (honest.atnasLaneRewardClaimed[lane]
                    && (lane >= moved.atnasLaneRewardClaimed.size() || !moved.atnasLaneRewardClaimed[lane]))
                    return "the lane's reward " + std::to_string(lane) + " the twin took is not taken";
        }
        if (season == Season::August) {
            if (moved.EventMan->summerEventActive != honest.EventMan->summerEventActive) return "the cruise's season";
            if (honest.cruiseYear != 0 && moved.cruiseYear != honest.cruiseYear)
                return "the cruise of " + std::to_string(moved.cruiseYear) + ", the twin's of "
                       + std::to_string(honest.cruiseYear);
            if (moved.stars_SummerEvent < honest.stars_SummerEvent) return "fewer stars aboard than the twin";
        }
        return std::nullopt;
    }

    Season season;
    DateTime start;
    Player mover, twin;
    Seconds offset{}, mostAhead{};
    bool rightSinceLaunch = true, launchedRight = true;
    Paid paid;
    std::map<int, int> openedRight;
};

std::optional<std::string> Walked(const Walk& walk, Season season) {
    Twins twins(season);
    for (std::size_t step = 0; step < walk.size(); ++step)
        if (auto why = twins.Take(walk[step])) return "after step " + std::to_string(step + 1) + ": " + *why;
    return std::nullopt;
}

// A few of the walks on the whole game, in each season, where the fast ones (DayWalksTest.cpp) play thousands on the
// day's clock alone: the game's own launches, resumes, taps and seasons. ORVAK_WALKS plays more of each.
TEST(TwinWalks, TheWholeGameStandsOnTheRealDayAndPaysNoDayTwice) {
    for (const auto& [season, first] : {std::pair(Season::None, 0x7e1aull), std::pair(Season::December, 0xdec0ull),
                                        std::pair(Season::August, 0xa060ull)}) {
        const Options options{.Steps = 14,
                              .Presents = season == Season::December,
                              .Cruise = season == Season::August,
                              .MostReal = 8 * Day};
        int failed = 0;
        const auto told = FirstFailure(
            FirstSeed(first), Walks(2), options, [season](const Walk& walk) { return Walked(walk, season); }, &failed);
        EXPECT_FALSE(told) << failed << " walks failed; the first, at its smallest: " << told.value_or("");
    }
}

}  // namespace
}  // namespace orvak
