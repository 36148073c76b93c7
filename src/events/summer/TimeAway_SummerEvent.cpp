#include "events/summer/TimeAway_SummerEvent.h"

#include "core/MM.h"
#include "events/EventManager.h"
#include "events/summer/Missions_SummerEvent.h"
#include "events/summer/OfflinePanel_SummerEvent.h"
#include "events/summer/UnlockHandler_SummerEvent.h"
#include "save/SaveSystem.h"

namespace orvak {

TimeAway_SummerEvent::TimeAway_SummerEvent(Cruise& cruise) : CruiseComponent(cruise) {
    cruise.TimeAway = this;
    cruise.hooks.Start.Add(CruiseStart::AwayTime, [this] { OfflineCalc(); });
}

void TimeAway_SummerEvent::OfflineCalc() {
    if (!cruise.Unlocks || !cruise.Unlocks->offlineIncomeUnlocked()) {
        mm.EventMan->awayTimeInSec = 0;
        return;
    }
    running = true;
    Run(OfflineRoutine());
}

// Nothing lands until every sum is done, and then all of it with the clearing of the clocks: a visit left midway
// pays nothing of the time away, which the next boarding pays whole, and nothing twice.
Routine TimeAway_SummerEvent::OfflineRoutine() {
    const Calculations_SummerEvent& calc = cruise.Calc;
    Calculations_SummerEvent::OfflineTally tally = calc.StartOffline(
        Calculations_SummerEvent::AwayTime(mm.EventMan->awayTimeInSec, mm.timeInMainScene, mm.timeInEvent));
    // The cruise's own tick may run between the slices.
    for (calc.ContinueOffline(tally); !tally.Done(); calc.ContinueOffline(tally)) co_await NextFrame();

    const Calculations_SummerEvent::OfflineResult& result = tally.result;
    SummerEventState& state = cruise.state;
    const BD sun(result.offlineSunOutput), plinkies(result.offlinePlinkies);
    state.sunOutput_SummerEvent_Current += sun;
    state.sunOutput_SummerEvent_AllTime += sun;
    state.plinkies_SummerEvent += plinkies;
    state.plinkies_SummerEvent_AllTime += plinkies;
    state.stars_SummerEvent += result.offlineStars;
    state.stars_SummerEvent_AllTime += result.offlineStars;
    mm.EventMan->awayTimeInSec = 0;
    mm.timeInMainScene = 0;
    mm.timeInEvent = 0;
    cruise.hooks.SunOutputChanged();

    if (cruise.Offline) {
        cruise.Offline->OpenOfflinePanel();
        cruise.Offline->SetOfflinePanel(result.awayTimeInSec, result.offlinePlinkies, result.offlineStars,
                                        result.offlineSunOutput, result.lessThanAMinute);
    }
    // Stars earned away aren't the stars mission's: that counts the reviews written aboard.
    if (cruise.Missions)
        cruise.Missions->UpdateMissionProgress(MissionType_SummerEvent::getOfflineIncome, BD(result.awayTimeInSec),
                                               true);
    running = false;
    (void)mm.SS->SaveGame(true);
}

}  // namespace orvak
