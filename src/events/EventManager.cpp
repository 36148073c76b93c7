#include "events/EventManager.h"

#include "engine/Platform.h"
#include "engine/Scene.h"
#include "loop/OfflineIncome.h"

namespace orvak {

EventManager::EventManager(MM& mm, const EventsTuning& tuning) : Manager(mm), tuning(tuning) {}

void EventManager::CheckEvents() {
    checkedOn = LocalDate();
    const bool summerAsked = mm.MainScene.GetPlatform().Setting("event") == "summer";
    summerEventActive = summerAsked || (tuning.SummerCruiseOnCalendar && serverSummer.value_or(SummerByCalendar()));
    augustEventActive = halloweenEventActive = christmasEventActive = false;

    const int on = summerEventActive + augustEventActive + halloweenEventActive + christmasEventActive;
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
    const DateTime local = mm.OI->CurrentTime + mm.MainScene.GetPlatform().Device().ZoneOffset;
    return std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(local));
}

bool EventManager::SummerByCalendar() const {
    const auto today = LocalDate();
    if (!today) return false;
    const std::chrono::month_day day = today->month() / today->day();
    return tuning.SummerFrom <= tuning.SummerTo ? tuning.SummerFrom <= day && day <= tuning.SummerTo
                                                : tuning.SummerFrom <= day || day <= tuning.SummerTo;
}

}  // namespace orvak
