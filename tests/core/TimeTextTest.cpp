/*
 * Checks how durations and dates become text and how the replies of time services become dates.
 * Splitting a duration rounds down, a countdown rounds up, and dates are written in UTC. Odd input
 * has set results too: NaN counts as zero, extreme dates are clamped, and unreadable text gives no
 * date.
 */
#include <climits>
#include <cmath>

#include <gtest/gtest.h>

#include "core/TimeText.h"

namespace orvak {
namespace {

constexpr DateTime MayDay = std::chrono::sys_days(2024y / 5 / 1) + 12h + 34min + 56s;

TEST(TimeText, SplitsSecondsRoundingDown) {
    EXPECT_EQ(ConvertSecondsToTimeFormat(59.9s), "00:00:59");
    EXPECT_EQ(ConvertSecondsToTimeFormat(360'061s), "100:01:01");
    // Hours and minutes are each floored, so -5 / 3600 and -5 / 60 both give -1, while the seconds
    // keep the remainder -5.
    EXPECT_EQ(ConvertSecondsToTimeFormat(-5s), "-01:-01:-05");
    EXPECT_EQ(ConvertSecondsToTimeFormat(Seconds(NAN)), "00:00:00");
    EXPECT_EQ(GetHoursMinutesSecondsFromSeconds(3725.5s), (HoursMinutesSeconds{1, 2, 5}));
    EXPECT_EQ(GetHoursMinutesSecondsFromSeconds(-5s), (HoursMinutesSeconds{-1, 0, -5}));
    EXPECT_EQ(GetHoursMinutesSecondsFromSeconds(Seconds(INFINITY)), (HoursMinutesSeconds{INT_MAX, 0, 0}));
}

TEST(TimeText, WritesCountdowns) {
    EXPECT_EQ(CountdownText(329s), "5:29");
    EXPECT_EQ(CountdownText(59.2s), "1:00") << "a part of a second still to wait is one";
    EXPECT_EQ(CountdownText(3600s), "1:00:00");
    EXPECT_EQ(CountdownText(90'061s), "25:01:01");
    EXPECT_EQ(CountdownText(-5s), "0:00");
    EXPECT_EQ(CountdownText(Seconds(NAN)), "0:00");
}

TEST(TimeText, WritesSortableDates) {
    EXPECT_EQ(FormatDateTime(MayDay + 999ms), "2024-05-01 12:34:56Z");
    // A millisecond before 1970 has to floor to the second before; cutting toward zero would give
    // 1970-01-01.
    EXPECT_EQ(FormatDateTime(DateTime(-1ms)), "1969-12-31 23:59:59Z");
    EXPECT_EQ(FormatDateTime(DateTime::min()), "0001-01-01 00:00:00Z");
    EXPECT_EQ(FormatDateTime(DateTime::max()), "9999-12-31 23:59:59Z");
}

TEST(TimeText, ReadsWhatTimeServicesSend) {
    // An offset is taken off to reach UTC: 14:34:56+02:00 is 12:34:56, and 23:04:56-1330 runs past
    // midnight into May 1. Without one, the time is read as UTC.
    for (const char* text :
         {"2024-05-01T12:34:56Z", " 2024-05-01 12:34:56\r\n", "2024-05-01 12:34:56Z", "2024-05-01T14:34:56+02:00\n",
          "2024-04-30T23:04:56-1330", "2024-05-01 13:34:56 +01", "Wed, 01 May 2024 12:34:56 GMT",
          "01 May 2024 14:34:56 +0200", "2024-05-01, and the time is 12:34:56 sharp"}) {
        EXPECT_EQ(ParseDateTime(text), MayDay) << text;
    }
    EXPECT_EQ(ParseDateTime("2024-05-01T12:34:56.7891234Z"), MayDay + 789ms);
    EXPECT_EQ(ParseDateTime("2024-05-01T12:34Z"), MayDay - 56s);
}

TEST(TimeText, RefusesATextWithoutARealDateAndTime) {
    // 2023 has no February 29, hour 24 and year 0 are out of range, and a date without a time is
    // not taken as midnight.
    for (const char* text : {"", " ", "12:34:56", "2024-05-01", "2024-05-01T", "2023-02-29 12:34:56",
                             "2024-05-01 24:00:00", "0000-01-01 00:00:00", "Wed, 01 Mai 2024 12:34:56 GMT",
                             "Wed, 01 May 2024", "<html>2024-05-01 12:34:56</html>"}) {
        EXPECT_FALSE(ParseDateTime(text)) << text;
    }
}

}  // namespace
}  // namespace orvak
