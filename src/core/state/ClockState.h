#pragma once

#include <cstdint>
#include <string>

#include "core/Family.h"
#include "engine/Time.h"

namespace orvak {

// Time played, time away, and the readings of the two clocks. The int64 times are Unix seconds, 0 for "never".
struct ClockState {
    // Seconds played in focus, and what that count was at the last Simulation Reset and Singularity Event.
    std::int64_t TicksAllTime = 0;
    std::int64_t TicksAtSR = 0;
    std::int64_t TicksAtSE = 0;

    std::int64_t TimeofNewGame = 0;
    std::int64_t TimeofLastSR = 0;
    std::int64_t TimeofLastSE = 0;
    std::int64_t TimeofLastLoop = 0;

    // When the game was saved, by the trusted time.
    DateTime TimeOfSave;
    // Every moment up to here was played or paid as time away, or had passed already when the clock was set back: time
    // away is paid only from here. It moves only forward, by the time that passes, never by the clock's leaps back;
    // never set in a game saved before it came, which is then measured from its time of save.
    DateTime TimeAccountedFor;
    DateTime AccountedUntil() const { return TimeAccountedFor > DateTime{} ? TimeAccountedFor : TimeOfSave; }

    // The last readings of the time service and the device clock, and those of the five starts before, newest first.
    DateTime TimeFromAPI;
    DateTime TimeFromDevice;
    Numbered<DateTime, 1, 5> TimeFromAPIPrevSess;
    Numbered<DateTime, 1, 5> TimeFromDevicePrevSess;

    // Seconds away that were paid: all of them, and those since cloud saves came in.
    double OfflineTimeClaimed_Secs = 0;
    double allTimeOfflineSinceCloudPatch = 0;

    // Device families on which heavy routines are slowed down.
    bool DeviceIsS23 = false;
    bool DeviceIsPixel6orMotoG = false;

    // Not saved.
    std::string DeviceModel;
    // The last Singularity Event and Simulation Reset as text, "2024-01-31 13:45:00Z", for whoever reads the state.
    std::string Tmp_TimeofLastSEToStr, Tmp_TimeofLastSRToStr;
    // The summer cruise's clocks of its time away, since it last reckoned it: seconds of the station's frames, and of
    // the cruise's fixed steps. Not saved: closed, the game counts no time away aboard.
    double timeInMainScene = 0;
    double timeInEvent = 0;

    bool operator==(const ClockState&) const = default;
};

}  // namespace orvak
