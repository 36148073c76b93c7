#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include <gtest/gtest.h>

#include "core/state/GameState.h"
#include "harness/FakePlatform.h"
#include "loop/TimeAccount.h"
#include "shops/DayClock.h"
#include "support/TwinWalks.h"

// The twin walks of the game's day, thousands of them: the day's clock and the account of time as the game drives them
// (OfflineIncome.cpp), on two machines in memory, without the rest of the game. A launch starts both afresh on the
// state the last one left; the title and the welcome take two seconds, after which the launch is measured and settled;
// a resume takes the account as it stopped; play accounts for its time as it goes and checks the day every half
// minute and past each midnight.

namespace orvak {
namespace {

using namespace walks;
using std::chrono::round;

int DayOf(DateTime time) {
    return static_cast<int>(std::chrono::floor<std::chrono::days>(time).time_since_epoch().count());
}

// One player's machine and game.
struct Player {
    explicit Player(DateTime start) {
        platform.Clock = start;
        Launch();
    }

    DateTime Calendar() const { return platform.Clock; }

    // The moment accounted for, as OfflineIncome::AccountedNow has it.
    DateTime Accounted() const {
        const DateTime mark = state.AccountedUntil();
        if (mark <= DateTime{}) return {};
        return mark + round<DateTime::duration>(account->Unaccounted());
    }

    void Check() {
        account->Follow(Calendar());
        days->Check(account->Days(Calendar()), Accounted(), account->Standing());
        stood.insert(GameDay(state));
    }

    void Pass(Seconds length) {
        platform.Clock += round<DateTime::duration>(length);
        platform.Boot += length;
    }

    // Launched: checked on the title, and again past the welcome, the launch measured.
    void Launch() {
        account.emplace(platform);
        days.emplace(state, DayClock::Hooks{.LimitsOpen = [this] { ++openings; }, .MovedOn = {}, .Moved = {}});
        Check();
        Pass(2s);
        account->MeasureLaunch(state.TimeAccountedFor, Calendar());
        Back();
    }
    void Back() {
        account->Settle(state.TimeAccountedFor, Calendar());
        state.TimeOfSave = Calendar();
        Check();
    }
    void Quit() {
        account->Account(state.TimeAccountedFor, Calendar());
        state.TimeOfSave = Calendar();
        days.reset();
        account.reset();
    }
    void Played(Seconds length) {
        Pass(length);
        account->Frame();
        account->Account(state.TimeAccountedFor, Calendar());
        Check();
    }
    void Away() { account->Stop(state.TimeAccountedFor, Calendar()); }

    // The bonus, then every gift the cycle allows, each counted against the day whose gift it is.
    void Claim(std::map<int, int>& bonuses, std::map<int, int>& gifts) {
        Check();
        const int today = GameDay(state);
        if (days->ClaimBonus()) {
            ++state.DaysClaimed;
            ++bonuses[today];
        }
        for (int gift = 1; gift <= 16; ++gift) {
            const int count = state.DailyGiftCycleCount;
            if (days->ClaimGift(gift)) ++gifts[today - count + gift];
        }
    }

    FakePlatform platform;
    GameState state;
    std::optional<TimeAccount> account;
    std::optional<DayClock> days;
    std::set<int> stood;
    int openings = 0;
};

// As often as the game checks its day, every five seconds, would be as good and take longer.
constexpr Seconds CheckEvery = 30s;

// The two players, the real time, and what the rules are checked against.
struct Twins {
    explicit Twins(DateTime start) : real(start + 2s), start(start), mover(start), twin(start) {}

    // Both players' machines and the real time, through the same length: played, or away.
    void Pass(Seconds length, bool played) {
        if (!played) {
            real += round<DateTime::duration>(length);
            for (Player* player : {&mover, &twin}) player->Pass(length);
            return;
        }
        for (Seconds left = length; left > Seconds::zero();) {
            const DateTime midnight = std::chrono::floor<std::chrono::days>(real) + std::chrono::days(1);
            // Checked just past each real midnight, and past each of the moving player's, as the game checks every
            // five seconds.
            Seconds step = std::min({left, CheckEvery, Seconds(midnight - real) + 1s});
            const DateTime own = mover.account->Days(mover.Calendar());
            step =
                std::min(step, Seconds(std::chrono::floor<std::chrono::days>(own) + std::chrono::days(1) - own) + 1s);
            step = std::max(step, Seconds(1));
            real += round<DateTime::duration>(step);
            left -= step;
            for (Player* player : {&mover, &twin}) player->Played(step);
            Note();
        }
    }

    void SetClock(std::optional<Seconds> clock) {
        if (!clock) return;
        offset = *clock;
        mover.platform.Clock = real + round<DateTime::duration>(offset);
        mostAhead = std::max(mostAhead, offset);
        rightSinceLaunch = rightSinceLaunch && offset == Seconds::zero();
        launchedRight = launchedRight && offset <= Seconds::zero();
    }

    void Launch(bool reboot) {
        for (Player* player : {&mover, &twin}) {
            if (reboot) player->platform.Boot = 30s;
            player->Launch();
        }
        real += 2s;
        rightSinceLaunch = launchedRight = offset == Seconds::zero();
    }

    std::optional<std::string> Play(const Step& step) {
        switch (step.move) {
            case Move::Play:
                SetClock(step.clock);
                Pass(step.length, true);
                break;
            case Move::PlayPastMidnight: {
                const DateTime midnight = std::chrono::floor<std::chrono::days>(real) + std::chrono::days(1);
                Resume(Seconds(midnight - real) - step.length, step.clock);
                Pass(2 * step.length, true);
                break;
            }
            case Move::Background:
            case Move::Sleep: Resume(step.length, step.clock); break;
            case Move::Quit:
            case Move::Reboot:
                for (Player* player : {&mover, &twin}) player->Quit();
                Pass(step.length, false);
                SetClock(step.clock);
                Launch(step.move == Move::Reboot);
                break;
            case Move::Travel: SetClock(step.clock); break;
            case Move::Claim: {
                for (Player* player : {&mover, &twin}) player->Check();
                const bool onTheRealDay = GameDay(mover.state) == DayOf(real);
                mover.Claim(bonuses, gifts);
                std::map<int, int> twins;
                if (onTheRealDay) twin.Claim(twins, twins);
                break;
            }
            default: break;
        }
        return Note();
    }

    void Resume(Seconds away, std::optional<Seconds> clock) {
        for (Player* player : {&mover, &twin}) player->Away();
        Pass(std::max(away, Seconds(1)), false);
        SetClock(clock);
        for (Player* player : {&mover, &twin}) player->Back();
    }

    // The rules, after every step and through play.
    std::optional<std::string> Note() {
        const int today = DayOf(real);
        // (a) No more days than the real days passed and the most the clock stood ahead, with the day before the first
        // that the game's start stands on, and one for a lead that ends past a midnight.
        const auto days = static_cast<std::size_t>(today - DayOf(start) + std::ceil(mostAhead / Day) + 2);
        if (mover.stood.size() > days)
            return "stood on " + std::to_string(mover.stood.size()) + " days, more than " + std::to_string(days);
        // (b) Each day's bonus and gift once, and each gift a day the game stood on. The limits once for each real
        // day and each day the clock stood ahead, as a launch can't tell a clock ahead from time away; and, while the
        // clock was right at the last launch and hasn't stood ahead since, once a real day, whatever it did.
        for (const auto& [day, times] : bonuses)
            if (times > 1)
                return "the bonus of day " + std::to_string(day) + " paid " + std::to_string(times) + " times";
        for (const auto& [day, times] : gifts) {
            if (times > 1)
                return "the gift of day " + std::to_string(day) + " paid " + std::to_string(times) + " times";
            if (!mover.stood.contains(day)) return "the gift of day " + std::to_string(day) + ", never stood on, paid";
        }
        if (mover.openings > today - DayOf(start) + std::ceil(mostAhead / Day) + 1)
            return "the limits opened " + std::to_string(mover.openings) + " times in "
                   + std::to_string(today - DayOf(start)) + " days";
        if (launchedRight) openedRight[today] += mover.openings - std::exchange(openingsSeen, mover.openings);
        openingsSeen = mover.openings;
        if (openedRight[today] > 1)
            return "the limits opened " + std::to_string(openedRight[today]) + " times on day " + std::to_string(today)
                   + ", the clock right at the launch";
        // (c) With the clock right since the last launch: the real day, and a cycle not behind the twin's, with what it
        // claimed there claimed too.
        if (!rightSinceLaunch) return std::nullopt;
        const GameState& moved = mover.state;
        const GameState& honest = twin.state;
        return BesideTheTwin(moved, GameDay(moved), honest, GameDay(honest), today);
    }

    DateTime real, start;
    Player mover, twin;
    Seconds offset{}, mostAhead{};
    bool rightSinceLaunch = true, launchedRight = true;
    std::map<int, int> bonuses, gifts, openedRight;
    int openingsSeen = 0;
};

std::optional<std::string> Play(const Walk& walk) {
    Twins twins(FakePlatform().Clock);
    for (std::size_t step = 0; step < walk.size(); ++step) {
        auto why = twins.Play(walk[step]);
        if (why) return "after step " + std::to_string(step + 1) + ": " + *why;
    }
    return std::nullopt;
}

// Thousands of walks, each of two dozen steps: launches, quits, reboots, play through midnight, the background, sleep
// and travel, the clock moved by a minute to a year at any of them, put right, and stepped. After every step: (a) no
// more days than time and the clock's lead bring, (b) nothing of a day paid twice nor its limits opened twice, and (c)
// with the clock right since the last launch, the real day with the cycle of the twin who never moved it.
TEST(DayWalks, NoWalkOfTheClockPaysADayTwiceOrLeavesTheRealDayBehind) {
    int failed = 0;
    const auto told = FirstFailure(FirstSeed(0xda75), Walks(3000), {.Steps = 32, .MostReal = 12 * Day}, Play, &failed);
    EXPECT_FALSE(told) << failed << " walks failed; the first, at its smallest: " << told.value_or("");
}

}  // namespace
}  // namespace orvak
