/*
 * Checks calendar dates from year 1 to 9999, their text form, and a clock that can be set by hand.
 * Most tests go through At, which turns fixed "MM/dd/yyyy HH:mm:ss" text into a DateTime, then do
 * arithmetic and compare the printed result. The clock's override is global state, so the test
 * that sets it also takes it away.
 */
#include "engine/core/DateTime.h"
#include "engine/core/Clock.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Text that does not parse fails the test but still yields a default date, so the remaining checks
// run.
DateTime At(std::string_view text)
{
    auto parsed = DateTime::Parse(text);
    EXPECT_TRUE(parsed) << text;
    return parsed.value_or(DateTime());
}

} // namespace

TEST(DateTime, YearOneParsesPrintsAndSubtracts)
{
    const DateTime first = At("01/01/0001 00:00:00");
    EXPECT_EQ(first, DateTime::Min());
    EXPECT_EQ(first.Seconds(), 0);
    EXPECT_EQ(first.ToString(), "01/01/0001 00:00:00");
    EXPECT_EQ(first.DayOfWeek(), DayOfWeek::Monday);

    // Minutes since the earliest date overflow 32 bits and a nanosecond clock alike.
    const DateTime now = At("06/15/2026 10:00:00");
    const TimeSpan since = now - first;
    // 739,781 whole days of 86,400 s, plus 36,000 s for ten o'clock.
    EXPECT_EQ(since.Seconds(), 63917114400);
    EXPECT_DOUBLE_EQ(since.TotalMinutes(), 1065285240.0);
    EXPECT_EQ(first + since, now);
}

TEST(DateTime, PartsAcrossMonthAndYearEnds)
{
    struct Case {
        const char* start;
        int64_t addSeconds;
        const char* expect;
        DayOfWeek day;
    };
    const Case cases[] = {
        {"01/31/2026 23:59:59", 1, "02/01/2026 00:00:00", DayOfWeek::Sunday},
        {"02/28/2024 12:00:00", 86400, "02/29/2024 12:00:00", DayOfWeek::Thursday},
        {"02/28/2100 12:00:00", 86400, "03/01/2100 12:00:00", DayOfWeek::Monday},  // 2100 is no leap year
        {"02/28/2000 00:00:00", 86400, "02/29/2000 00:00:00", DayOfWeek::Tuesday}, // 2000 is one
        {"12/31/2025 23:00:00", 3600, "01/01/2026 00:00:00", DayOfWeek::Thursday},
        {"03/01/2026 00:00:00", -1, "02/28/2026 23:59:59", DayOfWeek::Saturday},
        {"12/31/0001 23:59:59", 1, "01/01/0002 00:00:00", DayOfWeek::Tuesday},
    };
    // Each result is checked three ways: printed, by weekday, and parsed back from the expected
    // text, so printing and parsing cannot drift apart.
    for (const Case& c : cases) {
        const DateTime t = At(c.start).AddSeconds(c.addSeconds);
        EXPECT_EQ(t.ToString(), c.expect) << c.start;
        EXPECT_EQ(t.DayOfWeek(), c.day) << c.expect;
        EXPECT_EQ(At(c.expect), t);
    }
    const DateTime leap = At("12/31/2024 18:30:05");
    EXPECT_EQ(leap.Year(), 2024);
    EXPECT_EQ(leap.Month(), 12);
    EXPECT_EQ(leap.Day(), 31);
    EXPECT_EQ(leap.Hour(), 18);
    EXPECT_EQ(leap.Minute(), 30);
    EXPECT_EQ(leap.Second(), 5);
    EXPECT_EQ(leap.DayOfYear(), 366);
    EXPECT_EQ(leap.Date().ToString(), "12/31/2024 00:00:00");
    // 2024 has 366 days, so going back that many lands on the same date a year earlier.
    EXPECT_EQ(leap.AddDays(-366).ToString(), "12/31/2023 18:30:05");
}

TEST(DateTime, ParseIsStrict)
{
    // Refused are missing zeros or seconds, stray spaces, other separators, year 0, hour 24, and
    // days the month does not have in that year.
    for (const char* bad : {"6/15/2026 10:00:00", "06/15/2026 10:00", "06/15/2026 10:00:00 ", " 06/15/2026 10:00:00",
                            "13/01/2026 00:00:00", "02/29/2026 00:00:00", "04/31/2026 00:00:00", "06/15/2026 24:00:00",
                            "06/15/2026 10:60:00", "06/15/0000 10:00:00", "06-15-2026 10:00:00", "06/15/2026T10:00:00",
                            "0a/15/2026 10:00:00", ""})
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    EXPECT_TRUE(DateTime::Parse("02/29/2024 00:00:00"));
    EXPECT_EQ(DateTime::Max().ToString(), "12/31/9999 23:59:59");
}

TEST(DateTime, UnixSecondsRoundTripThroughLocalTime)
{
    // Only the round trip is compared, so the test needs no particular time zone.
    for (int64_t unix : {int64_t(0), int64_t(1781517600), int64_t(951782400)})
        EXPECT_EQ(DateTime::FromUnixSeconds(unix).ToUnixSeconds(), unix);
}

TEST(Clock, OverrideStartsThereAndSkips)
{
    Clock::Set(At("06/15/2026 10:00:00"));
    EXPECT_EQ(Clock::Now().ToString(), "06/15/2026 10:00:00");
    Clock::Skip(TimeSpan::FromHours(2));
    EXPECT_EQ(Clock::Now().ToString(), "06/15/2026 12:00:00");
    // Back to the device's time, or later tests would still see the date set here.
    Clock::UseDevice();
    EXPECT_GT(Clock::Now().Year(), 2000);
}
