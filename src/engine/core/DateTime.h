#pragma once
// Local civil time, to the second, from year 1 to year 9999: what the save store and the game's timers use. There
// are no time zones here beyond "local"; a DateTime is a count of seconds since 01/01/0001 00:00:00 on the
// proleptic Gregorian calendar, so that the earliest date and long differences fit without overflow.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A difference of two DateTimes, in whole seconds.
class TimeSpan {
public:
    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t seconds) : seconds_(seconds) {}
    static constexpr TimeSpan FromMinutes(double minutes) { return TimeSpan(int64_t(minutes * 60)); }
    static constexpr TimeSpan FromHours(double hours) { return TimeSpan(int64_t(hours * 3600)); }
    static constexpr TimeSpan FromDays(double days) { return TimeSpan(int64_t(days * 86400)); }

    constexpr int64_t Seconds() const { return seconds_; }
    constexpr double TotalSeconds() const { return double(seconds_); }
    constexpr double TotalMinutes() const { return double(seconds_) / 60; }
    constexpr double TotalHours() const { return double(seconds_) / 3600; }
    constexpr double TotalDays() const { return double(seconds_) / 86400; }

    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(seconds_ + o.seconds_); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(seconds_ - o.seconds_); }
    constexpr TimeSpan operator-() const { return TimeSpan(-seconds_); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    int64_t seconds_ = 0;
};

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    // 01/01/0001 00:00:00.
    constexpr DateTime() = default;
    // Nullopt unless every part is in range (year 1..9999, a real day of that month, 0..23, 0..59, 0..59).
    static std::optional<DateTime> From(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static constexpr DateTime Min() { return DateTime(); }
    static DateTime Max();
    // Seconds since 01/01/0001 00:00:00, as stored.
    static constexpr DateTime FromSeconds(int64_t seconds) { return DateTime(seconds); }
    constexpr int64_t Seconds() const { return seconds_; }

    int Year() const;
    int Month() const; // 1..12
    int Day() const;   // 1..31
    int Hour() const { return int(SecondOfDay() / 3600); }
    int Minute() const { return int(SecondOfDay() / 60 % 60); }
    int Second() const { return int(SecondOfDay() % 60); }
    engine::DayOfWeek DayOfWeek() const;
    int DayOfYear() const; // 1..366
    // Midnight of the same day.
    DateTime Date() const { return DateTime(seconds_ - SecondOfDay()); }

    DateTime AddSeconds(int64_t seconds) const { return DateTime(seconds_ + seconds); }
    DateTime AddMinutes(int64_t minutes) const { return AddSeconds(minutes * 60); }
    DateTime AddHours(int64_t hours) const { return AddSeconds(hours * 3600); }
    DateTime AddDays(int64_t days) const { return AddSeconds(days * SecondsPerDay); }

    TimeSpan operator-(DateTime o) const { return TimeSpan(seconds_ - o.seconds_); }
    DateTime operator+(TimeSpan span) const { return AddSeconds(span.Seconds()); }
    DateTime operator-(TimeSpan span) const { return AddSeconds(-span.Seconds()); }
    // The check's complaint here is of the literal 0 in the comparison the compiler writes itself.
    constexpr auto operator<=>(const DateTime&) const = default; // NOLINT(modernize-use-nullptr)

    // "MM/dd/yyyy HH:mm:ss", always two-digit fields and a four-digit year.
    std::string ToString() const;
    // The same layout, strictly: the whole text, every digit present, every part in range.
    static std::optional<DateTime> Parse(std::string_view text);

    // Conversions with the system's Unix clock, through the local time zone.
    static DateTime FromUnixSeconds(int64_t unixSeconds);
    int64_t ToUnixSeconds() const;

    static constexpr int64_t SecondsPerDay = 86400;

private:
    constexpr explicit DateTime(int64_t seconds) : seconds_(seconds) {}
    int64_t SecondOfDay() const;
    int64_t seconds_ = 0;
};

} // namespace engine
