/*
 * Runs the start-up pass over a loaded game. Each load stops what the last pass left running,
 * redraws the panels and boxes from the loaded state, and starts a coroutine that gives the save
 * an id and a start time if it lacks them. A game with no level, hard reset or time warp has its
 * steps marked done at once; any other goes through them in order. The timer reset and the
 * one-time gift work apart from that pass.
 */
#include "loop/EventHandler.h"

#include <algorithm>

#include "core/MaxBuyCircle.h"
#include "engine/Platform.h"
#include "loop/MainScreen.h"
#include "loop/OfflineIncome.h"
#include "loop/StartGameSetter.h"
#include "shops/AdManager.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

// 2023-08-04 00:00 UTC, from which a save counts its times.
constexpr std::int64_t EarliestNewGame = 1691107200;

// What the timer reset leaves of a wait, in seconds.
constexpr int CutCooldown = 5;

constexpr int GiftCrystals = 1000;
constexpr double GiftTokens = 100;

}  // namespace

EventHandler::EventHandler(MM& mm, const FixUpWidgets& widgets, const MainScreenWidgets& main)
    : Manager(mm), widgets(widgets), newOptionsDot(main.Settings.Dot) {
    // The widgets member is a copy and its buttons are dereferenced at once, so both fix-up
    // screens must have bound their pointers before this object is made.
    HookUpNotices();
}

void EventHandler::Start() {
    mm.MN->Opens(*widgets.Box[static_cast<std::size_t>(FixUpBox::NewOptions)], Menu::Options);
    CheckEverything();
}

// The notices' pending flags belong to the loaded game and are not cleared here. ShowBoxes
// therefore puts up the boxes of unread notices straight away, while their panels stay down until
// something asks for them.
void EventHandler::CheckEverything() {
    checker.Stop();
    for (RoutineHandle& routine : started) routine.Stop();
    started.clear();
    asked = {};
    boxShown = {};
    ShowPanels();
    ShowBoxes();
    checker = Run(EventChecker());
}

void EventHandler::Begin(Routine routine) {
    // Drops the handles of routines that have ended, so that the list does not grow with each
    // press.
    std::erase_if(started, [](const RoutineHandle& routine) { return !routine.IsRunning(); });
    started.push_back(Run(std::move(routine)));
}

Routine EventHandler::EventChecker() {
    co_await Wait(2s);
    if (mm.UniqueFileID == 0) SetUniqueFileID();

    if (mm.TimeofNewGame <= 0) {
        // Waits at most 100 times half a second, 50 seconds in all, for a known time, then takes
        // what UnixNow gives either way. FreshGameChecks lifts a value that is too early.
        for (int tries = 0; tries < 100 && mm.OI->CurrentTimeUnknown(); ++tries) co_await Wait(0.5s);
        mm.TimeofNewGame = mm.OI->UnixNow();
        mm.DaysSinceNG = 1;
    }
    if (FreshGameChecks()) co_return;

    V082();
    co_await Wait(1s);
    V08207CrystalCostRefunderPt1();
    V08209a();
    V08211();
    V08212c();
    V08212m();
    V08212o();
    V08213();
    V08213a();
}

void EventHandler::SetUniqueFileID() {
    mm.UniqueFileID = mm.AllTimeTokensGained + mm.AllTimePremiumGained + mm.AllTimeTaskTicketsGained
                      + mm.TaskTicketsBought + mm.TaskTicketsBoughtSmall + mm.TaskTicketsBoughtBig
                      + mm.TaskTicketsBoughtHuge + mm.AllTimePremiumSpent + mm.AllTimeTokensUsed
                      + mm.BasicChestClickedAmt + mm.RareChestClickedAmt
                      + static_cast<float>(platform.RandomBetween(1e12, 1e13));
    mm.ResetUniqueFileIDNextLoad = false;
}

bool EventHandler::FreshGameChecks() {
    mm.TimeofNewGame = std::max(mm.TimeofNewGame, EarliestNewGame);
    if (mm.PlayerLevel != 0 || mm.HardResetsDone != 0 || mm.TimeWarpsDone != 0) return false;

    // A new game has nothing to mend, now or at a later start. It only takes the option that the last step brought.
    if (!mm.v08213a) mm.Proj_IBB = true;
    // These come after the test of v08213a above: set first, they would make it fail, and a new
    // game would never get Proj_IBB.
    mm.v08200 = mm.v08207CrystalCostRefundCheck = mm.v08209 = mm.v08209a = mm.v08211 = true;
    mm.v08212c = mm.v08212m = mm.v08212o = mm.v08213 = mm.v08213a = true;
    return true;
}

void EventHandler::StartResetCooldownsTrigger() {
    mm.MBC->RCDs.Start([this] { CutCooldownsShort(); });
}

void EventHandler::StopResetCooldownsTrigger() {
    mm.MBC->RCDs.Stop();
}

// A wait already shorter, or already over, stays as it is.
void EventHandler::CutCooldownsShort() {
    mm.SGS->ShowGeneralMessage("Timers Reset!", 0.4s);
    for (int* countdown : {&mm.TaskCountdown, &mm.BasicChestCountdown, &mm.RareChestCountdown, &mm.EpicChestCountdown,
                           &mm.SupplyBotCooldownLeftAmt, &mm.BBBotTimeLeftAmt})
        *countdown = std::min(*countdown, CutCooldown);
    mm.AdMan->SetSupplyBBBotTimerTickTexts();
}

void EventHandler::BonusGiftFunction() {
    if (mm.GotSpecialBonusGift) return;
    mm.Premium += GiftCrystals;
    mm.AllTimePremiumGained += GiftCrystals;
    mm.Tokens += GiftTokens;
    mm.AllTimeTokensGained += GiftTokens;
    mm.GotSpecialBonusGift = true;
}

}  // namespace orvak
