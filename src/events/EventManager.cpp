#include "events/EventManager.h"

#include "engine/Platform.h"
#include "engine/Scene.h"
#include "loop/OfflineIncome.h"
#include "shops/DayClock.h"

namespace orvak {

EventManager::EventManager(MM& mm, const EventsTuning& tuning) : Manager(mm), tuning(tuning) {}

void EventManager::CheckEvents() {
    checkedOn = LocalDate();
    const std::string asked = mm.MainScene.GetPlatform().Setting("event");
    summerEventActive =
        asked == "summer" || (tuning.SummerCruiseOnCalendar && serverSummer.value_or(SummerByCalendar()));
    christmasEventActive =
        asked == "december" || (tuning.PresentHuntOnCalendar && Within(tuning.HuntFrom, tuning.HuntTo));
    christmasEventAnnounced =
        !christmasEventActive && tuning.PresentHuntOnCalendar && Within(tuning.HuntAnnounced, tuning.HuntTo);
    augustEventActive = halloweenEventActive = false;

    // Only the events that take the player aboard a scene of their own rule one another out. The hunt hides its
    // presents in the station's own screens, and keeps its season beside any of them: a cruise asked for over the new
    // year would otherwise put out both.
    const int on = summerEventActive + augustEventActive + halloweenEventActive;
    if (on > 1) {
        summerEventActive = augustEventActive = halloweenEventActive = christmasEventActive = false;
        mm.MainScene.GetPlatform().Log("More than 1 event is active in the cloud!, all events disabled!");
    }
}

void EventManager::SummerCruiseRecord(bool isEventActive) {
    serverSummer = isEventActive;
    CheckEvents();
}

void EventManager::CheckForNewDay() {
    if (LocalDate() != checkedOn) CheckEvents();
}

std::optional<std::chrono::year_month_day> EventManager::LocalDate() const {
    if (mm.OI->CurrentTimeUnknown()) return std::nullopt;
    const DateTime local = OnGameDay(mm) + mm.MainScene.GetPlatform().Device().ZoneOffset;
    return std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(local));
}

std::optional<std::chrono::year> EventManager::CruiseYear() const {
    const auto today = LocalDate();
    if (!today) return std::nullopt;
    return today->year();
}

bool EventManager::SummerByCalendar() const {
    return Within(tuning.SummerFrom, tuning.SummerTo);
}

// A span may run over the new year.
bool EventManager::Within(std::chrono::month_day from, std::chrono::month_day to) const {
    const auto today = LocalDate();
    if (!today) return false;
    const std::chrono::month_day day = today->month() / today->day();
    return from <= to ? from <= day && day <= to : from <= day || day <= to;
}

std::optional<std::chrono::year> EventManager::HuntYear() const {
    if (mm.OI->CurrentTimeUnknown()) return std::nullopt;
    return HuntYearAt(OnGameDay(mm));
}

std::chrono::year EventManager::HuntYearAt(DateTime moment) const {
    const DateTime local = moment + mm.MainScene.GetPlatform().Device().ZoneOffset;
    const std::chrono::year_month_day today(std::chrono::floor<std::chrono::days>(local));
    // Its days in the new year belong to the December before.
    const bool autumn = today.month() / today.day() >= tuning.HuntAnnounced;
    return autumn ? today.year() : today.year() - std::chrono::years(1);
}

}  // namespace orvak
