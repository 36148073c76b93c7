// The statistics, the badges and the logbook.

#include "loop/OfflineIncome.h"
#include "records/Logbook.h"
#include "records/Tutorial.h"
#include "shots/Shots.h"

namespace orvak {
namespace {

// The figures are written after SkipToLevel, so the skip can't overwrite them.
void Early(TestGame& game) {
    game.PassStartUp();
    MM& mm = game.mm;
    game.SkipToLevel(20);
    // The sums agree: 3.1e6 this run and 2.4e6 the last make the 5.5e6 of this SE, which is also
    // the all-time figure.
    mm.Cash_Gained = {.ThisSR = 3.1e6, .LastSR = 2.4e6, .ThisSE = 5.5e6, .LastSE = 0, .AllTime = 5.5e6};
    mm.Gained[Particle::Alpha] = {.ThisSR = 1.2e7, .ThisSE = 1.9e7, .AllTime = 1.9e7};
    mm.AllTimePremiumGained = 245;
    mm.AllTimeTaskTicketsGained = 12;
    mm.TaskTickets = 4;
    mm.BaseTasksDone = 9;
    // That is 277,200 in all, against the 828,000 seconds since the game began.
    mm.TicksAllTime = 3 * 86400 + 5 * 3600;
    mm.TimeofNewGame = mm.OI->UnixNow() - (9 * 86400 + 14 * 3600);  // begun nine days ago, played for three of them
}

// Notes and tutorials of a few days, one note still unread.
void Journal(TestGame& game) {
    Early(game);
    MM& mm = game.mm;
    // Clears each flag the tutorial table points to, whatever Early left set. It has to run before
    // the flags below are turned on, or it would wipe those the table holds.
    for (const TutorialRow& row : Tutorials()) mm.*row.Flag = false;
    // A fixed start keeps the journal's stamps the same whatever the clock says; the market opens
    // ten minutes after it and the automations a day after.
    const std::int64_t day = 86400, start = 1'780'000'000;
    mm.hasOpenedTheGame = true;
    mm.GameBeganTimeStamp = start;
    mm.hasOpenedMarket = true;
    mm.MarketOpenedTimeStamp = start + 600;
    mm.hasOpenedAutomations = true;
    mm.AutomationOpenedTimeStamp = start + day;
    // The entries aren't in order of time: the Research note, the unread one, is stamped a day
    // after the Beta note that follows it.
    for (const auto& [group, number, stamp, read] : {std::tuple{LogGroup::Alpha, 1, start + 2000, true},
                                                     {LogGroup::Research, 1, start + 3 * day, false},
                                                     {LogGroup::Beta, 1, start + 2 * day, true}}) {
        mm.PersonalLog[group][number] = {.Unlocked = true, .Read = read, .TimeStamp = stamp};
    }
    // The notes were written straight into the log, so this check comes once they are all in
    // place.
    mm.Log->CheckLogNotificationDotsState();
}

// Scrolls the list that holds it to it.
void ScrollTo(TestGame& game, std::string_view path) {
    Node& target = game.Find(path);
    // Climbs from the target and stops at the nearest ScrollList; with none above it, nothing
    // scrolls.
    for (Node* up = target.Parent(); up; up = up->Parent()) {
        if (auto* list = dynamic_cast<ScrollList*>(up)) return list->ScrollTo(target);
    }
}

const Shots shots{
    {"statistics",
     [](TestGame& game) {
         Early(game);
         game.Tap("main/settings");
         game.Tap("settings/statistics");
         game.Tap("statistics/cash/subbars");
     }},
    {"statistics-end",
     [](TestGame& game) {
         Early(game);
         game.Tap("main/settings");
         game.Tap("settings/statistics");
         ScrollTo(game, "statistics/tasks-done");
         game.Frame();
     }},
    {"badges",
     [](TestGame& game) {
         Early(game);
         game.mm.CBadgesP = true;
         game.mm.CashBadge = game.mm.Badge[Particle::Alpha] = true;
         // 2e308 is past the largest double, about 1.8e308, so it is given as two parts.
         game.mm.Amt[Particle::Beta] = BD(2, 308);
         game.Tap("main/player");
         game.Tap("player/badges");
     }},
    {"logbook-link",
     [](TestGame& game) {
         Journal(game);
         game.Tap("main/player");
     }},
    {"logbook",
     [](TestGame& game) {
         Journal(game);
         game.Tap("main/player");
         game.Tap("player/logbook");
         game.Tap("logbook/alpha-1");
     }},
    {"logbook-tutorial",
     [](TestGame& game) {
         Journal(game);
         game.Tap("main/player");
         game.Tap("player/logbook");
         game.Tap("logbook/beginning");
     }},
};

}  // namespace
}  // namespace orvak
