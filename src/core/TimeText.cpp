/*
 * Writes lengths of time and moments as text, and reads moments back. The writers round or clamp a
 * value first and then split it into units. ParseDateTime trims its text and lets a DateReader
 * take pieces off the front, trying the ISO form, then the HTTP form, then an ISO date with a
 * separate time. A reader remembers any failure and reads on, so its result counts only once
 * Failed or ReadAll has been asked.
 */
#include "core/TimeText.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "engine/Saturate.h"

namespace orvak {
namespace {

using namespace std::chrono;

// The order matters: MonthName takes a name's index plus one as the month's number.
constexpr std::array<std::string_view, 12> MonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

int FloorToInt(double value) {
    return Saturate<int>(std::floor(value));
}

std::string TwoDigits(int value) {
    // The sign counts towards the width, so a negative number needs three places: -5 becomes
    // "-05", and 5 becomes "05".
    return fmt::format("{:0{}}", value, value < 0 ? 3 : 2);
}

// Reads the pieces of a date off the front of a text. A piece that isn't there fails the whole reading.
class DateReader {
public:
    explicit DateReader(std::string_view text) : rest(text) {}

    bool Failed() const { return failed; }
    bool ReadAll() const { return !failed && rest.empty(); }

    // "2024-05-01T12:34:56.7+02:00"; the seconds and the zone are optional.
    DateTime Iso() {
        const sys_days date = IsoDate();
        Require(Skip("T") || Skip(" "));
        milliseconds time = HourAndMinute();
        if (Skip(":")) {
            time += seconds(Number(2, 59));
            if (Skip(".") || Skip(",")) time += Fraction();
        }
        // Local time less its offset is UTC: 12:34 at +02:00 becomes 10:34.
        return date + time - Offset();
    }

    // "Wed, 01 May 2024 12:34:56 GMT"; the weekday is optional.
    DateTime Http() {
        // Any three characters before the comma pass as a weekday; they are dropped with the comma
        // and the blank, five in all, and not compared with the date.
        if (rest.find(", ") == 3) rest.remove_prefix(5);
        const int d = Number(2, 31);
        Require(Skip(" "));
        const int m = MonthName();
        Require(Skip(" "));
        const sys_days date = Date(Number(4, 9999), m, d);
        Require(Skip(" "));
        const seconds time = TimeOfDay();
        return date + time - Offset();
    }

    sys_days IsoDate() {
        const int y = Number(4, 9999);
        Require(Skip("-"));
        const int m = Number(2, 12);
        Require(Skip("-"));
        return Date(y, m, Number(2, 31));
    }

    seconds TimeOfDay() {
        const minutes time = HourAndMinute();
        Require(Skip(":"));
        return time + seconds(Number(2, 59));
    }

private:
    // A failure sticks: no later piece that reads well can clear it.
    void Require(bool condition) { failed |= !condition; }
    bool AtDigit() const { return !rest.empty() && rest[0] >= '0' && rest[0] <= '9'; }

    bool Skip(std::string_view word) {
        if (!rest.starts_with(word)) return false;
        rest.remove_prefix(word.size());
        return true;
    }

    // Takes exactly `digits` digits. With two asked for, "5:" fails for want of a digit and "75"
    // fails if the largest is 59, while a third digit stays in the text for the next piece.
    int Number(int digits, int largest) {
        int number = 0;
        for (; digits > 0 && AtDigit(); --digits, rest.remove_prefix(1)) number = number * 10 + (rest[0] - '0');
        Require(digits == 0 && number <= largest);
        return number;
    }

    int MonthName() {
        for (int i = 0; i < std::ssize(MonthNames); ++i) {
            if (Skip(MonthNames[i])) return i + 1;
        }
        // No month has the number 0, so Date fails on it.
        return 0;
    }

    sys_days Date(int y, int m, int d) {
        const year_month_day date = year(y) / m / d;
        Require(y > 0 && date.ok());
        // A date such as 30 February has no dependable day count, so a failed reading gives the
        // epoch instead.
        return failed ? sys_days() : sys_days(date);
    }

    minutes HourAndMinute() {
        const hours hour(Number(2, 23));
        Require(Skip(":"));
        return hour + minutes(Number(2, 59));
    }

    milliseconds Fraction() {
        milliseconds fraction{};
        // The place goes from 100 ms to 10, 1 and then 0 by whole division, so ".7" is 700 ms, and
        // digits after the third are read but add nothing.
        for (milliseconds place = 100ms; AtDigit(); place /= 10) fraction += Number(1, 9) * place;
        return fraction;
    }

    // Nothing, "Z", "GMT", "UTC", "+02", "+0200" or "+02:00".
    minutes Offset() {
        Skip(" ");
        if (rest.empty() || Skip("Z") || Skip("GMT") || Skip("UTC")) return {};
        // The sign is kept apart until the minutes are in, so that it covers both parts: "-03:30"
        // is -210 minutes, not -150. Text that has neither a sign nor a zone name fails.
        const bool west = Skip("-");
        Require(west || Skip("+"));
        minutes offset = hours(Number(2, 14));
        if (Skip(":") || AtDigit()) offset += minutes(Number(2, 59));
        return west ? -offset : offset;
    }

    std::string_view rest;
    bool failed = false;
};

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    // In a text of blanks alone the search finds nothing and gives npos, which min cuts to the
    // text's size. The last search then gives npos too, and adding 1 wraps it to 0, so the result
    // is empty.
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

// From the first "dd:dd:dd" on; empty if there is none.
std::string_view FromFirstTime(std::string_view text) {
    constexpr std::string_view Shape = "dd:dd:dd";
    const auto fits = [](char c, char shape) { return shape == 'd' ? c >= '0' && c <= '9' : c == shape; };
    // When nothing fits, the search gives the end of the text, and the view from there is empty.
    return {std::ranges::search(text, Shape, fits).begin(), text.end()};
}

}  // namespace

HoursMinutesSeconds GetHoursMinutesSecondsFromSeconds(Seconds time) {
    const int withinHour = FloorToInt(std::fmod(time.count(), 3600));
    return {FloorToInt(time.count() / 3600), withinHour / 60, withinHour % 60};
}

std::string ConvertSecondsToTimeFormat(Seconds time) {
    const double total = time.count();
    return fmt::format("{}:{}:{}", TwoDigits(FloorToInt(total / 3600)),
                       TwoDigits(FloorToInt(std::fmod(total, 3600) / 60)), TwoDigits(FloorToInt(std::fmod(total, 60))));
}

std::string CountdownText(Seconds left) {
    // Rounded up, 59.2 seconds shows as "1:00". Infinity and NaN become 0, and the clamp comes
    // before the cast because a double too large for the integer has no defined result.
    const double total = std::isfinite(left.count()) ? std::clamp(std::ceil(left.count()), 0.0, 1e9) : 0;
    const auto seconds = static_cast<long long>(total);
    if (seconds < 3600) return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
    return fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string SpanText(std::int64_t seconds) {
    constexpr std::int64_t Day = 86'400, Hour = 3'600, Minute = 60;
    if (seconds >= 9'999 * Day) return "-- : -- : --";
    if (seconds < 0) seconds = 0;
    return fmt::format("{}d : {}h : {}m", seconds / Day, seconds % Day / Hour, seconds % Hour / Minute);
}

std::string FormatDateTime(DateTime moment) {
    // The last moment allowed is a millisecond before the year 10000, which keeps the year to four
    // digits.
    moment = std::clamp<DateTime>(moment, sys_days(1y / January / 1), sys_days(10000y / January / 1) - 1ms);
    // Floor goes to the earlier midnight even before 1970, where plain truncation would go to the
    // later one and make the time of day negative.
    const sys_days midnight = floor<days>(moment);
    const year_month_day date(midnight);
    return fmt::format("{:04}-{:02}-{:02} {}Z", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()), ConvertSecondsToTimeFormat(moment - midnight));
}

std::string FormatShortDate(DateTime moment) {
    return fmt::format("{:%b-%d-%Y}", fmt::gmtime(moment.time_since_epoch() / 1s));
}

std::string FormatLongDateTime(DateTime moment) {
    return fmt::format("{:%A, %d %B %Y %H:%M} UTC", fmt::gmtime(moment.time_since_epoch() / 1s));
}

std::string FormatTimeOfDay(DateTime moment) {
    return fmt::format("{:%H:%M}", fmt::gmtime(moment.time_since_epoch() / 1s));
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
    text = Trimmed(text);
    // Each form starts with a fresh reader, since a failed one has already taken part of the text.
    // Anything left over also rejects a form.
    for (const auto form : {&DateReader::Iso, &DateReader::Http}) {
        DateReader reader(text);
        const DateTime moment = (reader.*form)();
        if (reader.ReadAll()) return moment;
    }

    // One reader takes the date from the front and the other starts at the first hh:mm:ss. Only
    // Failed is asked here, so words between and after them do no harm.
    DateReader date(text);
    DateReader time(FromFirstTime(text));
    const DateTime moment = date.IsoDate() + time.TimeOfDay();
    if (date.Failed() || time.Failed()) return {};
    return moment;
}

}  // namespace orvak
