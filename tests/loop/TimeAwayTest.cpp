#include <gmock/gmock.h>

#include "core/TimeText.h"
#include "loop/OfflineIncome.h"
#include "particles/Producer.h"
#include "support/Saves.h"
#include "tasks/TimeSkips.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

// A game at level 5 without any Energy, launched that long after its save.
FakePlatform BackAfter(DateTime::duration away) {
    FakePlatform machine;
    FileOf(machine, MainFile) = SaveAtLevel(5, machine.Clock, true);
    machine.Clock += away;
    return machine;
}

// Takes two seconds.
void GoToWelcome(TestGame& game) {
    game.Run(2.05s);
    game.Tap("news/continue");
    if (game.Shows("warning")) game.Tap("warning/continue");
}

double SecondsOfEnergy(const TestGame& game) {
    return (game.mm.A_Amt() / game.mm.Producers[Particle::Alpha]->OutputPerSec).ToDouble();
}

TEST(TimeAway, ThreeHoursAwayAndTenMinutesOnThePanelArePaidOnce) {
    TestGame game(BackAfter(3h - 2s));
    GoToWelcome(game);
    EXPECT_EQ(game.Text("welcome/time"), "3h : 0m : 0s");
    game.Run(10min);
    EXPECT_EQ(game.mm.A_Amt(), 0);

    game.Tap("welcome/continue");
    EXPECT_EQ(game.Text("gains/time"), "3h : 10m");
    EXPECT_TRUE(game.Shows("gains/energy") && !game.Shows("gains/goo") && !game.Shows("gains/g-points"));
    EXPECT_EQ(game.Text("gains/energy"), game.mm.Numbers.NumberToString(game.mm.A_Amt(), TwoDecimals));
    EXPECT_NEAR(SecondsOfEnergy(game), 11'400, 1e-3);
    EXPECT_EQ(game.mm.Gained[Particle::Alpha].ThisSR, game.mm.A_Amt());
    EXPECT_EQ(game.mm.Cash_Amt, 0);

    // Not even a crash at this very moment brings it back.
    const TestGame again = TestGame::AfterTutorial(game.platform);
    EXPECT_EQ(again.mm.OfflineTimeClaimed_Secs, 11'400);
}

TEST(TimeAway, AQuitOnThePanelKeepsTheAbsence) {
    TestGame game(BackAfter(3h - 4s));
    GoToWelcome(game);
    TestGame again = game.Restart(1h);
    again.PassStartUp();
    EXPECT_EQ(again.mm.OfflineTimeClaimed_Secs, 4 * 3600);
}

TEST(TimeAway, IsPaidFromAMinuteUpToTheCap) {
    const struct {
        DateTime::duration Away;
        const char* Shown;
        double Paid;
    } cases[] = {
        {59s, "< 1 minute", 0},     {60s, "1m : 0s", 60},   {12h - 1s, "11h : 59m : 59s", 43'199},
        {400 * 24h, "12H", 43'200}, {-5h, "< 1 minute", 0},
    };
    for (const auto& [away, shown, paid] : cases) {
        TestGame game(BackAfter(away - 2s));
        GoToWelcome(game);
        EXPECT_EQ(game.Text("welcome/time"), shown);
        game.Tap("welcome/continue");
        game.Run(1s);
        EXPECT_NEAR(SecondsOfEnergy(game), paid + 1, 1e-3) << shown;
    }
    EXPECT_EQ(AwayTimeTextCrafter(51h + 4min + 5s, false), "2d : 3h : 4m");
}

TEST(TimeAway, ASleepIsPaidFromWherePlayStopped) {
    TestGame game = TestGame::AtLevel(5, true);
    game.Run(20s);
    game.Frame(2h);
    game.Tap("welcome/continue");
    game.Tap("gains/continue");
    EXPECT_EQ(game.mm.OfflineTimeClaimed_Secs, 7200);

    game.scene.Pause();
    game.platform.Clock += 30s;
    game.scene.Resume();
    game.scene.SetFocus(true);
    EXPECT_FALSE(game.Shows("welcome"));
    EXPECT_TRUE(game.mm.SS->pastLoadingScreen);
}

// The copy kept beside the main file is half a minute older than it: that half minute was played, and is lost.
TEST(TimeAway, AStandInForADamagedMainFilePaysOnlyTheTimeSinceTheMainFile) {
    FakePlatform machine;
    const DateTime left = machine.Clock;
    FileOf(machine, PreviousFile) = SaveAtLevel(5, left - 30s, true);
    std::string& main = FileOf(machine, MainFile) = SaveAtLevel(5, left, true);
    main.resize(main.size() / 2);
    machine.WrittenAt[std::string(MainFile)] = left;
    machine.Clock += 1h - 2s;

    TestGame game(machine);
    game.Run(2.05s);
    EXPECT_FALSE(game.Shows("damaged-save")) << "an hour old, the copy isn't told of";
    game.Tap("news/continue");
    game.Tap("warning/continue");
    EXPECT_EQ(game.Text("welcome/time"), "1h : 0m : 0s");
    game.Tap("welcome/continue");
    game.Run(1s);
    EXPECT_NEAR(SecondsOfEnergy(game), 3600 + 1, 1e-3);
}

// The main and the previous files unreadable. The clock stood 160 s behind while the last copies were written, and was
// put right during the ten minutes closed: ten minutes are paid, not the clock's error as well. And a copy a minute
// old, written with the clock set a day back, is not told of as a day old.
TEST(TimeAway, AStandInCopyIsMeasuredByTheMomentAccountedFor) {
    {
        FakePlatform machine;
        const DateTime left = machine.Clock;
        GameState backup = BegunGame(7, left - 160s - 10s, true);
        backup.TimeAccountedFor = left - 10s;
        FileOf(machine, BackupFile) = SaveOf(backup);
        machine.WrittenAt[std::string(BackupFile)] = left - 160s - 10s;
        FileOf(machine, PreviousFile) = "damaged";
        FileOf(machine, MainFile) = "damaged";
        machine.WrittenAt[std::string(MainFile)] = left - 160s;
        machine.Clock = left + 600s;
        TestGame game(machine);
        game.Run(2.05s);
        EXPECT_EQ(game.mm.PlayerLevel, 7);
        game.Tap("news/continue");
        game.Tap("warning/continue");
        game.Tap("welcome/continue");
        EXPECT_NEAR(game.mm.OfflineTimeClaimed_Secs, 600 + 2, 2);
    }
    {
        FakePlatform machine;
        const DateTime left = machine.Clock;
        GameState backup = BegunGame(7, left - 24h - 1min, true);
        backup.TimeAccountedFor = left - 1min;
        FileOf(machine, BackupFile) = SaveOf(backup);
        machine.WrittenAt[std::string(BackupFile)] = left - 24h - 1min;
        FileOf(machine, PreviousFile) = FileOf(machine, MainFile) = "damaged";
        machine.WrittenAt[std::string(MainFile)] = left - 24h;
        TestGame game(machine);
        game.Run(2.05s);
        EXPECT_EQ(game.mm.PlayerLevel, 7);
        EXPECT_FALSE(game.Shows("damaged-save")) << game.Text("damaged-save/text");
    }
}

// The machine's sleep is measured by its boot clock, which nobody sets: the calendar five hours behind changes nothing.
TEST(TimeAway, AClockSetBackInPlayStillPaysTheSleepAndBreaksNothing) {
    TestGame game = TestGame::AtLevel(5, true);
    game.Run(10s);
    game.platform.Clock -= 5h;
    game.Frame(2h);
    game.Run(0.1s);
    EXPECT_EQ(game.Text("welcome/time"), "2h : 0m : 0s");
    game.Tap("welcome/continue");
    game.Tap("gains/continue");

    game.mm.A_Amt() = 0;
    game.mm.PlayerLevel = 6;
    game.Run(30s);
    EXPECT_NEAR(SecondsOfEnergy(game), 30, 0.2);
    EXPECT_EQ(game.mm.OfflineTimeClaimed_Secs, 7200);
    EXPECT_EQ(LevelIn(game.platform, MainFile), 6);
}

TEST(TimeAway, WithNoSaveFileOrNoTimeInItTheGameGoesOnUnpaid) {
    TestGame game = TestGame::AtLevel(5, true);
    game.platform.Files.clear();
    game.Frame(2h);
    game.Run(30s);
    EXPECT_NEAR(SecondsOfEnergy(game), 30, 0.2);
    EXPECT_EQ(LevelIn(game.platform, MainFile), 5);

    FakePlatform machine;
    FileOf(machine, MainFile) = SaveAtLevel(5, {}, true);
    TestGame undated(machine);
    GoToWelcome(undated);
    EXPECT_EQ(undated.Text("welcome/time"), "ERROR WITH PREVIOUS SAVE");
    EXPECT_EQ(undated.Text("welcome/message"), "");
    undated.Run(3s);
    undated.Tap("welcome/continue");
    EXPECT_NEAR(SecondsOfEnergy(undated), 3, 1e-3);
}

TEST(TimeAway, TheServiceOutvotesADeviceClockThatIsBehind) {
    FakePlatform machine = BackAfter(-1h);
    machine.Settings["time/service"] = "https://time.test/now";
    TestGame game(machine);
    GoToWelcome(game);
    EXPECT_EQ(game.Text("welcome/message").substr(0, 22), "The device's clock rea");
    game.platform.Requests.front().Answer(200, "2026-03-14T14:00:00Z");
    game.Run(0.5s);
    EXPECT_EQ(game.Text("welcome/time"), "2h : 0m : 0s");
}

// The save's moment lies ten minutes past the device's clock, so the clock may be behind and the time service is
// asked: the welcome says so, and counts down the five seconds it waits at most. An answer ends the wait in the frame
// it comes, be it the device's own time, a later one, or a request that fails; silence ends it at five seconds, with
// the device's clock, which can show no time away at all.
TEST(TimeAway, TheWelcomeSaysThatItAsksTheServiceAndForHowLongAtMost) {
    using Reply = std::optional<Result<HttpReply>>;
    const auto answer = [](DateTime::duration ahead) {
        return [ahead](DateTime now) -> Reply { return HttpReply{200, FormatDateTime(now + ahead)}; };
    };
    const struct {
        const char* Service;
        std::optional<Seconds> AnswersAfter;  // the continue; before it, as each request goes
        std::function<Reply(DateTime)> Answer;
        std::string_view Lead, Time;
        Seconds Waited;
        std::vector<std::string> Counted;
    } cases[] = {
        {"agrees at once", std::nullopt, answer(0s), "AWAY, AS FAR AS I CAN SHOW", "< 1 minute", 0s, {}},
        {"refuses at once",
         std::nullopt,
         [](DateTime) -> Reply { return Error{"connection refused"}; },
         "AWAY, AS FAR AS I CAN SHOW",
         "< 1 minute",
         0s,
         {}},
        // At 2.05 s of the title and 2.5 s of the wait it says 2 h and 4 s past the device's launch, which is 1 h 50 m
        // and 4 s past the save.
        {"two hours later, late",
         2.5s,
         answer(2h),
         "YOU HAVE BEEN AWAY FOR",
         "1h : 50m : 4s",
         2.5s,
         {"5 s", "4 s", "3 s"}},
        {"never answers",
         std::nullopt,
         nullptr,
         "AWAY, AS FAR AS I CAN SHOW",
         "< 1 minute",
         5s,
         {"5 s", "4 s", "3 s", "2 s", "1 s"}},
    };
    for (const auto& c : cases) {
        FakePlatform machine;
        FileOf(machine, MainFile) = SaveAtLevel(5, machine.Clock + 10min, true);
        machine.Settings["time/service"] = "https://time.test/now";
        TestGame game(machine);
        Seconds sinceContinue = -1h;
        const auto frame = [&] {
            const bool due = c.AnswersAfter ? sinceContinue >= *c.AnswersAfter : sinceContinue < 0s;
            while (c.Answer && due && !game.platform.Requests.empty()) {
                const FakePlatform::PendingRequest request = game.platform.Requests.front();
                game.platform.Requests.pop_front();
                request.Reply(*c.Answer(game.platform.Clock));
            }
            game.Frame();
            if (sinceContinue >= 0s) sinceContinue += Driver::FrameLength;
        };
        for (int frames = 0; frames < 123; ++frames) frame();
        game.Tap("news/continue");
        if (game.Shows("warning")) game.Tap("warning/continue");
        sinceContinue = 0s;

        std::vector<std::string> counted;
        while (game.Shows("welcome") && game.Text("welcome/lead") == "CHECKING THE TIME" && sinceContinue < 10s) {
            EXPECT_FALSE(game.CanTap("welcome/continue")) << c.Service;
            if (counted.empty() || counted.back() != game.Text("welcome/time"))
                counted.push_back(game.Text("welcome/time"));
            frame();
        }
        EXPECT_NEAR(sinceContinue / 1s, c.Waited / 1s, 2.5 / 60) << c.Service;
        EXPECT_EQ(counted, c.Counted) << c.Service;
        EXPECT_EQ(game.Text("welcome/lead"), c.Lead) << c.Service;
        EXPECT_EQ(game.Text("welcome/time"), c.Time) << c.Service;
        game.Run(3s);
        EXPECT_TRUE(game.CanTap("welcome/continue")) << c.Service;
    }
}

// The bots and chests run on the game's clock, which stands while the station is closed: 24 minutes away move none of
// their timers, and the gains say so. What the automation's sales make of the Energy paid shows as Cash from sales, a
// row that stands from the start, so that CONTINUE stays where the finger found it.
TEST(TimeAway, TheBotsAndChestsWaitAndTheGainsSaySoWithTheCashOfTheSales) {
    TestGame before = TestGame::AtLevel(5);
    before.mm.MN->Open(Menu::Automation);
    before.mm.Cash_Amt = 500;
    before.Tap("automation/particles/sales/buy");
    before.Tap("automation/particles/sales/settings/switch");
    before.Slide("automation/particles/sales/settings/slider", 1);
    before.mm.MN->CloseAllUpgradesMenus(true, false);
    before.Run(2s);
    before.mm.Cash_Amt = 0;
    const int supply = before.mm.SupplyBotCooldownLeftAmt;
    const int boost = before.mm.BBBotTimeLeftAmt;
    const int basic = before.mm.BasicChestCountdown;
    const int rare = before.mm.RareChestCountdown;

    TestGame game = before.Restart(24min);
    game.Run(2.05s);
    game.Tap("news/continue");  // the warning was understood before
    game.Tap("welcome/continue");
    EXPECT_TRUE(game.Shows("gains/bots-waited"));
    EXPECT_TRUE(game.Shows("gains/cash-from-sales"));
    EXPECT_EQ(game.Text("gains/cash-from-sales"), "0.00");
    game.Run(12s);  // a sale every ten seconds
    // The bots' timers also ran the title's two seconds; the chests', a production, wait for the game to go on.
    EXPECT_EQ(game.mm.SupplyBotCooldownLeftAmt, supply - 2 - 12);
    EXPECT_EQ(game.mm.BBBotTimeLeftAmt, boost - 2 - 12);
    EXPECT_EQ(game.mm.BasicChestCountdown, basic - 12);
    EXPECT_EQ(game.mm.RareChestCountdown, rare - 12);
    ASSERT_GT(game.mm.Cash_Amt, 0);
    EXPECT_TRUE(game.Shows("gains/cash-from-sales"));
    EXPECT_EQ(game.Text("gains/cash-from-sales"), game.mm.Numbers.NumberToString(game.mm.Cash_Amt, TwoDecimals));
}

// Without the automation's sales there is no row: Cash that comes otherwise adds none under the finger.
TEST(TimeAway, WithoutTheSalesSwitchTheGainsHaveNoCashRow) {
    TestGame before = TestGame::AtLevel(5);
    TestGame game = before.Restart(24min);
    game.Run(2.05s);
    game.Tap("news/continue");
    game.Tap("welcome/continue");
    EXPECT_FALSE(game.Shows("gains/cash-from-sales"));
    game.mm.Cash_Amt += 1'000;
    game.Run(1s);
    EXPECT_FALSE(game.Shows("gains/cash-from-sales"));
}

// The main file gone, the previous one stands in, and the time away counts from it.
TEST(TimeAway, IsPaidFromThePreviousFileWhenTheMainFileIsGone) {
    FakePlatform machine = BackAfter(0s);
    machine.Files[std::string(PreviousFile)] = std::exchange(FileOf(machine, MainFile), {});
    machine.Files.erase(std::string(MainFile));
    machine.Clock += 1h - 2s;
    TestGame game(machine);
    GoToWelcome(game);
    EXPECT_EQ(game.Text("welcome/time"), "1h : 0m : 0s");
    game.Tap("welcome/continue");
    game.Run(1s);
    EXPECT_NEAR(SecondsOfEnergy(game), 3600 + 1, 1e-3);
}

// Played once with the clock a day behind, then with the clock put right, a minute later: the save says a day, but the
// game saw a later moment before the clock went back, and pays only from there, saying why.
TEST(TimeAway, AClockSetADayBackAndPutRightPaysOnlyTheTimeTheGameCanShow) {
    TestGame first(BackAfter(10min - 2s));
    GoToWelcome(first);
    first.Tap("welcome/continue");
    first.Run(31s);  // an autosave, as the clock stands

    TestGame behind = first.Restart(-24h);
    GoToWelcome(behind);
    EXPECT_EQ(behind.Text("welcome/time"), "< 1 minute");
    EXPECT_EQ(behind.Text("welcome/message"),
              "The clock reads earlier than a moment I have already seen, so I can't show that any time has passed. "
              "Nothing is paid until it catches up.");
    behind.Tap("welcome/continue");
    behind.Run(60s);
    const double paidBefore = behind.mm.OfflineTimeClaimed_Secs;
    EXPECT_EQ(paidBefore, 600);

    TestGame again = behind.Restart(24h + 1min);
    GoToWelcome(again);
    EXPECT_THAT(again.Text("welcome/time"), testing::MatchesRegex("[0-9]m : [0-9]+s"));
    again.Tap("welcome/continue");
    // From the last autosave before the clock went back, within the five minutes that the readings are kept to.
    EXPECT_GT(again.mm.OfflineTimeClaimed_Secs - paidBefore, 60);
    EXPECT_LT(again.mm.OfflineTimeClaimed_Secs - paidBefore, 7 * 60);
    EXPECT_EQ(again.Text("welcome/clock"),
              "The clock was set back since a moment I had seen. I pay from that moment on, not from the save's own "
              "time.");

    // Once the clock has passed every moment seen, a plain absence is paid whole and without a word.
    TestGame later = again.Restart(3h);
    GoToWelcome(later);
    EXPECT_EQ(later.Text("welcome/time").substr(0, 2), "3h");
    EXPECT_FALSE(later.Shows("welcome/clock"));
}

TEST(TimeSkips, ANegativeOrEndlessSpanGrantsNothing) {
    TestGame game = TestGame::AfterTutorial();
    for (const double span : {-60.0, std::nan(""), HUGE_VAL}) game.mm.TimeSkips->TimeSkipBonuses(Seconds(span), false);
    EXPECT_EQ(game.mm.A_Amt(), 0);
    game.mm.TimeSkips->TimeSkipBonuses(3min, false);
    EXPECT_NEAR(SecondsOfEnergy(game), 180, 1e-6);
}

}  // namespace
}  // namespace orvak
