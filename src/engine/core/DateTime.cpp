/*
 * Converts between a count of seconds and calendar fields. Reading a date field floors the count
 * to a day number, which CivilFromDays() turns into year, month and day; From() checks its parts
 * and goes the other way through DaysFromCivil(). Parse() ends in From(), so text meets the same
 * range checks. The Unix conversions are the ones that consult the system's time zone.
 */
#include "engine/core/DateTime.h"

#include <ctime>
#include <fmt/format.h>

namespace engine {
namespace {

struct Civil {
    int64_t year;
    int month;
    int day;
};

// Days from 01/01/0001 to a civil date, and back, on the proleptic Gregorian calendar. The calendar repeats every
// 400 years (146097 days); counting years from March puts the leap day at the end of each year.
constexpr int64_t DaysPerEra = 146097;

int64_t DaysFromCivil(int64_t y, int m, int d)
{
    // January and February belong to the year before: 01/15/2024 is counted in 2023.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Months are numbered from March = 0, and (153 * index + 2) / 5 is the days before one. May
    // has index 2: 308 / 5 = 61, which is 31 + 30.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * DaysPerEra + doe - 306; // 306: from 01/03/0000 to 01/01/0001
}

Civil CivilFromDays(int64_t days)
{
    days += 306;
    const int64_t era = (days >= 0 ? days : days - DaysPerEra + 1) / DaysPerEra;
    const int64_t doe = days - era * DaysPerEra;
    // Takes out the leap days before dividing. The last term matters on the final day of an era:
    // for 146096 it gives 145999 / 365 = 399, where 146000 would give year 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int day = int(doy - (153 * mp + 2) / 5 + 1);
    const int month = int(mp < 10 ? mp + 3 : mp - 9);
    return {yoe + era * 400 + (month <= 2), month, day};
}

int64_t FloorDiv(int64_t a, int64_t b)
{
    // Integer division truncates towards zero, so one more is taken off when the signs differ:
    // FloorDiv(-1, 86400) is -1, not 0.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

bool IsLeap(int y)
{
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DaysInMonth(int y, int m)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

// Reads exactly `width` digits at `pos`.
std::optional<int> Digits(std::string_view text, size_t pos, size_t width)
{
    int value = 0;
    // Does not test the length; the caller must ensure that `pos + width` lies within the text.
    for (size_t i = pos; i < pos + width; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

Civil CivilOf(int64_t seconds)
{
    return CivilFromDays(FloorDiv(seconds, DateTime::SecondsPerDay));
}

// Seconds between the Unix epoch and 01/01/0001 00:00:00.
const int64_t UnixEpoch = DaysFromCivil(1970, 1, 1) * DateTime::SecondsPerDay;

} // namespace

std::optional<DateTime> DateTime::From(int year, int month, int day, int hour, int minute, int second)
{
    // The month is tested before DaysInMonth(), which uses it to index its table.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    return DateTime(DaysFromCivil(year, month, day) * SecondsPerDay + int64_t(hour) * 3600 + int64_t(minute) * 60 +
                    second);
}

DateTime DateTime::Max()
{
    return *From(9999, 12, 31, 23, 59, 59);
}

int64_t DateTime::SecondOfDay() const
{
    return seconds_ - FloorDiv(seconds_, SecondsPerDay) * SecondsPerDay;
}

int DateTime::Year() const
{
    return int(CivilOf(seconds_).year);
}
int DateTime::Month() const
{
    return CivilOf(seconds_).month;
}
int DateTime::Day() const
{
    return CivilOf(seconds_).day;
}

engine::DayOfWeek DateTime::DayOfWeek() const
{
    // 01/01/0001 was a Monday.
    const int64_t days = FloorDiv(seconds_, SecondsPerDay);
    // Day 0 gives 8 % 7 = 1, Monday. Adding 8 rather than 1 keeps a negative remainder in range:
    // day -1 gives 7 % 7 = 0, Sunday.
    return engine::DayOfWeek(int((days % 7 + 8) % 7));
}

int DateTime::DayOfYear() const
{
    const int64_t days = FloorDiv(seconds_, SecondsPerDay);
    return int(days - DaysFromCivil(CivilFromDays(days).year, 1, 1)) + 1;
}

std::string DateTime::ToString() const
{
    const Civil c = CivilOf(seconds_);
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", c.month, c.day, c.year, Hour(), Minute(), Second());
}

std::optional<DateTime> DateTime::Parse(std::string_view text)
{
    // MM/dd/yyyy HH:mm:ss
    constexpr std::string_view Layout = "00/00/0000 00:00:00";
    if (text.size() != Layout.size())
        return std::nullopt;
    for (size_t i = 0; i < Layout.size(); ++i)
        if (Layout[i] != '0' && text[i] != Layout[i])
            return std::nullopt;
    const auto month = Digits(text, 0, 2), day = Digits(text, 3, 2), year = Digits(text, 6, 4);
    const auto hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
    if (!month || !day || !year || !hour || !minute || !second)
        return std::nullopt;
    return From(*year, *month, *day, *hour, *minute, *second);
}

DateTime DateTime::FromUnixSeconds(int64_t unixSeconds)
{
    const time_t t = time_t(unixSeconds);
    tm local{};
    localtime_r(&t, &local);
    // The offset includes daylight saving. One hour east of UTC, Unix time 0 becomes 01/01/1970
    // 01:00:00.
    return DateTime(UnixEpoch + unixSeconds + local.tm_gmtoff);
}

int64_t DateTime::ToUnixSeconds() const
{
    const Civil c = CivilOf(seconds_);
    tm local{};
    local.tm_year = int(c.year - 1900);
    local.tm_mon = c.month - 1;
    local.tm_mday = c.day;
    local.tm_hour = Hour();
    local.tm_min = Minute();
    local.tm_sec = Second();
    // Negative lets mktime work out whether daylight saving applies. An hour that the autumn
    // change repeats is one DateTime but two Unix times, so it may not convert back to the one it
    // came from.
    local.tm_isdst = -1;
    return int64_t(mktime(&local));
}

} // namespace engine
