/*
 * Writes a moment as ISO text in UTC and reads such text back. Reading goes from left to right: a
 * fixed shape for date and time, then a fraction if there is one, then the offset, which has to
 * account for all that is left. What doesn't fit gives no value, and nothing is thrown.
 */
#include "save/document/IsoDate.h"

#include <algorithm>

#include <fmt/format.h>

namespace orvak::document {
namespace {

using namespace std::chrono;

bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

// Whether the text is the shape with a digit for every '0'.
bool Fits(std::string_view text, std::string_view shape) {
    // The lengths are compared too, so a text that is cut short or runs on does not fit.
    return std::ranges::equal(text, shape,
                              [](char is, char should) { return should == '0' ? IsDigit(is) : is == should; });
}

int NumberAt(std::string_view text, std::size_t start, std::size_t digits) {
    int number = 0;
    for (char digit : text.substr(start, digits)) number = number * 10 + (digit - '0');
    return number;
}

std::optional<minutes> OffsetIn(std::string_view text) {
    if (text.empty() || text == "Z") return 0min;
    if (!Fits(text, "+00:00") && !Fits(text, "-00:00")) return std::nullopt;
    const minutes offset = hours(NumberAt(text, 1, 2)) + minutes(NumberAt(text, 4, 2));
    return text[0] == '-' ? -offset : offset;
}

}  // namespace

std::string ToIsoDate(DateTime time) {
    const sys_days midnight = floor<days>(time);
    const year_month_day date = midnight;
    const hh_mm_ss clock(time - midnight);
    std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}", int{date.year()},
                                   unsigned{date.month()}, unsigned{date.day()}, clock.hours().count(),
                                   clock.minutes().count(), clock.seconds().count(), clock.subseconds().count());
    while (text.back() == '0') text.pop_back();
    // Whole seconds end in ".000". The loop stops at the point, so the zeros of the seconds
    // themselves stay, and the point goes here.
    if (text.back() == '.') text.pop_back();
    return text + 'Z';
}

std::optional<DateTime> FromIsoDate(std::string_view text) {
    constexpr std::string_view Shape = "0000-00-00T00:00:00";
    if (!Fits(text.substr(0, Shape.size()), Shape)) return std::nullopt;
    const year_month_day date = year(NumberAt(text, 0, 4)) / NumberAt(text, 5, 2) / NumberAt(text, 8, 2);
    const hours hour(NumberAt(text, 11, 2));
    const minutes minute(NumberAt(text, 14, 2));
    const seconds second(NumberAt(text, 17, 2));
    // Digits alone would let 30 February through, which sys_days turns into a day in March.
    if (!date.ok() || hour >= 24h || minute >= 60min || second >= 60s) return std::nullopt;

    // The fraction is then added digit by digit: ".25" adds 200 ms and 50 ms. From the fourth
    // digit on the place is 0 ms, so more digits add nothing but are still taken off, which leaves
    // the offset in front.
    DateTime time = sys_days(date) + hour + minute + second;
    text.remove_prefix(Shape.size());
    if (text.starts_with('.')) {
        text.remove_prefix(1);
        for (milliseconds place = 100ms; !text.empty() && IsDigit(text[0]); place /= 10, text.remove_prefix(1))
            time += place * (text[0] - '0');
    }
    const auto offset = OffsetIn(text);
    if (!offset) return std::nullopt;
    // The text gives the local time, so the offset comes off: 17:05 at +02:00 is 15:05 UTC.
    return time - *offset;
}

}  // namespace orvak::document
