#include <optional>
#include <random>
#include <sstream>

#include <gtest/gtest.h>

#include "harness/FakePlatform.h"
#include "loop/TimeAccount.h"

namespace orvak {
namespace {

using std::chrono::days;

constexpr Seconds ShortestPaid = 60s, Cap = 12h, Slack = 60s;

// A machine whose calendar its owner sets at will, and the game's account of it as the welcome uses it: a launch is
// measured from the saved mark, a resume from where play stopped, and an absence of a minute or more is paid up to the
// cap.
struct Machine {
    FakePlatform platform;
    DateTime real = platform.Clock, mark;
    std::optional<TimeAccount> account;
    Seconds paid{}, away{}, mostAhead{};
    std::ostringstream told;

    void Pass(Seconds length, bool played) {
        platform.Clock += std::chrono::round<DateTime::duration>(length);
        platform.Boot += length;
        real += std::chrono::round<DateTime::duration>(length);
        if (!played) away += length;
    }
    void Back() {
        mostAhead = std::max(mostAhead, Seconds(platform.Clock - real));
        if (account->Away() >= ShortestPaid) paid += std::min(account->Away(), Seconds(Cap));
        account->Settle(mark, platform.Clock);
    }
    void Launch(Seconds closed, bool reboot) {
        if (account) Quit();
        Pass(closed, false);
        if (reboot) platform.Boot = 0s;
        account.emplace(platform);
        Pass(2s, false);  // the title
        account->MeasureLaunch(mark, platform.Clock);
        Back();
    }
    void Quit() {
        account->Account(mark, platform.Clock);
        account.reset();
    }
    void Resume(Seconds paused) {
        account->Stop(mark, platform.Clock);
        Pass(paused, false);
        Back();
    }
    void Play(Seconds length) {
        for (Seconds played{}; played < length; played += 1s) {
            Pass(1s, true);
            account->Frame();
            if (static_cast<int>(played.count()) % 30 == 0) account->Account(mark, platform.Clock);  // an autosave
        }
    }
};

Seconds Between(std::mt19937_64& dice, Seconds least, Seconds most) {
    return Seconds(std::uniform_real_distribution<double>(least.count(), most.count())(dice));
}

// The rule itself, over thousands of sequences: launches (some after a reboot), pauses, play, and the clock set back by
// minutes to years, ahead, and right. The time paid is never more than the time the game wasn't played, plus a minute,
// plus the most the clock stood ahead at a launch or a resume.
TEST(TimeAccount, NoSequenceOfClockMovesPaysMoreThanTheTimeAway) {
    constexpr int Sequences = 3000, Steps = 30;
    for (int sequence = 0; sequence < Sequences; ++sequence) {
        const std::uint64_t seed = 0x7a11ull + sequence;
        std::mt19937_64 dice(seed);
        Machine machine;
        machine.Launch(0s, false);
        for (int step = 0; step < Steps; ++step) {
            switch (dice() % 8) {
                case 0:
                case 1: {
                    const Seconds length = Between(dice, 1s, 600s);
                    machine.told << "play " << length.count() << "s, ";
                    machine.Play(length);
                    break;
                }
                case 2: {
                    const Seconds length = Between(dice, 1s, 20h);
                    machine.told << "pause " << length.count() << "s, ";
                    machine.Resume(length);
                    break;
                }
                case 3: {
                    const Seconds length = Between(dice, 0s, 40h);
                    const bool reboot = dice() % 2 == 0;
                    machine.told << (reboot ? "reboot " : "relaunch ") << length.count() << "s, ";
                    machine.Launch(length, reboot);
                    break;
                }
                case 4:
                case 5: {
                    const Seconds back[] = {2min, 3h, 24h, days(40), days(365), days(3 * 365)};
                    const Seconds length = back[dice() % std::size(back)];
                    machine.told << "clock back " << length.count() << "s, ";
                    machine.platform.Clock -= std::chrono::round<DateTime::duration>(length);
                    break;
                }
                case 6: {
                    const Seconds ahead[] = {2min, 40min, 3h, 2min, 40min, 3h, days(365)};
                    const Seconds length = ahead[dice() % std::size(ahead)];
                    machine.told << "clock ahead " << length.count() << "s, ";
                    machine.platform.Clock += std::chrono::round<DateTime::duration>(length);
                    break;
                }
                default:
                    machine.told << "clock right, ";
                    machine.platform.Clock = machine.real;
                    break;
            }
            ASSERT_LE(machine.paid, machine.away + Slack + machine.mostAhead)
                << "seed " << seed << ": " << machine.told.str() << "away " << machine.away.count()
                << " s, ahead at most " << machine.mostAhead.count() << " s";
        }
    }
}

// And it pays what passed: with the clock never touched, every absence of a minute or more is paid whole.
TEST(TimeAccount, WithTheClockLeftAloneEveryAbsenceIsPaidWhole) {
    Machine machine;
    machine.Launch(0s, false);
    machine.Play(30s);
    machine.Resume(2h);
    machine.Play(10s);
    machine.Launch(5h, true);
    EXPECT_NEAR(machine.paid.count(), 2 * 3600 + 5 * 3600 + 2, 0.01);
}

}  // namespace
}  // namespace orvak
