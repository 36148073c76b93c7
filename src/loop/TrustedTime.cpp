/*
 * Keeps the game's current time as the later of the device clock and, where a service is set, its
 * last answer carried forward by counted seconds. The start without a service, each counted second
 * and AskAfresh lead to SimpleTimeGetter, which reads the device and may start a request.
 * CheckForCurrentTimeSet then picks the time, and does so again when a request ends. The fetch
 * routine includes a rest after each request, and that rest paces the requests.
 */
#include "loop/TrustedTime.h"

#include <algorithm>

#include "core/TimeText.h"
#include "engine/Platform.h"
#include "save/SaveSystem.h"

namespace orvak {
namespace {

using namespace std::chrono;

// A clock that shows an earlier year has lost its battery.
constexpr year CurrentYear{2024};

// The rest after a request: long once the time is known and the device is online, short while it
// isn't, so that a returning connection is soon noticed.
constexpr Seconds RestOnline = 20s, RestOffline = 1s;

// Moves a reading from before CurrentYear into that year, keeping month, day and time: 5 March
// 2019, 14:00 becomes 5 March 2024, 14:00. A day which that year lacks, as 29 February may be,
// becomes the month's last.
DateTime InCurrentYearAtLeast(DateTime reading) {
    const sys_days day = floor<days>(reading);
    const year_month_day date{day};
    if (date.year() >= CurrentYear) return reading;
    const year_month_day moved = CurrentYear / date.month() / date.day();
    return (moved.ok() ? sys_days(moved) : sys_days(CurrentYear / date.month() / last)) + (reading - day);
}

}  // namespace

TrustedTime::TrustedTime(MM& mm)
    : Manager(mm), serviceAddress(platform.Setting("time/service")), probeAddress(platform.Setting("time/probe")) {}

std::int64_t TrustedTime::UnixNow() const {
    // A time never set is the epoch and gives 0, which CurrentTimeUnknown counts as unknown.
    return floor<seconds>(CurrentTime).time_since_epoch().count();
}

// With a service, the time stays unknown until the first counted second asks for it. Without one,
// the service's time is cleared, so the device clock decides at once.
void TrustedTime::CheckEverything() {
    CheckAndroidTimeSettings();
    if (HasTimeService()) return;
    mm.TimeFromAPI = {};
    SimpleTimeGetter(false);
}

void TrustedTime::CheckAndroidTimeSettings() {
    const DeviceFacts device = platform.Device();
    if (device.IsHandheld) mm.DeviceModel = device.Model;
    // False for every family on a machine that isn't handheld, so notPixel comes out true there.
    const auto is = [&](std::string_view family) { return device.IsHandheld && device.Model.starts_with(family); };
    mm.DeviceIsPixel6orMotoG = is("Google Pixel 6") || is("motorola moto g");
    mm.DeviceIsS23 = is("samsung SM-S91");
    mm.SS->notPixel = !is("Google Pixel");
}

void TrustedTime::CheckAirPlaneMethodNew() {
    AirplaneModeIsOn = platform.Device().AirplaneMode;
    // Can only set IsOffline. An answer from the service or the probe clears it.
    IsOffline |= AirplaneModeIsOn;
}

void TrustedTime::CountSecond() {
    ++SecondsInFocus;
    SimpleTimeGetter(false);
}

void TrustedTime::AskAfresh() {
    SecondsInFocus = 0s;
    TimeSet = false;
    spoken = false;
    SimpleTimeGetter(true);
}

void TrustedTime::SimpleTimeGetter(bool force) {
    SetTimeFromDevice();
    // Unforced, a request waits for the last one's rest to end and for airplane mode to be off.
    // Forced, it replaces whatever is running.
    if (HasTimeService() && (force || !(fetch.IsRunning() || AirplaneModeIsOn))) {
        fetch.Stop();
        fetch = Run(FetchTime());

        // The service has until the next tick to be the first to tell the time.
        if (!TimeSet) {
            // TimeSet stays false, so the time still counts as unknown. If the service is silent
            // by the next tick, the running fetch leads past this block and the device clock is
            // accepted.
            CurrentTime = mm.TimeFromDevice;
            return;
        }
    }
    CheckForCurrentTimeSet();
}

void TrustedTime::SetTimeFromDevice() {
    mm.TimeFromDevice = InCurrentYearAtLeast(platform.DeviceTime());
}

void TrustedTime::CheckForCurrentTimeSet() {
    // With the device at 12:00:00 and an answer of 12:04:50 fifteen seconds ago, the time is
    // 12:05:05. A cleared answer lies near the epoch and loses to the device.
    CurrentTime = std::max<DateTime>(mm.TimeFromDevice, mm.TimeFromAPI + SecondsInFocus);
    TimeSet = true;
}

Routine TrustedTime::FetchTime() {
    std::optional<std::string> body;
    co_await Get(serviceAddress, body);
    spoken = true;

    // A failed request and a reply that can't be read as a time end up in the same branch.
    if (const std::optional<DateTime> time = ParseDateTime(body.value_or(""))) {
        mm.TimeFromAPI = InCurrentYearAtLeast(*time);
        SecondsInFocus = 0s;
        IsOffline = false;
    } else {
        mm.TimeFromAPI = {};
        SetTimeFromDevice();
        CheckAirPlaneMethodNew();
        // Not awaited, so the rest below may be chosen before the probe has answered.
        Run(CheckInternetConnection());
    }
    CheckForCurrentTimeSet();
    co_await Wait(ConnectionOFF() ? RestOffline : RestOnline);
}

// Tells a service that is down from a device that is offline.
Routine TrustedTime::CheckInternetConnection() {
    // With no probe address the body stays empty, and the device counts as offline.
    std::optional<std::string> body;
    if (!probeAddress.empty()) co_await Get(probeAddress, body);
    IsOffline = !body;
}

// The reply is picked up in a frame, so that one which comes as the machine wakes can't move the time ahead of the
// resume.
Routine TrustedTime::Get(std::string address, std::optional<std::string>& body) {
    // Shared with the callback, so a reply that comes after this routine was stopped still has
    // somewhere to go.
    const auto reply = std::make_shared<std::optional<Result<HttpReply>>>();
    // The headers ask caches not to answer, as a stored reply would tell an old time.
    HttpRequest request{.Url = std::move(address),
                        .Headers = {{"Cache-Control", "max-age=0, no-cache, no-store"}, {"Pragma", "no-cache"}}};
    platform.Send(std::move(request), [reply](Result<HttpReply> result) { *reply = std::move(result); });
    while (!reply->has_value()) co_await NextFrame();
    if (const Result<HttpReply>& result = **reply; result && result->IsSuccess()) body = result->Body;
}

}  // namespace orvak
