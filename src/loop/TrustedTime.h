#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/Manager.h"

namespace orvak {

// The game's own "now": the device clock, or the time service's if that is later, so that setting the clock back gains
// nothing. With no service in the settings it is the device clock, known at once, and nothing is sent.
class TrustedTime : public Manager {
public:
    explicit TrustedTime(MM& mm);

    // As of the last second's tick. Whatever depends on the date waits while it is unknown.
    DateTime CurrentTime;
    std::int64_t UnixNow() const;
    bool CurrentTimeUnknown() const { return !TimeSet || UnixNow() < 1; }

    bool IsOffline = false;
    bool AirplaneModeIsOn = false;
    // A service is set to ask the time of, the only thing the game is ever connected to for it.
    bool HasTimeService() const { return !serviceAddress.empty(); }
    // The service has had its say since the time was last asked afresh: it answered, or asking it failed.
    bool ServiceHasSpoken() const { return spoken; }
    bool ConnectionOFF() const { return CurrentTimeUnknown() || IsOffline || AirplaneModeIsOn; }

    void CheckEverything();
    void CountSecond();
    void CheckAirPlaneMethodNew();

protected:
    // After a sleep, nothing that was known of the time holds.
    void AskAfresh();

private:
    void Start() override { CheckEverything(); }
    void CheckAndroidTimeSettings();

    void SimpleTimeGetter(bool force);
    void SetTimeFromDevice();
    void CheckForCurrentTimeSet();
    Routine FetchTime();
    Routine CheckInternetConnection();
    Routine Get(std::string address, std::optional<std::string>& body);

    const std::string serviceAddress, probeAddress;
    std::chrono::seconds SecondsInFocus{};  // since the service last answered
    bool TimeSet = false;
    bool spoken = false;
    RoutineHandle fetch;  // it includes the rest after a request
};

}  // namespace orvak
