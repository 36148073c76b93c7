#pragma once

#include "events/summer/Calculations_SummerEvent.h"
#include "events/summer/CruiseHooks.h"

namespace orvak {

struct MM;
class Scene;
class SceneManager_Events;

class SummerEventManager;
class Navigation_SummerEvent;
class UnlockHandler_SummerEvent;
class OfflinePanel_SummerEvent;
class TimeAway_SummerEvent;
class MainUpgrade_SummerEvent;
class Statistics_SummerEvent;
class Particle_SummerEvent;
class GuestHandler_SummerEvent;
class Upgrades_SummerEvent;
class Tutorial_SummerEvent;
class ReviewHandler_SummerEvent;
class Missions_SummerEvent;
class RewardLane_SummerEvent;

// One visit of the summer cruise: what its parts share while its scene stands. The state it plays on is the game's,
// which outlives the visit; the parts reach one another through their slots here, each filled as its part is made and
// null for a part the cruise hasn't got.
struct Cruise {
    Cruise(MM& mm, Scene& stage, const SummerCruiseTuning& tuning);

    MM& mm;
    SummerEventState& state;
    Scene& Stage;
    const SummerCruiseTuning& tuning;
    Calculations_SummerEvent Calc;
    CruiseHooks hooks;
    SceneManager_Events& sceneManager;

    SummerEventManager* Manager = nullptr;
    Navigation_SummerEvent* Navigation = nullptr;
    UnlockHandler_SummerEvent* Unlocks = nullptr;
    OfflinePanel_SummerEvent* Offline = nullptr;
    TimeAway_SummerEvent* TimeAway = nullptr;
    MainUpgrade_SummerEvent* Ship = nullptr;
    Statistics_SummerEvent* Statistics = nullptr;
    Particle_SummerEvent* Sun = nullptr;
    GuestHandler_SummerEvent* Guests = nullptr;
    Upgrades_SummerEvent* Shop = nullptr;
    Tutorial_SummerEvent* Tutorial = nullptr;
    ReviewHandler_SummerEvent* Reviews = nullptr;
    Missions_SummerEvent* Missions = nullptr;
    RewardLane_SummerEvent* Lane = nullptr;
};

}  // namespace orvak
