#pragma once

#include "events/summer/CruiseComponent.h"

namespace orvak {

// Not built yet: the daily missions and what they count.
class Missions_SummerEvent : public CruiseComponent {
public:
    explicit Missions_SummerEvent(Cruise& cruise) : CruiseComponent(cruise) { cruise.Missions = this; }

    void InitializeDailyMissions() {}
    void UpdateMissionProgress(MissionType_SummerEvent /*type*/, const BD& /*amount*/, bool /*add*/) {}
};

}  // namespace orvak
