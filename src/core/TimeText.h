#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Time.h"

// Lengths of time and dates, to and from text.

namespace orvak {

struct HoursMinutesSeconds {
    int Hours = 0;
    int Minutes = 0;
    int Seconds = 0;

    bool operator==(const HoursMinutesSeconds&) const = default;
};

// Both round down, and the hours don't stop at a day.
HoursMinutesSeconds GetHoursMinutesSecondsFromSeconds(Seconds time);
// "25:01:01"
std::string ConvertSecondsToTimeFormat(Seconds time);
// A countdown as a player reads it: "5:29" under an hour, "1:05:29" from one on; what is left of a second counts as
// one, and nothing left is "0:00".
std::string CountdownText(Seconds left);

// The time since a reset or an event, in whole days, hours and minutes: "3d : 4h : 5m". From 9,999 days on it is
// "-- : -- : --", and a time before the reset counts as none.
std::string SpanText(std::int64_t seconds);

// The universal sortable form, "2024-01-31 13:45:00Z", held to the years 1 to 9999.
std::string FormatDateTime(DateTime moment);
// "Jan-31-2024" and "Wednesday, 31 January 2024 13:45 UTC".
std::string FormatShortDate(DateTime moment);
std::string FormatLongDateTime(DateTime moment);
// The hour and minute of a moment read on the player's own clock: "13:45".
std::string FormatTimeOfDay(DateTime moment);

// Reads ISO 8601 ("2024-05-01T12:34:56.7+02:00"), an HTTP date ("Wed, 01 May 2024 12:34:56 GMT"), or any text that
// starts with an ISO date and has an hh:mm:ss further on. A time without an offset is UTC. Gives nothing unless the
// text holds both a real date and a real time.
std::optional<DateTime> ParseDateTime(std::string_view text);

}  // namespace orvak
